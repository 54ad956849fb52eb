// The attached script games by taps, from the home to the "找刺激" tab, against the stand-in servers.
#include "Features/Rewards/Activities/HallActivityPanel.h"
#include "Features/SideGames/Attached/AttachedGameList.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Servers/Web/WebStandIn.h"

namespace {

namespace fs = std::filesystem;

constexpr int FLIPCARD = 101, STACKUP = 102;
/// The online variables "show_bet", "privy_game" and "show_small_game", each "1".
constexpr char SMALL_GAMES_ON[] =
    "W3sibmFtZSI6InNob3dfYmV0IiwidmFsdWUiOiIxIn0seyJuYW1lIjoicHJpdnlfZ2FtZSIsInZhbHVlIjoiMSJ9LHsibmFtZSI6InNob3dfc21hbG"
    "xfZ2FtZSIsInZhbHVlIjoiMSJ9XQ==";

class AttachedGamesJourney : public Journey<support::OnlineTest> {
 protected:
  AttachedGamesJourney() {
    // The server switches the attached games on.
    webServer.amend("/onlinevars/check", {{"data", SMALL_GAMES_ON}});
    launchLoggedIn();
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("找刺激");
    until([&] { return !all<AttachedGameList>().empty(); }, "the list of attached games");
    wait(1);
  }
  AttachedGameList* list() const { return all<AttachedGameList>().back(); }
  void press(int id) { tap(list()->menuItem(id)); }
  /// The downloads and checks run on threads of their own: the toast is awaited in real time too.
  void untilToast(std::string_view text) {
    untilInRealTime([&] { return shows(text); }, text);
    wait(3.5);
  }
  fs::path data() const { return engine::files().dataFolder(); }
};

TEST_F(AttachedGamesJourney, ANewerVersionIsFetchedFileByFileWhileTheSecondGameWaitsAndTheNextLaunchRunsIt) {
  press(FLIPCARD);
  untilToast("下载成功，点击开始游戏吧");
  press(STACKUP);
  untilToast("下载成功，点击开始游戏吧");

  webServer.setSmallGameVersion(2);
  const std::size_t before = webServer.calls().size();
  // The first game's changed file is held back until the second game has been pressed, so that it surely waits.
  webServer.misbehave(support::WebFault::Stall, "/smallgame/flipcard/files/src/game/board.lua");
  press(FLIPCARD);
  until("检查更新");
  press(STACKUP);
  until("等待更新");
  gallery("attached-list-checking-and-waiting");
  EXPECT_FALSE(list()->menuItem(STACKUP)->isEnabled());
  webServer.behave();
  untilToast("更新成功，开始游戏吧！");
  // The second game's check runs on a thread of its own once the first update has landed: in real time too.
  untilInRealTime([&] { return list()->menuItem(STACKUP)->isEnabled() && list()->menuItem(FLIPCARD)->isEnabled(); },
                  "both checks");
  std::vector<std::string> files;
  const auto calls = webServer.calls();
  for (std::size_t index = before; index < calls.size(); ++index)
    if (calls[index].path.find("/files/src/") != std::string::npos) files.push_back(calls[index].path);
  std::ranges::sort(files);
  EXPECT_THAT(files, testing::ElementsAre("/smallgame/flipcard/files/src/game/board.lua",
                                          "/smallgame/stackup/files/src/game/board.lua"))
      << "only the changed script of each game";

  untilGone("更新成功，开始游戏吧！");
  press(FLIPCARD);
  until("翻牌小游戏 新版");
  gallery("attached-game-updated");
  tap("离开");
  until([&] { return !all<AttachedGameList>().empty(); }, "the list again");
}

TEST_F(AttachedGamesJourney, ARefusedPackageInstallsNothingAndLeavesThePlayerOnTheList) {
  webServer.spoilSmallGames(support::SmallGameFault::ParentStep);
  press(FLIPCARD);
  untilToast("解压失败，请重新下载");
  EXPECT_FALSE(fs::exists(data() / "smallgame/flipcard"));
  EXPECT_FALSE(fs::exists(data() / "x") || fs::exists(data() / "smallgame/x"));
  EXPECT_TRUE(list()->menuItem(FLIPCARD)->isEnabled());
  EXPECT_TRUE(shows("找刺激"));
}

}  // namespace

namespace {

TEST_F(AttachedGamesJourney, AScriptGameIsDownloadedPlayedAndLeftWithTheBalancesItWon) {
  press(FLIPCARD);
  untilToast("下载成功，点击开始游戏吧");
  press(FLIPCARD);
  until("翻牌小游戏");
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::AttachedGame);
  EXPECT_THAT(webServer.calls("/smallgame/flipcard/update"), testing::SizeIs(2)) << "checked before each press";
  EXPECT_THAT(webServer.calls("/smallgame/accesstoken"), testing::SizeIs(1));

  // The reply's mark of zero bytes arrives whole, and the balances are named as the hall names them.
  tap("翻一张");
  until("赢得 1000 豆");
  EXPECT_TRUE(shows("翻到 方块 A")) << "the card turned";
  const std::int64_t beans = account.player().beans;
  EXPECT_TRUE(shows(fmt::format("游戏豆 {}  星柚币 {}", beans, account.player().coins)));
  tap("离开");
  until([&] { return !all<AttachedGameList>().empty(); }, "the list again");
  wait(1);
  EXPECT_TRUE(shows("找刺激"));
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, beans);
  EXPECT_TRUE(shows(fmt::format("{}", beans))) << "the hall shows the balance that the game won";
}

class AttachedGamesFromTheHome : public Journey<support::OnlineTest> {
 protected:
  AttachedGamesFromTheHome() { webServer.amend("/onlinevars/check", {{"data", SMALL_GAMES_ON}}); }
};

TEST_F(AttachedGamesFromTheHome, TheSharkBelowTheHostessOpensTheirTab) {
  launchLoggedIn();
  until(
      [&] {
        const auto* panel = top<HallActivityPanel>();
        return panel && panel->pet()->tag() == HallActivityPanel::AttachedGames;
      },
      "the shark");
  wait(1);
  // Above the bottom bar, over whose free-beans button the picture hangs.
  const engine::Rect shark = find("zcj_shayu")->box;
  tap(engine::Point(shark.center().x, shark.y + shark.height * 0.75f));
  until([&] { return !all<AttachedGameList>().empty(); }, "the list of attached games");
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Room);
}

}  // namespace
