// Pressing a script game on the list: it is downloaded when it was never installed, checked for updates when it
// was, one check at a time, and refused whole when its answers, packages or files are not to be trusted.
#include <gmock/gmock.h>

#include "Features/SideGames/Attached/AttachedGameController.h"
#include "Features/SideGames/Attached/AttachedGameList.h"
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
#include "Support/Hostile.h"
#include "Support/Manifests.h"
#include "Support/ReadFile.h"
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

constexpr int FLIPCARD = 101, STACKUP = 102;
constexpr char TITLE[] = "翻牌小游戏", NEW_TITLE[] = "翻牌小游戏 新版";
/// The one file that version 2 changes.
constexpr char CHANGED[] = "/smallgame/flipcard/files/src/game/board.lua";

// Each test starts logged in and drives the list through these helpers. Order matters: press() and
// list() take the newest list, so openList() comes first, while events.take() and gameCalls() hand
// out only what is new since their last use. A test therefore empties them just before the step it
// wants to judge.
struct AttachedUpdates : support::OnlineTest {
  AttachedUpdates() {
    launchLoggedIn();
    models().getUserModel()->setMyCardAge(9);
    onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
    events.watchData(NTF_DOWNLOAD_RESULT);
    events.watchData(NTF_ATTACHED_WAITING_UPDATE);
  }
  // The configuration is emptied before it is asked for again. A test that opens the list a second
  // time would otherwise find FLIPCARD still valid from the first answer and go on before the new
  // one had arrived.
  AttachedGameList* openList() {
    models().getAttachedGameModel()->setAttachedGameConfig({});
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
    until([&] { return models().getAttachedGameModel()->isValidGameId(FLIPCARD) && !all<AttachedGameList>().empty(); },
          "the list of attached games");
    // An earlier list fades out.
    wait(1);
    // The newest list is the last one, which matters to tests that open the list several times.
    return all<AttachedGameList>().back();
  }
  void press(int id) { tap(all<AttachedGameList>().back()->menuItem(id)); }
  /// Steps until the toast shows, in real time too: the downloads and checks run on threads of their own.
  void untilToast(std::string_view text) {
    untilInRealTime([&] { return shows(text); }, text);
    // The extra time lets the toast go. Several tables expect the same text in consecutive cases,
    // and a toast still on the screen would satisfy the next wait before its own case had done
    // anything.
    wait(3.5);
  }
  // Works only for a game that is not installed yet, since pressing an installed one checks for
  // updates and shows other toasts. The events of the download are dropped, so that later
  // expectations see only what follows.
  void install(int id) {
    press(id);
    untilToast("下载成功，点击开始游戏吧");
    events.take();
  }
  /// Every file and folder of the data folder that lies neither in the games' folders nor in their updates.
  std::set<std::string> elsewhere() const {
    std::set<std::string> found;
    const fs::path data = engine::files().dataFolder();
    // The loop is written with an explicit iterator because a range-based loop offers no way to
    // keep the walk out of a folder.
    for (auto entry = fs::recursive_directory_iterator(data); entry != fs::recursive_directory_iterator(); ++entry) {
      const std::string path = fs::relative(entry->path(), data).generic_string();
      // The cache is the pictures'.
      if (path == "smallgame" || path == "flipcardUpdate" || path == "stackupUpdate" || path == "cache") {
        // The folder itself is not reported and nothing below it is visited. A path found in
        // before is passed over too, but the walk still goes into it, so a new file in an old
        // folder is noticed.
        entry.disable_recursion_pending();
      } else if (!before.contains(path)) {
        found.insert(path);
      }
    }
    // The walk above skips the games' folder whole, so its direct children are looked at here. An
    // archive left behind as smallgame/flipcard-1.zip would be reported, while smallgame/flipcard
    // and what lies in it would not. This part does not consult before.
    for (const fs::path& games : {data / "smallgame"})
      if (fs::exists(games))
        for (const auto& entry : fs::directory_iterator(games))
          if (entry.path().filename() != "flipcard" && entry.path().filename() != "stackup")
            found.insert(fs::relative(entry.path(), data).generic_string());
    return found;
  }
  // Gives the starting point for elsewhere(): a test stores it in before, and only paths that
  // appear later count as stray.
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
  // The doubled braces are how fmt writes single ones: result(101, 0) gives NTF_DOWNLOAD_RESULT
  // {"code":0,"gameid":101}. The tests expect code 0 after a success and -1 after a refused
  // package or update.
  std::string result(int id, int code) const {
    return fmt::format(R"(NTF_DOWNLOAD_RESULT {{"code":{},"gameid":{}}})", code, id);
  }
  std::string waiting(int id, const char* text) const {
    return fmt::format(R"(NTF_ATTACHED_WAITING_UPDATE {{"des":"{}","gameid":{},"percent":0}})", text, id);
  }
  AttachedGameList* list() const { return all<AttachedGameList>().back(); }
  /// Sets a file's entry in the installed copy's manifest, or takes it out.
  void relist(const std::string& path, const std::string& entry) const {
    const fs::path manifest = data() / "smallgame/flipcard/src/manifest/project.manifest";
    engine::writeFile(manifest, support::withAsset(support::readFile(manifest).value(), path, entry));
  }
  /// By the game's own button, back to the list.
  void leaveGame() {
    tap("离开");
    until([&] { return !all<AttachedGameList>().empty(); }, "the list again");
    wait(1);
  }

  support::EventLog events;
  // Stays empty unless a test fills it from everything(); elsewhere() would then report the data
  // folder's ordinary content as well.
  std::set<std::string> before;
  std::size_t seen = 0;
};

TEST_F(AttachedUpdates, ANewerVersionFetchesOnlyChangedFilesWhileASecondGameWaitsAndTheNextLaunchRunsIt) {
  openList();
  install(FLIPCARD);
  install(STACKUP);
  // Forgets the requests of the two installs, so that the later look for main.lua and the changed
  // file concerns the update alone.
  gameCalls();

  webServer.setSmallGameVersion(2);
  // The qualifier is needed because the new variable hides the method of the same name, even
  // within its own initializer.
  AttachedGameList* list = this->list();
  // The first game's changed file is held back until the second game has been pressed, so that it surely waits.
  webServer.misbehave(support::WebFault::Stall, CHANGED);
  press(FLIPCARD);
  until([&] { return list->progressBar(FLIPCARD)->isVisible(); }, "the check's ring");
  press(STACKUP);
  until([&] { return !models().getAttachedGameModel()->getWaitingUpdateGameList().empty(); }, "the second waits");
  webServer.behave();
  untilToast("更新成功，开始游戏吧！");
  // Both games end with the same toast, so seeing it does not tell that both are done. No game
  // being checked, an empty queue and an idle client together do.
  until(
      [&] {
        return models().getAttachedGameModel()->getUpdateGameId() == AttachedGameModel::NO_GAME &&
               models().getAttachedGameModel()->getWaitingUpdateGameList().empty() && !engine::http().busy();
      },
      "both checks");
  wait(1);
  const auto seenEvents = events.take();
  EXPECT_THAT(seenEvents,
              testing::IsSupersetOf({waiting(FLIPCARD, "检查更新"), waiting(STACKUP, "等待更新"),
                                     waiting(STACKUP, "检查更新"), result(FLIPCARD, 0), result(STACKUP, 0)}));
  // A text that is not found yields the end of the list. The comparison alone would thus pass if
  // the second game's check were never announced; the expectation before it rules that out.
  EXPECT_LT(std::ranges::find(seenEvents, result(FLIPCARD, 0)),
            std::ranges::find(seenEvents, waiting(STACKUP, "检查更新")))
      << "the second check waits for the first";
  const auto calls = gameCalls();
  EXPECT_THAT(calls, testing::Contains(CHANGED));
  EXPECT_THAT(calls, testing::Not(testing::Contains("/smallgame/flipcard/files/src/main.lua"))) << "it did not change";
  EXPECT_EQ(support::readFile(data() / "flipcardUpdate/src/game/board.lua"),
            support::readFile(support::buildRoot() / "smallgame/flipcard/2/src/game/board.lua"));
  // An update is kept in a folder beside the installed copy. Version 2 of the board lies in
  // flipcardUpdate while smallgame/flipcard still holds version 1.
  EXPECT_EQ(support::readFile(data() / "smallgame/flipcard/src/game/board.lua"),
            support::readFile(support::buildRoot() / "smallgame/flipcard/1/src/game/board.lua"))
      << "the installed copy stays as it came";
  EXPECT_TRUE(list->menuItem(FLIPCARD)->isEnabled());
  EXPECT_FALSE(list->progressBar(STACKUP)->isVisible());

  // The next press runs the updated copy, its update folder searched first.
  press(FLIPCARD);
  until(NEW_TITLE);
  // The exact list shows that no file is fetched this time: the check now finds the versions equal
  // and goes straight on to the access token.
  EXPECT_THAT(gameCalls(), ElementsAre("/smallgame/flipcard/update", "/smallgame/accesstoken"));
  const std::string root = data().string() + "/";
  EXPECT_THAT(models().getAttachedGameModel()->getUpdateSearchPath(FLIPCARD),
              ElementsAre(root + "smallgame/flipcard/src/", root + "flipcardUpdate/src/"));

  // A check that finds the copy up to date while a game runs starts nothing over it.
  engine::writeFile(data() / "flipcardUpdate/project.manifest.temp", "{}");
  // The check is asked for by its event, because a game is running and there is no press on the
  // list to start it.
  dispatchEvent(EVT_GET_UPDATE_CONFIG, FLIPCARD);
  until([&] { return !events.take().empty() && !engine::http().busy(); }, "the check");
  support::stepUntil([&] { return models().getAttachedGameModel()->getUpdateGameId() == AttachedGameModel::NO_GAME; });
  wait(0.5);
  // The single call is the one that the press above made. A second one would mean that the check
  // had started the game again.
  EXPECT_EQ(webServer.calls("/smallgame/accesstoken").size(), 1u);
  EXPECT_TRUE(shows(NEW_TITLE));
  leaveGame();
}

TEST_F(AttachedUpdates, ACurrentCopyStartsAtOnce) {
  openList();
  install(FLIPCARD);
  gameCalls();
  press(FLIPCARD);
  until(TITLE);
  EXPECT_THAT(gameCalls(), ElementsAre("/smallgame/flipcard/update", "/smallgame/accesstoken"))
      << "an equal version starts the game at once";
  EXPECT_EQ(webServer.calls("/smallgame/flipcard/update").front()["env_version"], "1.1.0");
  EXPECT_EQ(webServer.calls("/smallgame/flipcard/update").front()["zemlo_gameid"], "3");
  EXPECT_EQ(models().getAttachedGameModel()->getAttachedGameSession(), "attached-access-token");
  EXPECT_FALSE(fs::exists(data() / "flipcardUpdate")) << "and touches no update folder";
  leaveGame();
}

TEST_F(AttachedUpdates, AMainScriptThatFailsStaysOnTheList) {
  openList();
  install(FLIPCARD);
  engine::writeFile(data() / "smallgame/flipcard/src/main.lua", "error('broken')");
  // The manifest gets the digest of the broken script. Without it the script would be refused as
  // an incomplete file, with another toast, and would not run far enough to fail.
  relist("src/main.lua", support::assetEntry("error('broken')"));
  press(FLIPCARD);
  untilToast("游戏启动失败，请稍后重试");
  EXPECT_FALSE(models().getAttachedGameModel()->isGameRunning());
  EXPECT_EQ(models().getAttachedGameModel()->getRunningGameId(), AttachedGameModel::NO_GAME);
  EXPECT_TRUE(list()->menuItem(FLIPCARD)->isEnabled());
}

TEST_F(AttachedUpdates, OnlyScriptsThatTheManifestVouchesForRun) {
  openList();
  install(FLIPCARD);
  const fs::path copy = data() / "smallgame/flipcard";
  // All three files are read before the loop, since each case overwrites them and the end of the
  // test needs them as they came.
  const std::string main = support::readFile(copy / "src/main.lua").value();
  const std::string board = support::readFile(copy / "src/game/board.lua").value();
  const std::string manifest = support::readFile(copy / "src/manifest/project.manifest").value();
  // Both altered scripts put up a label of their own. Its absence from the screen is what shows,
  // case by case, that they did not run.
  const std::string sneaky = "getAttachedGameContainer():add(engine.Label('冒名', 30))";
  // A board that would serve.
  const std::string sneakyBoard = R"(return { build = function(container)
    container:add(engine.Label('冒名', 30))
    return { showPrize = function() end, showBalances = function() end }
  end })";
  // The first four cases concern the main script and are refused as an incomplete copy. In the
  // last one the main script matches its entry and only the board differs from its own, so the
  // refusal comes when the board is loaded and shows as a failed start.
  const struct {
    const char* what;
    std::string main, entry, board;
    const char* toast;
  } cases[] = {
      {"a main script that is not listed", main, "", board, "游戏文件不完整，请重新下载"},
      {"a main script listed without a digest", main, R"({"sha256":"","size":0})", board, "游戏文件不完整，请重新下载"},
      {"a main script listed as an archive", main, support::assetEntry(main, true), board,
       "游戏文件不完整，请重新下载"},
      {"a main script changed after it was installed", sneaky, support::assetEntry(main), board,
       "游戏文件不完整，请重新下载"},
      {"a script that the main script loads, changed", main, support::assetEntry(main), sneakyBoard,
       "游戏启动失败，请稍后重试"},
  };
  for (const auto& [what, mainScript, entry, boardScript, toast] : cases) {
    engine::writeFile(copy / "src/main.lua", mainScript);
    engine::writeFile(copy / "src/game/board.lua", boardScript);
    engine::writeFile(copy / "src/manifest/project.manifest", manifest);
    // This must follow the writing of the whole manifest. On a manifest left by the case before,
    // the changes would add up.
    relist("src/main.lua", entry);
    press(FLIPCARD);
    untilToast(toast);
    EXPECT_FALSE(models().getAttachedGameModel()->isGameRunning()) << what;
    EXPECT_FALSE(shows("冒名")) << what;
    EXPECT_FALSE(shows(TITLE)) << what;
    EXPECT_TRUE(list()->menuItem(FLIPCARD)->isEnabled()) << what;
  }
  // Put back as it came, it runs.
  engine::writeFile(copy / "src/main.lua", main);
  engine::writeFile(copy / "src/game/board.lua", board);
  engine::writeFile(copy / "src/manifest/project.manifest", manifest);
  press(FLIPCARD);
  until(TITLE);
  leaveGame();
}

TEST_F(AttachedUpdates, RefusedPackagesAndAddressesToastAndTouchNothing) {
  const std::string host = webServer.host();
  // An empty hosts keeps the setting as it is. A host written without a scheme admits https only,
  // so the last case names the right server and is still refused for its plain http address.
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
      {"an archive whose folder is above", SmallGameFault::ArchiveAbove, "", "解压失败，请重新下载"},
      {"a missing package", SmallGameFault::Missing, "", "下载失败，请重新下载"},
      {"a host not named", SmallGameFault::None, "http://games.example.com", "获取游戏配置失败, 请求失败！"},
      {"plain http on an https host", SmallGameFault::None, host, "获取游戏配置失败, 请求失败！"},
  };
  AttachedGameList* list = openList();
  // Taken once the list is open, so that files written while starting up or opening it do not
  // count as left by a refused package.
  before = everything();
  for (const auto& [what, fault, hosts, toast] : cases) {
    webServer.spoilSmallGames(fault);
    if (!hosts.empty()) settings().attachedGameHosts = hosts;
    events.take();
    press(FLIPCARD);
    untilToast(toast);
    // The last two cases are turned down for their address and not for a package, so no download
    // result is expected of them here.
    if (fault != SmallGameFault::None) {
      EXPECT_THAT(events.take(), ElementsAre(result(FLIPCARD, -1))) << what;
    }
    EXPECT_THAT(elsewhere(), testing::IsEmpty()) << what;
    EXPECT_FALSE(fs::exists(data() / "smallgame/flipcard")) << what;
    EXPECT_TRUE(list->menuItem(FLIPCARD)->isEnabled()) << what;
    EXPECT_EQ(all<AttachedGameList>().back(), list) << what << ": the player stays on the list";
    EXPECT_TRUE(webServer.calls("/smallgame/accesstoken").empty()) << what;
    settings().attachedGameHosts = "http://" + host;
  }
}

TEST_F(AttachedUpdates, RefusedUpdatesLeaveTheInstalledCopyAsItIs) {
  openList();
  install(FLIPCARD);
  // Set only after the install, so that the installed copy is version 1 and every check below
  // finds something newer.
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
    press(FLIPCARD);
    untilToast(toast);
    EXPECT_THAT(events.take(), testing::Contains(result(FLIPCARD, -1))) << what;
    // Only the scripts and the final manifest are looked for. The update folder itself may exist
    // after a refused update.
    EXPECT_FALSE(fs::exists(data() / "flipcardUpdate/src")) << what << ": nothing is installed";
    EXPECT_FALSE(fs::exists(data() / "flipcardUpdate/project.manifest")) << what;
    EXPECT_TRUE(webServer.calls("/smallgame/accesstoken").empty()) << what;
  }
  EXPECT_GE(webServer.calls(CHANGED).size(), 5u) << "five passes before it gives up";

  // With the fault mended, the next check starts afresh.
  webServer.spoilSmallGames(SmallGameFault::None);
  press(FLIPCARD);
  untilToast("更新成功，开始游戏吧！");
}

TEST_F(AttachedUpdates, ACopyWhoseManifestNamesAPlaceAboveItIsFetchedAgainAndTheDataFolderStays) {
  openList();
  install(FLIPCARD);
  // As a package that listed an archive it did not hold would have left it.
  const fs::path manifest = data() / "smallgame/flipcard/src/manifest/project.manifest";
  std::string listed = support::readFile(manifest).value();
  // The searched text is 10 characters long, so the new entry lands right behind the opening
  // brace, and its closing comma joins it to the entries that follow. Without its .zip ending the
  // name "...zip" is "..", the folder above.
  listed.insert(listed.find(R"("assets":{)") + 10, R"("...zip":{"sha256":"","size":0,"compressed":true},)");
  ASSERT_TRUE(engine::writeFile(manifest, listed));
  // Lies directly in the data folder, which is the folder above flipcardUpdate. It would be lost
  // if that place were cleared or replaced for the listed archive.
  ASSERT_TRUE(engine::writeFile(data() / "records.db", "records"));
  webServer.setSmallGameVersion(2);
  press(FLIPCARD);
  // This is the toast of a whole download and not of an update: a copy whose manifest is refused
  // is treated as if it were not installed.
  untilToast("下载成功，点击开始游戏吧");
  EXPECT_EQ(support::readFile(data() / "records.db"), "records");
  EXPECT_TRUE(engine::updates::Manifest::load(manifest.string())) << "the package's own manifest again";
  EXPECT_TRUE(webServer.calls("/smallgame/accesstoken").empty());
}

TEST_F(AttachedUpdates, BadAnswersToastAndFreeTheOverlay) {
  openList();
  install(FLIPCARD);
  // A code that is not a number counts as -1, so the text "0" is no success. Code 0 alone is not
  // enough either: update_info has to be there and be an object, not a list.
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
    webServer.answer("/smallgame/flipcard/update", answer);
    press(FLIPCARD);
    untilToast(toast);
    EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing()) << answer;
  }
  webServer.behave();
  webServer.misbehave(support::WebFault::Refuse, "/smallgame/flipcard/update");
  press(FLIPCARD);
  untilToast("获取游戏配置失败, 请求失败！");
  webServer.behave();
  // Whatever a spoilt answer leads to, the overlay goes and the icon can be pressed again.
  for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    // Every answer is spoilt, and the fixed seeds are there to make a failing round repeatable.
    webServer.misbehave({.faults = {support::WebFault::Cut, support::WebFault::Mutate}, .percent = 100, .seed = seed});
    press(FLIPCARD);
    until([] { return !WaitingLayer::sharedInstance()->isShowing() && !engine::http().busy(); }, "the answer");
    // Two endings are accepted, as a changed byte may leave the answer usable. While a game runs
    // there may be no list at all, hence the look at empty() before back().
    support::stepUntil([&] {
      const AttachedGameModel* model = models().getAttachedGameModel();
      if (model->getUpdateGameId() != AttachedGameModel::NO_GAME) return false;
      const auto lists = all<AttachedGameList>();
      return model->isGameRunning() || (!lists.empty() && lists.back()->menuItem(FLIPCARD)->isEnabled());
    });
    wait(3.5);
    // A spoilt answer may still have let the game start.
    if (models().getAttachedGameModel()->isGameRunning()) leaveGame();
  }
  webServer.behave();

  // Compared as a count and not with zero, because the spoilt answers above may have let the game
  // start and ask for a token.
  const std::size_t accesses = webServer.calls("/smallgame/accesstoken").size();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, 999);
  until("无效的游戏id");
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing()) << "an unknown game";
  EXPECT_EQ(webServer.calls("/smallgame/accesstoken").size(), accesses);
}

// An answer as large as one may unpack to takes some tens of milliseconds to read, and over a hundred in some shapes:
// it is read as it arrives, and no step waits for it.
TEST_F(AttachedUpdates, ALargeAnswerIsReadAsItArrivesAndHoldsUpNoStep) {
  openList();
  install(FLIPCARD);
  const std::size_t largest = engine::http().bounds().updateAnswer.unpacked;
  // Sent plain, as a packed one would unpack.
  engine::http().setBounds({.updateAnswer = {largest, largest}});
  // The code that decides the toast stands first, and the bulk follows in a member that the
  // expected message does not depend on.
  std::string answer = R"({"code":7,"unread":[)";
  std::string entry = "{";
  for (int member = 0; member < 2000; ++member) entry += fmt::format(R"("{}":0,)", member);
  // Replaces the comma after the last member. The loop below leaves at least two bytes free: its
  // last comma turns into the closing bracket and one brace is added, so the answer ends at least
  // one byte under the limit.
  entry.back() = '}';
  while (answer.size() + entry.size() + 2 < largest) answer += entry + ",";
  answer.back() = ']';
  answer += '}';
  webServer.answer("/smallgame/flipcard/update", answer);
  press(FLIPCARD);
  const double longest = support::longestStepUntil([&] { return shows("获取游戏配置失败, 错误 id =7"); });
  EXPECT_LT(longest, 50 * support::SANITIZED_TIME) << "a step took " << longest << " ms";
  wait(3.5);
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  webServer.behave();
}

TEST_F(AttachedUpdates, AnAnswerThatUnpacksToGigabytesFailsAsAFailedRequestDoes) {
  openList();
  install(FLIPCARD);
  // Created after the install, so that the growth measured is that of the answer and not of the
  // package.
  const support::MemoryPeak peak;
  webServer.misbehave(support::WebFault::Bomb, "/smallgame/flipcard/update");
  press(FLIPCARD);
  untilToast("获取游戏配置失败, 请求失败！");
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  // The product is formed before the shift, so the limit is 200 MiB, or 209,715,200 bytes, times
  // the allowance for sanitizers. The 64-bit factor keeps a larger allowance from overflowing.
  EXPECT_LT(peak.grownBytes(), support::SANITIZED_MEMORY * std::uint64_t{200} << 20);
  webServer.behave();
}

TEST_F(AttachedUpdates, AnUnsafeFolderOrMainScriptIsNoGame) {
  // The first three pairs spoil the folder and the last two the main script; a usable pair looks
  // like "flipcard/" with "main.lua". The list still opens with such an entry, and the refusal
  // comes at the press, before any request is sent.
  for (const auto& [packageName, main] :
       {std::pair("../x", "main.lua"), std::pair("a/b", "main.lua"), std::pair("", "main.lua"),
        std::pair("flipcard/", "/x"), std::pair("flipcard/", "../x")}) {
    webServer.answer("/small/gameinfo",
                     fmt::format(R"({{"code":0,"whitelist":0,"h5":[],"smallgame":[{{"id":101,"version":1,
                                 "name":"x","package_url":"http://{0}/smallgame/flipcard/flipcard-1.zip","icon_url":"",
                                 "update_url":"http://{0}/smallgame/flipcard/update","main":"{2}",
                                 "package_name":"{1}","active":true}}]}})",
                                 webServer.host(), packageName, main));
    openList();
    gameCalls();
    press(FLIPCARD);
    untilToast("无效的游戏id");
    EXPECT_THAT(gameCalls(), testing::IsEmpty()) << packageName << " " << main;
  }
}

TEST_F(AttachedUpdates, AnUnreadableManifestIsDownloadedAgainAndAFailedAccessForgetsTheGame) {
  openList();
  install(FLIPCARD);
  engine::writeFile(data() / "smallgame/flipcard/src/manifest/project.manifest", "{not json");
  press(FLIPCARD);
  untilToast("下载成功，点击开始游戏吧");
  EXPECT_TRUE(engine::updates::Manifest::load((data() / "smallgame/flipcard/src/manifest/project.manifest").string()));

  // Only the code and the reason are changed in the usual answer. The reason is the text that the
  // player gets to see.
  webServer.amend("/smallgame/accesstoken", {{"code", 3}, {"reason", "游戏维护中"}});
  press(FLIPCARD);
  untilToast("游戏维护中");
  EXPECT_EQ(models().getAttachedGameModel()->getRunningGameId(), AttachedGameModel::NO_GAME);
}

TEST_F(AttachedUpdates, AStalledPackageFailsWithinSeconds) {
  openList();
  webServer.misbehave(support::WebFault::Stall, "/smallgame/flipcard/flipcard-1.zip");
  const auto started = std::chrono::steady_clock::now();
  press(FLIPCARD);
  untilToast("下载失败，请重新下载");
  // The time includes the pause at the end of untilToast(), so the download itself has to give up
  // sooner.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
  webServer.behave();
}

TEST_F(AttachedUpdates, PressedAgainWhileBusyItSaysSoAndSendsNothing) {
  openList();
  webServer.misbehave(support::WebFault::Stall, "/smallgame/flipcard/flipcard-1.zip");
  press(FLIPCARD);
  // The second request must come while the first is surely under way, so the test waits until the
  // server is holding the answer back.
  until([&] { return webServer.isStalling(); }, "the download");
  gameCalls();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, FLIPCARD);
  until("正在下载游戏，请稍后...");
  EXPECT_THAT(gameCalls(), testing::IsEmpty());
  untilToast("下载失败，请重新下载");
  webServer.behave();
  press(FLIPCARD);
  untilToast("下载成功，点击开始游戏吧");

  // The same again for an installed copy, where being busy has a message of its own. Here the
  // server is released in time, so the update succeeds instead of running out of time.
  webServer.setSmallGameVersion(2);
  webServer.misbehave(support::WebFault::Stall, CHANGED);
  press(FLIPCARD);
  until([&] { return webServer.isStalling(); }, "the update");
  gameCalls();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, FLIPCARD);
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
    // Cuts off the query. Without a question mark find() returns npos, and substr() then takes the
    // whole target.
    const std::string path = request.target.substr(0, request.target.find('?'));
    support::WebCall call{.path = path, .parameters = {{"env_version", "1.1.0"}, {"zemlo_gameid", "3"}}};
    const auto reply = games.serve(call);
    return support::ScriptedReply{.body = reply ? reply->second : "", .status = reply ? reply->first : 404};
  });
  engine::http().trustCertificates(trusted);
  // The first round installs the game from the trusted server. The second names only the other
  // server, so its failure comes from the certificate and not from the list of hosts. With
  // package_url empty, the package's address has to come from the answer to the check.
  for (const auto* server : {&secure, &stranger}) {
    webServer.answer("/small/gameinfo",
                     fmt::format(R"({{"code":0,"whitelist":0,"h5":[],"smallgame":[{{"id":101,"version":1,
                                 "name":"x","package_url":"","icon_url":"","update_url":"https://{0}/smallgame/flipcard/update",
                                 "main":"main.lua","package_name":"flipcard/","active":true}}]}})",
                                 server->host()));
    settings().attachedGameHosts = server->host();
    openList();
    press(FLIPCARD);
    untilToast(server == &secure ? "下载成功，点击开始游戏吧" : "获取游戏配置失败, 请求失败！");
  }
  EXPECT_TRUE(fs::exists(data() / "smallgame/flipcard/src/main.lua"));
  EXPECT_TRUE(stranger.requests().empty()) << "nothing is asked of a host whose certificate is not trusted";
}

}  // namespace
