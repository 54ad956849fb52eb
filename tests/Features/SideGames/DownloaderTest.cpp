// Fetching an attached game's package: on its own thread, answered on the main thread, and refused whole when the
// address or the archive is not to be trusted.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Features/SideGames/Attached/AssetsDownloader.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Settings/Settings.h"
#include "Support/Manifests.h"
#include "Support/NoThreadToSpare.h"
#include "Support/ReadFile.h"
#include "Support/RunTest.h"
#include "Support/ScriptedWebServer.h"
#include "Support/Zips.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Code = AssetsDownloader::ErrorCode;
using support::makeZip;

std::string withManifest(const std::string& manifest) {
  return makeZip({{"game/main.lua", "x"}, {"game/src/manifest/project.manifest", manifest}});
}

/// Deep enough to take a recursive reader's stack, with white space that keeps it from packing too well.
std::string deepManifest() {
  std::string text;
  std::uint32_t noise = 1;
  for (int depth = 0; depth < 200'000; ++depth) {
    noise = noise * 1664525 + 1013904223;
    text += '[';
    text += " \t\r\n"[noise >> 30];
  }
  return text;
}

/// Lowered for the tests, from the settings as an installation sets it.
constexpr std::int64_t LARGEST_DOWNLOAD = 1 << 20;

struct Downloads : support::RunTest {
  Downloads() {
    saved = settings();
    settings().attachedGameHosts = "http://" + server.host();
    settings().attachedGameLargestDownload = LARGEST_DOWNLOAD;
  }
  ~Downloads() override { settings() = saved; }

  /// Keeps every callback in order as "progress", "success" or "error N".
  RefPtr<AssetsDownloader> start(const std::string& url) {
    auto downloader = create<AssetsDownloader>();
    downloader->setTag(7);
    downloader->setPackageFolder("game");
    downloader->setProgressCallback([this](double, double, int tag) {
      if (calls.empty() || calls.back() != "progress") calls.push_back("progress");
      EXPECT_EQ(tag, 7);
    });
    downloader->setSuccessCallback([this](int tag) { calls.push_back("success " + std::to_string(tag)); });
    downloader->setErrorCallback(
        [this](Code code, int tag) { calls.push_back(fmt::format("error {} {}", static_cast<int>(code), tag)); });
    downloader->downloadAsync(url);
    return downloader;
  }
  void finish() {
    support::stepUntil([&] { return !calls.empty() && calls.back() != "progress"; });
  }
  fs::path games() const { return data.path() / "smallgame"; }
  std::string address(const char* path) const { return "http://" + server.host() + path; }

  support::ScriptedWebServer server;
  Settings saved;
  std::vector<std::string> calls;
};

TEST_F(Downloads, APackageIsUnpackedIntoTheGamesFolderAndItsArchiveRemoved) {
  server.answer({.body = support::packageOf("game", {.files = {{"main.lua", "print(1)"}}})});
  auto downloader = start(address("/smallgame/game/game-1.zip"));
  finish();
  EXPECT_THAT(calls, testing::ElementsAre("progress", "success 7"));
  EXPECT_EQ(support::readFile(games() / "game/main.lua"), "print(1)");
  EXPECT_THAT(std::vector(fs::directory_iterator(games()), fs::directory_iterator()), testing::SizeIs(1));
}

// What the game writes stays in its data folder: a link in place of the games' folder, or of the folder that a game
// updates into, is replaced by a folder of the game's own, and what it led to is neither written over nor taken away.
TEST_F(Downloads, ALinkInPlaceOfTheGamesFolderLeadsNothingOutOfTheDataFolder) {
  support::TempFolder outside;
  fs::create_directories(outside.path() / "game");
  engine::writeFile(outside.path() / "game/main.lua", "the player's own");
  engine::writeFile(outside.path() / "kept.txt", "kept");
  fs::create_directory_symlink(outside.path(), games());
  fs::create_directory_symlink(outside.path(), data.path() / "gameUpdate");
  server.answer({.body = support::packageOf("game", {.files = {{"main.lua", "print(1)"}}})});
  auto downloader = start(address("/smallgame/game/game-1.zip"));
  finish();
  EXPECT_THAT(calls, testing::ElementsAre("progress", "success 7"));
  EXPECT_FALSE(fs::is_symlink(games()));
  EXPECT_EQ(support::readFile(games() / "game/main.lua"), "print(1)");
  EXPECT_TRUE(engine::makeFolder(data.path() / "gameUpdate/src"));
  EXPECT_FALSE(fs::is_symlink(data.path() / "gameUpdate"));
  // What the links led to is as it was.
  EXPECT_EQ(support::readFile(outside.path() / "game/main.lua"), "the player's own");
  EXPECT_EQ(support::readFile(outside.path() / "kept.txt"), "kept");
  EXPECT_THAT(std::vector(fs::directory_iterator(outside.path()), fs::directory_iterator()), testing::SizeIs(2));
  // A link outside the data folder is the player's to place.
  support::TempFolder placed;
  const fs::path link = outside.path() / "data";
  fs::create_directory_symlink(placed.path(), link);
  EXPECT_TRUE(engine::makeFolder(link / "cache"));
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(Downloads, EachFailureIsReportedAndLeavesNothing) {
  const std::string mismatched =
      makeZip({{"game/main.lua", "print(2)"},
               {"game/src/manifest/project.manifest", support::manifestJson({.files = {{"main.lua", "print(1)"}}})}});
  const std::string searchingAbove =
      support::packageOf("game", {.searchPaths = {"../"}, .files = {{"main.lua", "print(1)"}}});
  const struct {
    const char* what;
    std::string url;
    support::ScriptedReply reply;
    const char* outcome;
    bool asked;
  } cases[] = {
      {"a missing package", address("/a.zip"), {.status = 404}, "error 0 7", true},
      {"a cut transfer", address("/a.zip"), {.body = std::string(5000, 'x'), .cut = true}, "error 0 7", true},
      {"an entry outside the game", address("/a.zip"), {.body = makeZip({{"other/main.lua", "x"}})}, "error 1 7", true},
      {"no manifest", address("/a.zip"), {.body = makeZip({{"game/main.lua", "x"}})}, "error 1 7", true},
      {"a manifest nested deep", address("/a.zip"), {.body = withManifest(deepManifest())}, "error 1 7", true},
      {"a manifest nested three million deep, which packs a thousandfold",
       address("/a.zip"),
       {.body = withManifest(std::string(3'000'000, '['))},
       "error 0 7",
       true},
      {"a file that does not match its manifest", address("/a.zip"), {.body = mismatched}, "error 1 7", true},
      {"a parent step in the manifest's search folders",
       address("/a.zip"),
       {.body = searchingAbove},
       "error 1 7",
       true},
      {"a package that unpacks a thousandfold",
       address("/a.zip"),
       {.body = support::packageOf("game", {.files = {{"main.lua", std::string(4 << 20, '\0')}}})},
       "error 0 7",
       true},
      {"a package larger than a download may be",
       address("/a.zip"),
       {.body = support::packageOf("game", {.files = {{"main.lua", std::string(300'000, 'x')}}}) +
                std::string(LARGEST_DOWNLOAD, ' ')},
       "error 0 7",
       true},
      {"a host not named", "http://localhost:" + std::to_string(server.port()) + "/a.zip", {}, "error 0 7", false},
      {"plain http on an https host", address("/a.zip"), {}, "error 0 7", false},
      {"no address", "", {}, "error 0 7", false},
      {"no extension", address("/smallgame/package"), {}, "error 0 7", false},
  };
  for (const auto& [what, url, reply, outcome, asked] : cases) {
    const std::size_t seen = server.requests().size();
    if (std::string_view(what) == "plain http on an https host") settings().attachedGameHosts = server.host();
    server.answer(reply);
    calls.clear();
    auto downloader = start(url);
    finish();
    EXPECT_EQ(calls.back(), outcome) << what;
    EXPECT_EQ(server.requests().size() > seen, asked) << what;
    EXPECT_FALSE(fs::exists(games()) && !fs::is_empty(games())) << what;
    settings().attachedGameHosts = "http://" + server.host();
  }
}

TEST_F(Downloads, ADownloadThatCannotHaveAThreadFailsAsATransferAndTheNextOneIsMade) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  server.answer({.body = support::packageOf("game", {.files = {{"main.lua", "print(1)"}}})});
  RefPtr<AssetsDownloader> starved;
  {
    const support::NoThreadToSpare none;
    starved = start(address("/smallgame/game/game-1.zip"));
  }
  EXPECT_TRUE(calls.empty()) << "the callback comes on a later frame, as ever";
  finish();
  EXPECT_THAT(calls, testing::ElementsAre("error 0 7"));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(fs::exists(games()) && !fs::is_empty(games()));

  calls.clear();
  auto again = start(address("/smallgame/game/game-1.zip"));
  finish();
  EXPECT_THAT(calls, testing::ElementsAre("progress", "success 7"));
  EXPECT_EQ(support::readFile(games() / "game/main.lua"), "print(1)");
}

TEST_F(Downloads, ReleasedMidTransferItCallsNothingMore) {
  // A sound package, so that only the release keeps it from being installed.
  server.answer({.body = support::packageOf("game", {.files = {{"main.lua", "x"}}}), .held = true});
  auto downloader = start(address("/smallgame/game/game-1.zip"));
  // Without a frame: the transfer has begun and its first progress call waits in the mailbox.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (server.requests().empty() || !engine::scheduler().mailbox()->hasCalls()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the transfer never began";
    std::this_thread::sleep_for(1ms);
  }
  // The downloader is freed only at the end of the next frame, and the whole answer may well arrive before.
  downloader = nullptr;
  server.release();
  std::this_thread::sleep_for(50ms);
  wait(0.5);
  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_FALSE(fs::exists(games() / "game"));
}

}  // namespace
