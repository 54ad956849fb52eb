// Downloading replay packages and uploading an avatar.
#include "Core/EventWrapper.h"
#include "Models/Protocol/PlayBack.pb.h"
#include "Models/Replay/GameVideoModel.h"
#include "Net/Web/Transfers/FileLoader.h"
#include "Net/Web/Transfers/ImageUploader.h"
#include "Net/Web/Transfers/ReplayFile.h"
#include "Net/Web/WebTest.h"
#include "Records/Web/Users.h"
#include "Support/ReplayPackages.h"

using namespace support;
namespace fs = std::filesystem;

namespace {

// Runs the file loader, the replay reader and the avatar uploader against a scripted web server. A
// test scripts the reply, starts the transfer, lets it finish and then checks what the events
// announced, what lies in the cache folder and what the server was asked. Replay packages go from
// the reply into a cache file and from there into the video model.
constexpr Event<std::string> arrived{"arrived"};
constexpr Event<std::string> lost{"lost"};
constexpr Event<ZZIMGUPLOAD> uploaded{"uploaded"};

class FileTransfersTest : public WebTest {
 protected:
  // The handlers write to a local string, so the transfers must finish before this returns.
  // Outcomes are joined, so an event raised twice fails the comparison, and none at all gives an
  // empty string.
  std::string load(const std::string& address) {
    std::string heard;
    EventWrapper listener;
    listener.addEventListener(arrived, [&](const std::string& url) { heard += "arrived " + url; });
    // The event carries the address when a body came but could not be saved, and nothing when the
    // download itself failed.
    listener.addEventListener(lost, [&](const std::string* url) { heard += url ? "not saved" : "lost"; });
    loader.loadFile(address, arrived, lost);
    finishTransfers();
    return heard;
  }

  FileLoader loader;
  const std::string url = server.host() + "/video/42.dat";
};

TEST_F(FileTransfersTest, APackageIsFetchedOnceIntoAPrivateFolder) {
  server.answer({deflated("a recorded game")});
  EXPECT_EQ(load(url), "arrived " + url);
  EXPECT_EQ(load(url), "arrived " + url);
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_THAT(loader.getSavePath(url), testing::MatchesRegex(".*/filecache/[0-9a-f]{32}\\.dat"));
  EXPECT_EQ(fs::status(data.path() / "filecache").permissions(), fs::perms::owner_all);

  // The text is 15 bytes unpacked. A limit of 5 yields nothing, not the first five bytes, and
  // leaves the file in place for the next read.
  EXPECT_EQ(loader.getFileDataFromPath(url, 5), "");
  EXPECT_EQ(loader.getFileDataFromPath(url, 100), "a recorded game");
}

TEST_F(FileTransfersTest, ABodyThatIsNoPackageIsForgotten) {
  // Each body arrives as a success and is dropped only when it is read, so the next round
  // downloads again.
  for (const std::string& body : {std::string(), std::string("<html>"), deflated("a recorded game").substr(0, 9)}) {
    server.answer({body});
    EXPECT_EQ(load(url), "arrived " + url);
    EXPECT_EQ(loader.getFileDataFromPath(url, 100), "");
    EXPECT_FALSE(loader.isFileInNative(url));
  }
}

TEST_F(FileTransfersTest, EveryFailedDownloadIsAnnounced) {
  EXPECT_EQ(load(""), "lost");
  // The last dot stands before the final slash, so it begins no file extension. The request count
  // below shows that this address is never asked for.
  EXPECT_EQ(load(server.host() + "/a.b/c"), "lost");
  EXPECT_EQ(load(url), "lost");
  EXPECT_EQ(server.requests().size(), 1u);

  engine::writeFile(data.path() / "filecache", "a file in the folder's place");
  server.answer({"bytes"});
  EXPECT_EQ(load(url), "not saved");
}

TEST_F(FileTransfersTest, AReplayPackageThatCannotBeWatchedIsAFailedDownload) {
  PlayBackPackage package;
  package.set_playbackid("7");
  PlayBackAbstractItem* player = package.mutable_abs()->add_item_list();
  player->set_userid(5'000'000'000);
  player->set_seatid(2);
  // Taken before a frame is added, so the missing frame is all that sets it apart from the whole
  // package.
  const std::string noFrames = package.SerializeAsString();
  package.mutable_dat()->add_frame_list()->set_msgtype(0x0401010F);
  const std::string whole = package.SerializeAsString();

  GameVideoModel& video = *models().getGameVideoModel();
  const auto read = [&](const std::string& stored) {
    const fs::path path = loader.getSavePath(url);
    EXPECT_TRUE(engine::makeFolder(path.parent_path()) && engine::writeFile(path, stored));
    return readPlayBackPackage(url);
  };
  EXPECT_FALSE(readPlayBackPackage(url));
  for (const std::string& stored :
       {deflated(""), deflated(noFrames), deflated(whole + std::string(102'400, '\0')), whole, std::string("<html>")}) {
    EXPECT_FALSE(read(stored));
    EXPECT_FALSE(loader.isFileInNative(url));
  }
  EXPECT_TRUE(video.getPlayFrame().empty());

  EXPECT_TRUE(read(deflated(whole)));
  EXPECT_TRUE(loader.isFileInNative(url));
  EXPECT_EQ(video.getPlayFrame().size(), 1u);
  EXPECT_EQ(video.getRealSeatId(5'000'000'000), 2);
}

TEST_F(FileTransfersTest, AnUploadPostsTheRawBytesAndAlwaysAnswers) {
  // The length is given because the text would otherwise end at its zero byte, after four of the
  // seven.
  const std::string picture("\x89PNG\0&=", 7);
  const auto upload = [&](ScriptedReply reply) {
    std::vector<ZZIMGUPLOAD> answers;
    EventWrapper listener;
    listener.addEventListener(uploaded, [&](const ZZIMGUPLOAD& answer) { answers.push_back(answer); });
    server.answer(std::move(reply));
    ImageUploader::getInstance()->upload(picture, server.host() + "/modify/avatar/custom", uploaded);
    finishTransfers();
    return answers;
  };
  using testing::ElementsAre, testing::FieldsAre;
  EXPECT_THAT(upload({R"({"avatarurl":"me.png"})"}), ElementsAre(FieldsAre(0, "", "me.png", "")));
  EXPECT_EQ(server.requests().back().body, picture);
  for (const ScriptedReply& reply : {ScriptedReply{"{}", 500}, ScriptedReply{""}, ScriptedReply{"<html>"}})
    EXPECT_THAT(upload(reply), ElementsAre(FieldsAre(-10, "", "", "")));
}

}  // namespace
