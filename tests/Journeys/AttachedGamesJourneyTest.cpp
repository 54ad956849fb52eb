// The attached script games by taps, from the home to the "找刺激" tab, against the stand-in servers.
#include "Features/SideGames/Attached/AttachedGameList.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Support/ScriptCipher.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Servers/Web/WebStandIn.h"

namespace {

namespace fs = std::filesystem;

constexpr int LUCKY = 301, TILES = 302;

class AttachedGamesJourney : public Journey<support::OnlineTest> {
 protected:
  AttachedGamesJourney() {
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!shows(text)) {
      if (std::chrono::steady_clock::now() > deadline)
        throw support::Failure(fmt::format("no {}; {}", text, describe()));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      step();
    }
    wait(3.5);
  }
  fs::path data() const { return engine::files().dataFolder(); }
};

TEST_F(AttachedGamesJourney, ANewerVersionIsFetchedFileByFileWhileTheSecondGameWaits) {
  press(LUCKY);
  untilToast("下载成功，点击开始游戏吧");
  press(TILES);
  untilToast("下载成功，点击开始游戏吧");

  webServer.setSmallGameVersion(2);
  const std::size_t before = webServer.calls().size();
  press(LUCKY);
  until("检查更新");
  press(TILES);
  until("等待更新");
  gallery("attached-list-checking-and-waiting");
  EXPECT_FALSE(list()->menuItem(TILES)->isEnabled());
  untilToast("更新成功，开始游戏吧！");
  until([&] { return list()->menuItem(TILES)->isEnabled() && list()->menuItem(LUCKY)->isEnabled(); }, "both checks",
        20);
  std::vector<std::string> files;
  const auto calls = webServer.calls();
  for (std::size_t index = before; index < calls.size(); ++index)
    if (calls[index].path.find("/files/src/") != std::string::npos) files.push_back(calls[index].path);
  std::ranges::sort(files);
  EXPECT_THAT(files, testing::ElementsAre("/smallgame/lucky/files/src/main.lua", "/smallgame/tiles/files/src/main.lua"))
      << "only the changed script of each game";
  EXPECT_THAT(support::plainScript(engine::readFile(data() / "tilesUpdate/src/main.lua")),
              testing::Optional(testing::HasSubstr("tiles 2")));
}

TEST_F(AttachedGamesJourney, ARefusedPackageInstallsNothingAndLeavesThePlayerOnTheList) {
  webServer.spoilSmallGames(support::SmallGameFault::ParentStep);
  press(LUCKY);
  untilToast("解压失败，请重新下载");
  EXPECT_FALSE(fs::exists(data() / "smallgame/lucky"));
  EXPECT_FALSE(fs::exists(data() / "x") || fs::exists(data() / "smallgame/x"));
  EXPECT_TRUE(list()->menuItem(LUCKY)->isEnabled());
  EXPECT_TRUE(shows("找刺激"));
}

}  // namespace

namespace {

constexpr int FLIPCARD = 303;

TEST_F(AttachedGamesJourney, AScriptGameIsDownloadedPlayedAndLeftWithTheBalancesItWon) {
  // The third game lies beyond the edge until the list is dragged.
  drag({1000, 400}, {300, 400});
  wait(1);
  press(FLIPCARD);
  untilToast("下载成功，点击开始游戏吧");
  press(FLIPCARD);
  until("翻牌小游戏");
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::AttachedGame);
  EXPECT_THAT(webServer.calls("/smallgame/flipcard/update"), testing::SizeIs(2)) << "checked before each press";
  EXPECT_THAT(webServer.calls("/smallgame/accesstoken"), testing::SizeIs(1));

  tap("翻一张");
  until("赢得 1000 豆（标记完整）");
  const std::int64_t beans = account.player().beans;
  tap("离开");
  until([&] { return !all<AttachedGameList>().empty(); }, "the list again");
  wait(1);
  EXPECT_TRUE(shows("找刺激"));
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, beans);
  EXPECT_TRUE(shows(fmt::format("{}", beans))) << describe();
  gallery("attached-list-after-a-game");
}

}  // namespace
