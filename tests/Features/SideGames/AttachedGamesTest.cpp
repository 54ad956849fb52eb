// The attached games' list from the web server, and the download of a script game's package from the list.
#include <gmock/gmock.h>

#include <chrono>

#include "Features/SideGames/Attached/AttachedGameController.h"
#include "Features/SideGames/Attached/AttachedGameList.h"
#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Support/EventLog.h"
#include "Support/Hostile.h"
#include "Support/Manifests.h"
#include "Support/ProcessorTime.h"
#include "Support/ReadFile.h"
#include "Support/ScriptedWebServer.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Zips.h"
#include "UI/Widgets/DownloadProgress.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Two servers take part: webServer answers with the list of games, while packages serves the icons
// and archives. As a member, packages is constructed before the constructor's body runs, so its
// host is known when the settings are given it.
struct AttachedGames : support::OnlineTest {
  AttachedGames() {
    launchLoggedIn();
    models().getUserModel()->setMyCardAge(9);
    onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
    settings().attachedGameHosts = "http://" + packages.host();
  }
  // Lists a single game with id 7, the id that openList() and download() rely on. In the format
  // string {0} is the package server's address, {1} the package name and {2} the icon's address,
  // and doubled braces stand for single ones in the JSON.
  void offer(const std::string& packageName, const std::string& icon = "") {
    webServer.answer("/small/gameinfo", fmt::format(R"({{"code":0,"whitelist":0,"h5":[],"smallgame":[
        {{"id":7,"version":1,"name":"游戏","package_url":"{0}/game-1.zip","icon_url":"{2}","update_url":"{0}/update",
          "main":"main.lua","package_name":"{1}","active":true}}]}})",
                                                    "http://" + packages.host(), packageName, icon));
  }
  /// Opens the list through the configuration, as the hall's buttons do.
  AttachedGameList* openList() {
    // Emptied first, so that game 7 becoming valid again means the new answer has arrived and not
    // that an earlier call in the same test left it there.
    models().getAttachedGameModel()->setAttachedGameConfig({});
    // With 1 the list opens once the answer is in; with 0, as in the silent test below, only the
    // model is refreshed.
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
    until([&] { return models().getAttachedGameModel()->isValidGameId(7) && !all<AttachedGameList>().empty(); },
          "the list of attached games");
    return all<AttachedGameList>().front();
  }
  void download() {
    dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, {.gameId = 7, .url = "http://" + packages.host() + "/game-1.zip"});
  }
  fs::path games() const { return engine::files().dataFolder() / "smallgame"; }

  support::ScriptedWebServer packages;
  support::EventLog events;
};

TEST_F(AttachedGames, ADownloadedPackageIsInstalledAndTheIconFreedAgain) {
  offer("game/");
  AttachedGameList* list = openList();
  EXPECT_EQ(models().getAttachedGameModel()->getAttachedGameInfo(7).name, "游戏");
  events.watchData(NTF_DOWNLOAD_RESULT);
  // The reply is held back until release(), which keeps the first download running while the
  // second is asked for. Without that the first could finish and a second request would be
  // legitimate.
  packages.answer({.body = support::packageOf("game", {.files = {{"src/main.lua", "print(1)"}}}), .held = true});
  download();
  support::stepUntil([&] { return !packages.requests().empty(); });
  download();
  EXPECT_THAT(packages.requests(), testing::SizeIs(1)) << "one download a game";
  packages.release();
  until("下载成功，点击开始游戏吧");
  // A single result for two calls: the repeated download() neither fetches nor reports anything of
  // its own.
  EXPECT_THAT(events.take(), ElementsAre(R"(NTF_DOWNLOAD_RESULT {"code":0,"gameid":7})"));
  EXPECT_EQ(support::readFile(games() / "game/src/main.lua"), "print(1)");
  EXPECT_TRUE(list->menuItem(7)->isEnabled());
  EXPECT_FALSE(list->progressBar(7)->isVisible());
}

TEST_F(AttachedGames, RefusedPackagesToastAndInstallNothing) {
  // The toast tells the refusals apart. An archive with a second top folder fails at unpacking, a
  // 404 and the overpacked zeros count as failed downloads, and a package name that is not one
  // plain folder is an invalid id.
  const struct {
    const char* packageName;
    support::ScriptedReply reply;
    const char* toast;
  } cases[] = {
      {"game/", {.body = support::makeZip({{"game/main.lua", "x"}, {"other/main.lua", "x"}})}, "解压失败，请重新下载"},
      {"game/", {.status = 404}, "下载失败，请重新下载"},
      // 4 MB of zeros pack into 4 KB.
      {"game/",
       {.body = support::packageOf("game", {.files = {{"src/main.lua", std::string(4 << 20, '\0')}}})},
       "下载失败，请重新下载"},
      {"../x", {}, "无效的游戏id"},
      {"a/b", {}, "无效的游戏id"},
      {"", {}, "无效的游戏id"},
  };
  for (const auto& [packageName, reply, toast] : cases) {
    offer(packageName);
    openList();
    events.watchData(NTF_DOWNLOAD_RESULT);
    packages.answer(reply);
    download();
    until(toast);
    // The code is -1 whatever the cause, so the event alone does not say which check refused the
    // package.
    EXPECT_THAT(events.take(), ElementsAre(R"(NTF_DOWNLOAD_RESULT {"code":-1,"gameid":7})")) << packageName;
    // A missing folder and an empty one both count as nothing installed. Existence is tested first
    // because is_empty throws on a path that does not exist.
    EXPECT_FALSE(fs::exists(games()) && !fs::is_empty(games())) << packageName;
    // Neighbouring cases expect the same toast, so the old one has to go before the next round, or
    // until() would be met by it at once.
    wait(3.5);
  }
}

TEST_F(AttachedGames, HostileIconsAndPackagesLeaveTheListAnsweringAndTheInstalledGameInPlace) {
  offer("game/");
  openList();
  // A good package is installed first, so that there is something for the later refusals to
  // damage.
  packages.answer({.body = support::packageOf("game", {.files = {{"src/main.lua", "print(1)"}}})});
  download();
  until("下载成功，点击开始游戏吧");
  wait(3.5);

  // Drawn at 4 bytes a pixel, 16000 by 16000 would take 1,024,000,000 bytes, about 977 MB, far
  // beyond the limit checked at the end.
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000"><rect/></svg>)";
  // Four GB of zeros, sent below as a gzip-encoded body that would swell while it is received. The
  // 64-bit type is needed because 4 << 30 does not fit an int.
  const std::string bomb = support::gzipOfZeros(std::uint64_t{4} << 30);
  // Answers by the path asked for; whatever is not one of the two icons gets the archive of 60,000
  // empty files.
  packages.follow([&](const support::SeenRequest& request) -> support::ScriptedReply {
    if (request.target == "/svg.jpg") return {.body = support::jpegHeaderBefore(svg)};
    if (request.target == "/bomb.png")
      return {.body = bomb, .headers = {{"Content-Encoding", "gzip"}}, .chunked = true};
    return {.body = support::zipOfEmptyFiles(60'000)};
  });
  const support::MemoryPeak peak;
  for (const std::string icon : {"/svg.jpg", "/bomb.png"}) {
    const std::string address = "http://" + packages.host() + icon;
    offer("game/", address);
    openList();
    // Both halves are needed: the client is also idle before it has asked for the icon, and a
    // request that was seen may still be in transfer.
    untilInRealTime(
        [&] {
          const auto asked = packages.requests();
          return std::ranges::any_of(asked, [&](const auto& seen) { return seen.target == icon; }) &&
                 !engine::http().busy();
        },
        icon);
    EXPECT_FALSE(fs::exists(ImageLoader::getInstance()->getLocalImagePath(address))) << icon << " is kept";
  }
  events.watchData(NTF_DOWNLOAD_RESULT);
  download();
  // The package of 60,000 entries is fetched and refused on threads of their own, in real time, however fast the
  // frames go.
  untilInRealTime([&] { return shows("下载失败，请重新下载"); }, "the refusal");
  EXPECT_THAT(events.take(), ElementsAre(R"(NTF_DOWNLOAD_RESULT {"code":-1,"gameid":7})"));
  EXPECT_EQ(support::readFile(games() / "game/src/main.lua"), "print(1)");
  // The installed game accounts for at least three entries, game, src and main.lua. A count below
  // 10 shows that none of the refused archive's many files were left behind.
  EXPECT_LT(std::distance(fs::recursive_directory_iterator(games()), fs::recursive_directory_iterator()), 10);
  // The product is taken before the shift, so with a factor of 1 the limit is 300 << 20 =
  // 314,572,800 bytes.
  EXPECT_LT(peak.grownBytes(), support::SANITIZED_MEMORY * std::uint64_t{300} << 20);
  EXPECT_TRUE(openList()->menuItem(7)->isEnabled()) << "the list answers";
}

// Sixty games, each with an icon of its own of 4096 a side and some kilobytes as a file: each icon is decoded to the
// size that the list shows it at, and the list holds them all, shown as large as ever, within its memory.
TEST_F(AttachedGames, SixtyLargeIconsAreDecodedToTheirPlaceInTheList) {
  // At 4 bytes a pixel one such picture fills 64 MB when decoded, so sixty at full size would need
  // 3.75 GB. A single colour keeps the file itself small.
  const std::string large = engine::Image(4096, 4096, engine::Color(200, 40, 40)).toPng();
  ASSERT_LT(large.size(), 256u << 10);
  packages.answer({.body = large});
  // Hides the fixture's games() within this test. The ids run from 7 to 66, sixty in all, and
  // include the 7 that openList() waits for. Each icon has its own address, so none can be served
  // from another's cached copy.
  std::string games;
  for (int id = 7; id < 67; ++id)
    games += fmt::format(R"({}{{"id":{},"version":1,"name":"游戏{}","package_url":"http://{}/game-1.zip",
        "icon_url":"http://{}/icon{}.png","update_url":"x","main":"main.lua","package_name":"g{}/","active":true}})",
                         id == 7 ? "" : ",", id, id, packages.host(), packages.host(), id, id);
  webServer.answer("/small/gameinfo", R"({"code":0,"whitelist":0,"h5":[],"smallgame":[)" + games + "]}");
  const support::MemoryPeak peak;
  // The work of every thread on the processor, which a busy machine does not stretch, where the real time may grow.
  const auto started = support::processProcessorTime();
  AttachedGameList* list = openList();
  // Downloaded pictures are recognised by the cache folder in their name, which leaves out the
  // client's own artwork.
  const auto icons = [&] {
    std::vector<const engine::Sprite*> found;
    for (const engine::Sprite* sprite : all<engine::Sprite>())
      if (sprite->picture().name.find("/cache/") != std::string::npos) found.push_back(sprite);
    return found;
  };
  // Each is decoded as it arrives, aside, one after the other: some tenths of a second of work each, hostile as it is.
  untilInRealTime([&] { return icons().size() == 60 && !engine::http().busy(); }, "the sixty icons",
                  60 * support::SANITIZED_TIME);
  const std::chrono::duration<double> took = support::processProcessorTime() - started;
  const engine::Size place = engine::assets().picture("button/btn_attached_game.png").size();
  for (const engine::Sprite* icon : icons()) {
    const engine::Size pixels = icon->picture().size();
    // The longer side may be at most twice that of the button picture: for a place of 100 by 90
    // that is 200 pixels, so an icon kept at 4096 fails.
    EXPECT_LE(std::max(pixels.width, pixels.height), 2 * std::max(place.width, place.height));
    EXPECT_FLOAT_EQ(icon->box().width, place.width) << "shown as large as ever";
  }
  // One request an icon: none is fetched twice, and no package is fetched merely by showing the
  // list.
  EXPECT_EQ(packages.requests().size(), 60u);
  EXPECT_TRUE(list->menuItem(7)->isEnabled()) << "the list answers";
  // Sixty icons in 45 seconds of processor time allow 0.75 seconds each, before the allowance for
  // sanitized builds.
  EXPECT_LT(took.count(), 45.0 * support::SANITIZED_TIME) << "it took " << took.count() << " s";
  EXPECT_LT(peak.grownBytes(), (300ull << 20) * support::SANITIZED_MEMORY) << "it grew by " << peak.grownBytes();
}

TEST_F(AttachedGames, OfflineTheNoticeShowsAndNothingIsFetched) {
  offer("game/");
  openList();
  // Only the model is told that the client is offline, after the list has loaded. The package
  // server still runs, so its empty record proves that the client did not ask.
  models().getRemoteModel()->setOnline(false);
  events.watchData(NTF_SHOW_FEEDBACK_DIALOG);
  events.watchData(NTF_DOWNLOAD_RESULT);
  download();
  // Read without any wait, so both the notice and the failed result have to be sent while the
  // download event is being handled.
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_SHOW_FEEDBACK_DIALOG 0", R"(NTF_DOWNLOAD_RESULT {"code":-1,"gameid":7})"));
  EXPECT_TRUE(packages.requests().empty());
}

TEST_F(AttachedGames, TheSilentListAfterLoginKeepsARunningGame) {
  offer("game/");
  AttachedGameModel* model = models().getAttachedGameModel();
  model->setRunningGameId(7);
  model->setAttachedGameSession("token");
  events.watch(NTF_ATTACHED_GAME_STATE);
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 0);
  // take() empties the log as it polls, so the same wait further down cannot be met by this first
  // notification.
  until([&] { return !events.take().empty(); }, "the silent list");
  EXPECT_EQ(model->getAttachedGameSession(), "token");
  EXPECT_EQ(model->getRunningGameId(), 7);
  EXPECT_TRUE(model->isValidGameId(7));

  model->setRunningGameId(AttachedGameModel::NO_GAME);
  webServer.answer("/small/gameinfo", R"({"code":0,"whitelist":0,"h5":[],"smallgame":[]})");
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 0);
  until([&] { return !events.take().empty(); }, "the silent list");
  EXPECT_EQ(model->getAttachedGameSession(), "") << "with no game running the model starts afresh";
  EXPECT_FALSE(model->hasAttachedInfo());
}

// The name becomes a folder beneath the games' folder, so it must not lead elsewhere or name that
// folder itself. One trailing slash is dropped; "game//" still holds one after that and is
// refused, as is a backslash.
TEST(PackageFolders, OnePlainNameWithAtMostOneTrailingSlash) {
  EXPECT_EQ(AttachedGameController::packageFolder("game/"), "game");
  EXPECT_EQ(AttachedGameController::packageFolder("game"), "game");
  for (const char* name : {"", "/", "../x", "a/b", "game//", ".", "..", "a\\b"})
    EXPECT_EQ(AttachedGameController::packageFolder(name), std::nullopt) << name;
}

}  // namespace
