// Pressing a script game on the list: it is downloaded when it was never installed, checked for updates when it
// was, one check at a time, and refused whole when its answers, packages or files are not to be trusted.
#include <gmock/gmock.h>

#include "Features/SideGames/Attached/AttachedGameController.h"
#include "Features/SideGames/Attached/AttachedGameList.h"
#include "Features/SideGames/Scripts/LuaHelper.h"
#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Updates/Manifest.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Support/EventLog.h"
#include "Support/ScriptCipher.h"
#include "Support/ScriptedWebServer.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Servers/Web/SmallGames.h"
#include "Support/Servers/Web/WebStandIn.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/Widgets/DownloadProgress.h"

namespace {

namespace fs = std::filesystem;
using support::SmallGameFault;
using testing::ElementsAre;

constexpr int LUCKY = 301, TILES = 302;

struct AttachedUpdates : support::OnlineTest {
  AttachedUpdates() {
    launchLoggedIn();
    models().getUserModel()->setMyCardAge(9);
    onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
    events.watchData(NTF_DOWNLOAD_RESULT);
    events.watchData(NTF_ATTACHED_WAITING_UPDATE);
  }
  AttachedGameList* openList() {
    models().getAttachedGameModel()->setAttachedGameConfig({});
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
    until([&] { return models().getAttachedGameModel()->isValidGameId(LUCKY) && !all<AttachedGameList>().empty(); },
          "the list of attached games");
    // An earlier list fades out.
    wait(1);
    return all<AttachedGameList>().back();
  }
  void press(int id) { tap(all<AttachedGameList>().back()->menuItem(id)); }
  /// Steps until the toast shows, in real time too: the downloads and checks run on threads of their own.
  void untilToast(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!shows(text)) {
      if (std::chrono::steady_clock::now() > deadline)
        throw support::Failure(fmt::format("no {}; {}", text, describe()));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      step();
    }
    wait(3.5);
  }
  void install(int id) {
    press(id);
    untilToast("下载成功，点击开始游戏吧");
    events.take();
  }
  /// Every file and folder of the data folder that lies neither in the games' folders nor in their updates.
  std::set<std::string> elsewhere() const {
    std::set<std::string> found;
    const fs::path data = engine::files().dataFolder();
    for (auto entry = fs::recursive_directory_iterator(data); entry != fs::recursive_directory_iterator(); ++entry) {
      const std::string path = fs::relative(entry->path(), data).generic_string();
      // The cache is the pictures'.
      if (path == "smallgame" || path == "luckyUpdate" || path == "tilesUpdate" || path == "cache") {
        entry.disable_recursion_pending();
      } else if (!before.contains(path)) {
        found.insert(path);
      }
    }
    for (const fs::path& games : {data / "smallgame"})
      if (fs::exists(games))
        for (const auto& entry : fs::directory_iterator(games))
          if (entry.path().filename() != "lucky" && entry.path().filename() != "tiles")
            found.insert(fs::relative(entry.path(), data).generic_string());
    return found;
  }
  std::set<std::string> everything() const {
    std::set<std::string> found;
    const fs::path data = engine::files().dataFolder();
    for (const auto& entry : fs::recursive_directory_iterator(data))
      found.insert(fs::relative(entry.path(), data).generic_string());
    return found;
  }
  /// The paths of the web stand-in's calls since the last time, without the game server's other business.
  std::vector<std::string> gameCalls() {
    std::vector<std::string> paths;
    const auto calls = webServer.calls();
    for (std::size_t index = seen; index < calls.size(); ++index)
      if (calls[index].path.starts_with("/smallgame")) paths.push_back(calls[index].path);
    seen = calls.size();
    return paths;
  }
  fs::path data() const { return engine::files().dataFolder(); }
  std::string result(int id, int code) const {
    return fmt::format(R"(NTF_DOWNLOAD_RESULT {{"code":{},"gameid":{}}})", code, id);
  }
  std::string waiting(int id, const char* text) const {
    return fmt::format(R"(NTF_ATTACHED_WAITING_UPDATE {{"des":"{}","gameid":{},"percent":0}})", text, id);
  }
  /// As a game's leave would do.
  /// Leaves the game that a press started, back on a fresh list.
  void forgetLaunch() {
    if (models().getAttachedGameModel()->isGameRunning()) {
      luahelper::LuaHelper::getInstance()->leave(false, 0, 0);
      until([&] { return !all<AttachedGameList>().empty(); }, "the list again");
      wait(1);
    }
    models().getAttachedGameModel()->setRunningGameId(AttachedGameModel::NO_GAME);
  }
  AttachedGameList* list() const { return all<AttachedGameList>().back(); }

  support::EventLog events;
  std::set<std::string> before;
  std::size_t seen = 0;
};

TEST_F(AttachedUpdates, ANewerVersionFetchesOnlyChangedFilesWhileASecondGameWaits) {
  openList();
  install(LUCKY);
  install(TILES);
  gameCalls();

  press(LUCKY);
  until([&] { return webServer.calls("/smallgame/accesstoken").size() == 1; }, "the access request");
  EXPECT_THAT(gameCalls(), ElementsAre("/smallgame/lucky/update", "/smallgame/accesstoken"))
      << "an equal version starts the game at once";
  EXPECT_EQ(webServer.calls("/smallgame/lucky/update").front()["env_version"], "1.1.0");
  EXPECT_EQ(webServer.calls("/smallgame/lucky/update").front()["zemlo_gameid"], "3");
  forgetLaunch();
  EXPECT_FALSE(fs::exists(data() / "luckyUpdate")) << "and touches no update folder";

  webServer.setSmallGameVersion(2);
  press(LUCKY);
  until([&] { return list()->progressBar(LUCKY)->isVisible(); }, "the check's ring");
  press(TILES);
  untilToast("更新成功，开始游戏吧！");
  until(
      [&] {
        return models().getAttachedGameModel()->getUpdateGameId() == AttachedGameModel::NO_GAME &&
               models().getAttachedGameModel()->getWaitingUpdateGameList().empty() && !engine::http().busy();
      },
      "both checks");
  wait(1);
  const auto seenEvents = events.take();
  EXPECT_THAT(seenEvents, testing::IsSupersetOf({waiting(LUCKY, "检查更新"), waiting(TILES, "等待更新"),
                                                 waiting(TILES, "检查更新"), result(LUCKY, 0), result(TILES, 0)}));
  EXPECT_LT(std::ranges::find(seenEvents, result(LUCKY, 0)), std::ranges::find(seenEvents, waiting(TILES, "检查更新")))
      << "the second check waits for the first";
  const auto calls = gameCalls();
  EXPECT_THAT(calls, testing::Contains("/smallgame/lucky/files/src/main.lua"));
  EXPECT_THAT(calls, testing::Not(testing::Contains("/smallgame/lucky/files/src/board.lua"))) << "it did not change";
  EXPECT_THAT(support::plainScript(engine::readFile(data() / "luckyUpdate/src/main.lua")),
              testing::Optional(testing::HasSubstr("lucky 2")));
  EXPECT_THAT(support::plainScript(engine::readFile(data() / "smallgame/lucky/src/main.lua")),
              testing::Optional(testing::HasSubstr("lucky 1")));
  EXPECT_TRUE(list()->menuItem(LUCKY)->isEnabled());
  EXPECT_FALSE(list()->progressBar(TILES)->isVisible());

  // The next press starts the updated copy, its update folder searched first.
  press(LUCKY);
  until([&] { return webServer.calls("/smallgame/accesstoken").size() == 2; }, "the access request");
  EXPECT_THAT(gameCalls(), ElementsAre("/smallgame/lucky/update", "/smallgame/accesstoken"));
  const std::string root = data().string() + "/";
  EXPECT_THAT(models().getAttachedGameModel()->getUpdateSearchPath(LUCKY),
              ElementsAre(root + "smallgame/lucky/src/", root + "luckyUpdate/src/"));
  forgetLaunch();

  // A check that finds the copy up to date starts nothing over a game that runs.
  engine::writeFile(data() / "luckyUpdate/project.manifest.temp", "{}");
  models().getAttachedGameModel()->setGameRunning(true);
  dispatchEvent(EVT_GET_UPDATE_CONFIG, LUCKY);
  until([&] { return !events.take().empty() && !engine::http().busy(); }, "the check");
  support::stepUntil([&] { return models().getAttachedGameModel()->getUpdateGameId() == AttachedGameModel::NO_GAME; });
  wait(0.5);
  EXPECT_EQ(webServer.calls("/smallgame/accesstoken").size(), 2u);
  models().getAttachedGameModel()->setGameRunning(false);
}

TEST_F(AttachedUpdates, RefusedPackagesAndAddressesToastAndTouchNothing) {
  const std::string host = webServer.host();
  const struct {
    const char* what;
    SmallGameFault fault;
    std::string hosts;
    const char* toast;
  } cases[] = {
      {"an entry with a parent step", SmallGameFault::ParentStep, "", "解压失败，请重新下载"},
      {"an entry outside its folder", SmallGameFault::OutsideTop, "", "解压失败，请重新下载"},
      {"a damaged entry", SmallGameFault::DamagedEntry, "", "解压失败，请重新下载"},
      {"a manifest that searches above", SmallGameFault::ParentSearchPath, "", "解压失败，请重新下载"},
      {"a missing package", SmallGameFault::Missing, "", "下载失败，请重新下载"},
      {"a host not named", SmallGameFault::None, "http://games.example.com", "获取游戏配置失败, 请求失败！"},
      {"plain http on an https host", SmallGameFault::None, host, "获取游戏配置失败, 请求失败！"},
  };
  AttachedGameList* list = openList();
  before = everything();
  for (const auto& [what, fault, hosts, toast] : cases) {
    webServer.spoilSmallGames(fault);
    if (!hosts.empty()) settings().attachedGameHosts = hosts;
    events.take();
    press(LUCKY);
    untilToast(toast);
    if (fault != SmallGameFault::None) {
      EXPECT_THAT(events.take(), ElementsAre(result(LUCKY, -1))) << what;
    }
    EXPECT_THAT(elsewhere(), testing::IsEmpty()) << what;
    EXPECT_FALSE(fs::exists(data() / "smallgame/lucky")) << what;
    EXPECT_TRUE(list->menuItem(LUCKY)->isEnabled()) << what;
    EXPECT_EQ(all<AttachedGameList>().back(), list) << what << ": the player stays on the list";
    EXPECT_TRUE(webServer.calls("/smallgame/accesstoken").empty()) << what;
    settings().attachedGameHosts = "http://" + host;
  }
}

TEST_F(AttachedUpdates, RefusedUpdatesLeaveTheInstalledCopyAsItIs) {
  openList();
  install(LUCKY);
  webServer.setSmallGameVersion(2);
  const struct {
    const char* what;
    SmallGameFault fault;
    const char* toast;
  } cases[] = {
      {"a file that does not match its digest", SmallGameFault::WrongDigest, "更新失败，可能是因为网络原因！"},
      {"a manifest that searches above", SmallGameFault::ParentSearchPath, "解析配置文件失败！"},
  };
  for (const auto& [what, fault, toast] : cases) {
    webServer.spoilSmallGames(fault);
    events.take();
    press(LUCKY);
    untilToast(toast);
    EXPECT_THAT(events.take(), testing::Contains(result(LUCKY, -1))) << what;
    EXPECT_FALSE(fs::exists(data() / "luckyUpdate/src")) << what << ": nothing is installed";
    EXPECT_FALSE(fs::exists(data() / "luckyUpdate/project.manifest")) << what;
    EXPECT_TRUE(webServer.calls("/smallgame/accesstoken").empty()) << what;
  }
  EXPECT_GE(webServer.calls("/smallgame/lucky/files/src/main.lua").size(), 5u) << "five passes before it gives up";

  // With the fault mended, the next check starts afresh.
  webServer.spoilSmallGames(SmallGameFault::None);
  press(LUCKY);
  untilToast("更新成功，开始游戏吧！");
}

TEST_F(AttachedUpdates, BadAnswersToastAndFreeTheOverlay) {
  openList();
  install(LUCKY);
  const struct {
    const char* answer;
    const char* toast;
  } cases[] = {
      {"", "获取游戏配置失败, 响应数据为空！"},
      {"<html>", "获取游戏配置失败, 数据解析错误！"},
      {"[1]", "获取游戏配置失败, 数据解析错误！"},
      {R"({"code":2})", "您的游戏版本太低，请去应用商店重新下载游戏"},
      {R"({"code":7})", "获取游戏配置失败, 错误 id =7"},
      {R"({"code":"0"})", "获取游戏配置失败, 错误 id =-1"},
      {R"({"code":0})", "获取更新配置失败！"},
      {R"({"code":0,"update_info":[]})", "获取更新配置失败！"},
  };
  for (const auto& [answer, toast] : cases) {
    webServer.answer("/smallgame/lucky/update", answer);
    press(LUCKY);
    untilToast(toast);
    EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing()) << answer;
  }
  webServer.behave();
  webServer.misbehave(support::WebFault::Refuse, "/smallgame/lucky/update");
  press(LUCKY);
  untilToast("获取游戏配置失败, 请求失败！");
  webServer.behave();
  // Whatever a spoilt answer leads to, the overlay goes and the icon can be pressed again.
  for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    webServer.misbehave({.faults = {support::WebFault::Cut, support::WebFault::Mutate}, .percent = 100, .seed = seed});
    press(LUCKY);
    until([] { return !WaitingLayer::sharedInstance()->isShowing() && !engine::http().busy(); }, "the answer");
    // An answer that passes starts the game.
    support::stepUntil([&] {
      const auto lists = all<AttachedGameList>();
      return models().getAttachedGameModel()->getUpdateGameId() == AttachedGameModel::NO_GAME &&
             (models().getAttachedGameModel()->isGameRunning() ||
              (!lists.empty() && lists.back()->menuItem(LUCKY)->isEnabled()));
    });
    wait(3.5);
    forgetLaunch();
  }
  webServer.behave();

  const std::size_t accesses = webServer.calls("/smallgame/accesstoken").size();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, 999);
  until("无效的游戏id");
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing()) << "an unknown game";
  EXPECT_EQ(webServer.calls("/smallgame/accesstoken").size(), accesses);
}

TEST_F(AttachedUpdates, AnUnsafeFolderOrMainScriptIsNoGame) {
  for (const auto& [packageName, main] :
       {std::pair("../x", "main.lua"), std::pair("a/b", "main.lua"), std::pair("", "main.lua"),
        std::pair("lucky/", "/x"), std::pair("lucky/", "../x")}) {
    webServer.answer("/small/gameinfo",
                     fmt::format(R"({{"code":0,"whitelist":0,"h5":[],"smallgame":[{{"id":301,"version":1,
                                 "name":"x","package_url":"http://{0}/smallgame/lucky/lucky-1.zip","icon_url":"",
                                 "update_url":"http://{0}/smallgame/lucky/update","main":"{2}",
                                 "package_name":"{1}","active":true}}]}})",
                                 webServer.host(), packageName, main));
    openList();
    gameCalls();
    press(LUCKY);
    untilToast("无效的游戏id");
    EXPECT_THAT(gameCalls(), testing::IsEmpty()) << packageName << " " << main;
  }
}

TEST_F(AttachedUpdates, AnUnreadableManifestIsDownloadedAgainAndAFailedAccessForgetsTheGame) {
  openList();
  install(LUCKY);
  engine::writeFile(data() / "smallgame/lucky/src/manifest/project.manifest", "{not json");
  press(LUCKY);
  untilToast("下载成功，点击开始游戏吧");
  EXPECT_TRUE(engine::updates::Manifest::load((data() / "smallgame/lucky/src/manifest/project.manifest").string()));

  webServer.amend("/smallgame/accesstoken", {{"code", 3}, {"reason", "游戏维护中"}});
  press(LUCKY);
  untilToast("游戏维护中");
  EXPECT_EQ(models().getAttachedGameModel()->getRunningGameId(), AttachedGameModel::NO_GAME);
}

TEST_F(AttachedUpdates, AStalledPackageFailsWithinSeconds) {
  openList();
  webServer.misbehave(support::WebFault::Stall, "/smallgame/lucky/lucky-1.zip");
  const auto started = std::chrono::steady_clock::now();
  press(LUCKY);
  untilToast("下载失败，请重新下载");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
  webServer.behave();
}

TEST_F(AttachedUpdates, PressedAgainWhileBusyItSaysSoAndSendsNothing) {
  openList();
  webServer.misbehave(support::WebFault::Stall, "/smallgame/lucky/lucky-1.zip");
  press(LUCKY);
  until([&] { return webServer.isStalling(); }, "the download");
  gameCalls();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, LUCKY);
  until("正在下载游戏，请稍后...");
  EXPECT_THAT(gameCalls(), testing::IsEmpty());
  untilToast("下载失败，请重新下载");
  webServer.behave();
  press(LUCKY);
  untilToast("下载成功，点击开始游戏吧");

  webServer.setSmallGameVersion(2);
  webServer.misbehave(support::WebFault::Stall, "/smallgame/lucky/files/src/main.lua");
  press(LUCKY);
  until([&] { return webServer.isStalling(); }, "the update");
  gameCalls();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, LUCKY);
  until("正在检查更新，请稍后...");
  EXPECT_THAT(gameCalls(), testing::IsEmpty());
  webServer.behave();
  untilToast("更新成功，开始游戏吧！");
}

TEST_F(AttachedUpdates, AnHttpsHostIsReachedOnlyWithATrustedCertificate) {
  const fs::path trusted = data() / "trusted.pem", untrusted = data() / "untrusted.pem";
  support::ScriptedWebServer secure(trusted), stranger(untrusted);
  support::SmallGames games("https://" + secure.host());
  secure.follow([&](const support::SeenRequest& request) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    support::WebCall call{.path = path, .parameters = {{"env_version", "1.1.0"}, {"zemlo_gameid", "3"}}};
    const auto reply = games.serve(call);
    return support::ScriptedReply{.body = reply ? reply->second : "", .status = reply ? reply->first : 404};
  });
  engine::http().trustCertificates(trusted);
  for (const auto* server : {&secure, &stranger}) {
    webServer.answer("/small/gameinfo",
                     fmt::format(R"({{"code":0,"whitelist":0,"h5":[],"smallgame":[{{"id":301,"version":1,
                                 "name":"x","package_url":"","icon_url":"","update_url":"https://{0}/smallgame/lucky/update",
                                 "main":"main.lua","package_name":"lucky/","active":true}}]}})",
                                 server->host()));
    settings().attachedGameHosts = server->host();
    openList();
    press(LUCKY);
    untilToast(server == &secure ? "下载成功，点击开始游戏吧" : "获取游戏配置失败, 请求失败！");
  }
  EXPECT_TRUE(fs::exists(data() / "smallgame/lucky/src/main.lua"));
  EXPECT_TRUE(stranger.requests().empty()) << "nothing is asked of a host whose certificate is not trusted";
}

}  // namespace
