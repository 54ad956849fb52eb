// Pictures from the web: sharing, limits, retries and the cache.
#include <chrono>

#include "Core/EventWrapper.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Net/Web/WebTest.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Records/Events/CoreEvents.h"
#include "Support/Hostile.h"
#include "Support/NoThreadToSpare.h"
#include "Support/Paths.h"
#include "Support/ProcessorTime.h"
#include "Support/ReadFile.h"

using namespace support;
using engine::Node;

namespace {

constexpr Event<> shown{"shown"};

class ImageLoaderTest : public WebTest {
 protected:
  ImageLoaderTest() {
    engine::Image(10, 10).save(placeholder);
    listener.addEventListener(shown, [this] { ++announced; });
  }

  RefPtr<Node> show(const std::string& address, engine::Size size = {}) {
    auto container = create<Node>();
    loader.loadImage(container, address, {}, placeholder, shown, size);
    return container;
  }
  /// The placeholder is 10 wide, the picture 50.
  static float shownWidth(const Node* container) {
    EXPECT_EQ(container->children().size(), 1u);
    return container->children().at(0)->box().width;
  }

  ImageLoader& loader = *ImageLoader::getInstance();
  const std::string placeholder = data.path() / "placeholder.png";
  const std::string picture = engine::Image(50, 20).toPng();
  const std::string url = server.host() + "/banner.png";
  EventWrapper listener;
  int announced = 0;
};

TEST_F(ImageLoaderTest, OneDownloadServesEveryContainerAndThenTheCache) {
  server.answer({picture});
  const auto plain = show(url), scaled = show(url, {100, 1}), without = show("");
  EXPECT_EQ(shownWidth(plain), 10);
  finishTransfers();
  EXPECT_EQ(shownWidth(plain), 50);
  EXPECT_EQ(shownWidth(scaled), 100);
  EXPECT_EQ(shownWidth(without), 10);
  EXPECT_EQ(shownWidth(show(url)), 50);
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(server.requests().size(), 1u);
}

// A list that names one picture two hundred times holds one texture of it, not two hundred.
TEST_F(ImageLoaderTest, ViewsOfOnePictureShareItsTextureWhileItIsShown) {
  server.answer({picture});
  const auto textureOf = [](const Node* container) {
    return static_cast<const engine::Sprite*>(container->children().at(0).get())->picture().texture.get();
  };
  const auto first = show(url);
  finishTransfers();
  std::vector<RefPtr<Node>> views;
  for (int view = 0; view < 200; ++view) views.push_back(show(url, {100, 1}));
  for (const auto& view : views) ASSERT_EQ(textureOf(view), textureOf(first));
  EXPECT_EQ(shownWidth(views.back()), 100);
  EXPECT_EQ(server.requests().size(), 1u);
}

// A picture of the largest size that is read takes a good part of a second to decode, which is done as it arrives:
// no step waits for it.
TEST_F(ImageLoaderTest, ALargePictureIsDecodedAsItArrivesAndHoldsUpNoStep) {
  server.answer({engine::Image(4096, 4096, engine::Color::White).toPng()});
  const auto container = show(url);
  const double longest = longestStepToFinishTransfers();
  EXPECT_EQ(shownWidth(container), 4096);
  EXPECT_LT(longest, 100 * support::SANITIZED_TIME) << "a step took " << longest << " ms";
}

// Reopening a window of large cached avatars: one of 4096 a side takes a good part of a second to decode, which is
// done aside. It comes as a download does, with its finish event once it is in place, and no step waits for it: the
// asking and each step are timed on the processor, so that a busy machine does not stretch them.
TEST_F(ImageLoaderTest, ALargeCachedPictureIsDecodedAsideAndHoldsUpNoStep) {
  engine::makeFolder(data.path() / "cache");
  engine::writeFile(loader.getLocalImagePath(url), engine::Image(4096, 4096, engine::Color::White).toPng());
  const auto asked = processorTime();
  const auto first = show(url), second = show(url);
  const std::chrono::duration<double, std::milli> asking = processorTime() - asked;
  EXPECT_EQ(shownWidth(first), 10);
  const double longest = longestStepUntil([&] { return announced == 2; });
  EXPECT_EQ(shownWidth(first), 4096);
  EXPECT_EQ(shownWidth(second), 4096);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_LT(asking.count(), 100 * support::SANITIZED_TIME) << "asking took " << asking.count() << " ms";
  EXPECT_LT(longest, 100 * support::SANITIZED_TIME) << "a step took " << longest << " ms";
  // Fetched alone, as the share's picture is at the login, it is there by its header, and is not decoded.
  const auto fetched = processorTime();
  loader.loadImage(url, false, shown);
  const std::chrono::duration<double, std::milli> fetching = processorTime() - fetched;
  EXPECT_EQ(announced, 3);
  EXPECT_LT(fetching.count(), 100 * support::SANITIZED_TIME) << "fetching took " << fetching.count() << " ms";
  EXPECT_TRUE(server.requests().empty());
}

// Where no thread is to be had to decode it aside, a large cached picture is decoded at once, as a smaller one is.
TEST_F(ImageLoaderTest, ALargeCachedPictureWithoutAThreadToSpareComesAtOnce) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  engine::makeFolder(data.path() / "cache");
  engine::writeFile(loader.getLocalImagePath(url), engine::Image(2048, 2048, engine::Color::White).toPng());
  RefPtr<Node> shown;
  {
    const support::NoThreadToSpare starved;
    shown = show(url);
  }
  EXPECT_EQ(shownWidth(shown), 2048);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(server.requests().empty());
}

// Scaled down as it is decoded to what its view needs, a picture shows as large as its file says; and the pictures
// shown together hold no more pixels than their bound, past which one more keeps its placeholder until others go.
TEST_F(ImageLoaderTest, PicturesHoldWhatTheirViewsNeedAndNoMoreTogetherThanTheirBound) {
  const std::int64_t heldBefore = engine::pictureBounds().outsideHeld;
  server.answer({picture});
  {
    const auto small = show(url, {20, 8});
    finishTransfers();
    const auto& sprite = static_cast<const engine::Sprite&>(*small->children().at(0));
    EXPECT_EQ(sprite.picture().size(), engine::Size(40, 16)) << "twice the view's size";
    EXPECT_EQ(shownWidth(small), 20);
    const auto whole = show(url);
    EXPECT_EQ(static_cast<const engine::Sprite&>(*whole->children().at(0)).picture().size(), engine::Size(50, 20))
        << "a view that needs more reads more";
    EXPECT_EQ(shownWidth(whole), 50);

    engine::pictureBounds().outsideHeld = 2 * 50 * 20;
    // The third is answered once the second is in, so that it is the one that finds the bound reached.
    server.follow([this](const SeenRequest& request) {
      return ScriptedReply{.body = picture, .held = request.target.ends_with("?3")};
    });
    const auto second = show(url + "?2");
    const auto third = show(url + "?3");
    stepUntil([&] { return shownWidth(second) == 50; });
    server.release();
    finishTransfers();
    EXPECT_EQ(shownWidth(second), 50);
    EXPECT_EQ(shownWidth(third), 10) << "past the bound";
    EXPECT_EQ(announced, 3);
  }
  int steps = 0;
  stepUntil([&] { return ++steps > 2; });
  const auto again = show(url + "?3");
  EXPECT_EQ(shownWidth(again), 50) << "once the others have gone, from the cache";
  EXPECT_EQ(server.requests().size(), 3u);
  engine::pictureBounds().outsideHeld = heldBefore;
}

TEST_F(ImageLoaderTest, APictureIsTriedThreeTimes) {
  server.follow([this, tries = 0](const SeenRequest&) mutable {
    ++tries;
    return tries == 6 ? ScriptedReply{picture} : tries % 2 ? ScriptedReply{picture, 500} : ScriptedReply{"<html>"};
  });
  for (const float expected : {10, 50}) {
    const auto container = show(url);
    finishTransfers();
    EXPECT_EQ(shownWidth(container), expected);
  }
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(ImageLoaderTest, TheSixthPictureWaitsForOneOfFive) {
  server.answer({.body = picture, .held = true});
  for (int number = 0; number < 5; ++number) show(url + std::to_string(number));
  ScriptedWebServer other;
  other.answer({picture});
  show(other.host() + "/sixth.png");
  stepUntil([&] { return server.requests().size() == 5; });
  EXPECT_TRUE(other.requests().empty());
  server.release();
  finishTransfers();
  EXPECT_EQ(announced, 6);
}

TEST_F(ImageLoaderTest, ADamagedCacheFileIsFetchedAgain) {
  server.answer({picture});
  engine::makeFolder(data.path() / "cache");
  // Half of a small picture is found as it is asked for; one whose header names a large picture, as it is decoded.
  const std::string large = engine::Image(2048, 2048, engine::Color::White).toPng();
  const std::pair<std::string, std::string> cases[] = {{url, picture.substr(0, picture.size() / 2)},
                                                       {url + "?large", large.substr(0, large.size() / 2)}};
  for (const auto& [address, damaged] : cases) {
    engine::writeFile(loader.getLocalImagePath(address), damaged);
    const auto container = show(address);
    stepUntil([&] { return shownWidth(container) == 50; });
    EXPECT_TRUE(support::readFile(loader.getLocalImagePath(address)) == picture) << address;
  }
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(server.requests().size(), 2u);
}

// A cached picture of gigabytes, whose header names a small picture, is never read: it is as damaged, and the picture
// is fetched again, as it is when asked for alone or by a view.
TEST_F(ImageLoaderTest, ACachedPictureOfGigabytesIsNotReadButFetchedAgain) {
  server.answer({picture});
  engine::makeFolder(data.path() / "cache");
  const support::MemoryPeak peak;
  const auto started = std::chrono::steady_clock::now();
  for (const std::string& address : {url, url + "?alone"}) {
    ASSERT_TRUE(support::makeSparseFile(loader.getLocalImagePath(address), 3ull << 30, picture));
    if (address == url) {
      const auto container = show(address);
      stepUntil([&] { return shownWidth(container) == 50; });
    } else {
      loader.loadImage(address, false, shown);
      stepUntil([&] { return announced == 2; });
    }
    EXPECT_TRUE(support::readFile(loader.getLocalImagePath(address)) == picture) << address;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_LT(took.count(), 2000 * support::SANITIZED_TIME) << "it took " << took.count() << " ms";
  EXPECT_LT(peak.grownBytes(), (32u << 20) * support::SANITIZED_MEMORY) << "it grew by " << peak.grownBytes();
}

// A link in place of the cache leads elsewhere: the game neither reads its pictures there nor writes over what lies
// there, but keeps them in a folder of its own.
TEST_F(ImageLoaderTest, ACacheThatIsALinkLeadsNothingElsewhere) {
  server.answer({picture});
  const support::TempFolder outside;
  const std::string theirs = engine::Image(30, 30).toPng();
  const std::filesystem::path cache = data.path() / "cache";
  const std::string name = std::filesystem::path(loader.getLocalImagePath(url)).filename();
  engine::writeFile(outside.path() / name, theirs);
  std::filesystem::create_directory_symlink(outside.path(), cache);
  const auto container = show(url);
  stepUntil([&] { return shownWidth(container) == 50; });
  EXPECT_EQ(server.requests().size(), 1u) << "not read through the link";
  EXPECT_FALSE(std::filesystem::is_symlink(cache));
  EXPECT_TRUE(support::readFile(cache / name) == picture);
  EXPECT_TRUE(support::readFile(outside.path() / name) == theirs) << "what lies there is left as it was";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1);
}

TEST_F(ImageLoaderTest, FetchingAloneAnnouncesOnlyAFileThatIsThere) {
  std::vector<bool> overlay;
  listener.addEventListener(NTF_WAITING, [&](bool visible) { overlay.push_back(visible); });
  for (const std::string& body : {std::string("<html>"), picture}) {
    server.answer({body});
    loader.loadImage(url, true, shown);
    finishTransfers();
    EXPECT_EQ(announced, body == picture ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(loader.getLocalImagePath(url)), body == picture);
  }
  EXPECT_THAT(overlay, testing::ElementsAre(true, false, true, false));
}

TEST_F(ImageLoaderTest, AViewMayGoWhileItsPictureIsUnderWay) {
  server.answer({picture});
  engine::Object::freeUnreferenced();
  const std::size_t before = engine::Object::liveCount();
  create<Node>()->add(show(url));
  engine::Object::freeUnreferenced();
  finishTransfers();
  EXPECT_EQ(engine::Object::liveCount(), before);
}

TEST_F(ImageLoaderTest, ASlowPictureDoesNotReplaceALaterOne) {
  server.follow([this](const SeenRequest& request) {
    return request.target == "/slow.png" ? ScriptedReply{.body = engine::Image(30, 30).toPng(), .held = true}
                                         : ScriptedReply{picture};
  });
  const auto container = show(server.host() + "/slow.png");
  loader.loadImage(container, url, {}, "", shown);
  stepUntil([&] { return announced == 1; });
  server.release();
  finishTransfers();
  EXPECT_EQ(shownWidth(container), 50);
}

TEST_F(ImageLoaderTest, ClearedDownloadsReachNobody) {
  server.answer({picture});
  const auto container = create<Node>();
  WebImageDownloader::getInstance()->loadImage([](const engine::Texture&) { return true; }, container, url, {},
                                               placeholder, {}, shown);
  WebImageDownloader::getInstance()->clear();
  finishTransfers();
  EXPECT_EQ(shownWidth(container), 10);
  EXPECT_EQ(announced, 0);
}

// A list of thousands of rows, each asking for two pictures (as a flooded list of games does with their icons), asks
// in about the time of its rows, some 25 microseconds a picture, most of them for the cache: a view that asks for a
// picture no longer waits for one that it asked for before, and finding that out looks at that view's own wait, not
// at every view that waits. The asking is timed on the processor, which a busy machine does not stretch.
TEST_F(ImageLoaderTest, ThousandsOfViewsAskInTheTimeOfTheirRows) {
  server.follow([&](const SeenRequest&) { return ScriptedReply{.body = picture, .held = true}; });
  std::vector<RefPtr<Node>> views;
  const auto start = processorTime();
  for (int row = 0; row < 20'000; ++row) {
    views.push_back(show(url));
    views.push_back(show(server.host() + "/other.png"));
  }
  const auto took = processorTime() - start;
  EXPECT_LT(took, std::chrono::seconds(3) * SANITIZED_TIME)
      << "it took eight seconds when each wish looked at every wait";
  // A view that asks for another picture gets only that one.
  loader.loadImage(views.front(), server.host() + "/other.png", {}, placeholder, shown);
  server.release();
  finishTransfers();
  EXPECT_EQ(announced, 40'000);
}

}  // namespace
