// A chest room's table by taps: the badge shows the games left, and once they are played it opens the chest scene,
// whose other chests are bought; where the shop sells chests, its records then open ten at once.
#include "Features/Rewards/Chests/ChestLayer.h"
#include "Features/Rewards/Chests/ChestRecordLayer.h"
#include "Features/Rewards/Chests/RewardWindow.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using ChestsJourney = OnlineJourney;

constexpr char BADGE[] = "chest/icon_game_box.png";

TEST_F(ChestsJourney, TheBadgeShowsTheGamesLeftThenOpensTheChestWhoseOthersAreBought) {
  // Nine of the chest's ten hands are played already.
  account.change([](support::Person& player) {
    player.countHands(support::room::Classic, 0, 7);
    player.coins = 5000;
  });
  sitDown(CLASSIC);
  untilGone("恭喜您！完成小试身手任务，快去任务中心领取奖励吧！");  // the top banner over the badge
  tapWhenThere(BADGE);
  until([this] { return top<ChestRecordLayer>() != nullptr; }, "the chest's records");
  until("1局");
  wait(0.5);
  gallery("table_chest_records");
  tap("common/btn_close.png");
  wait(0.5);
  ASSERT_FALSE(top<ChestRecordLayer>());

  tap("准 备");
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  until("继 续");
  tap("继 续");
  wait(1);
  tapWhenThere(BADGE);
  until([this] { return top<ChestLayer>() != nullptr; }, "the chest scene");
  wait(0.5);
  ChestLayer* scene = top<ChestLayer>();
  tap(scene->closedChests()[0]);
  until([&] { return scene->openedChests().size() == 4; }, "the reveal");
  EXPECT_EQ(webServer.calls("/task/reward").size(), 1);
  EXPECT_EQ(webServer.calls("/open/chest").size(), 1);
  wait(1);
  gallery("table_chest_revealed");
  tap(scene->quickBuyButton());
  until("购买宝箱成功！");
  EXPECT_EQ(webServer.calls("/buy/other/chest").size(), 1);
  until([this] { return top<ChestLayer>() == nullptr; }, "the scene's own close", ChestLayer::CLOSE_AFTER + 1);
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());

  // Where the shop sells chests, to an account old enough, the badge of a chest taken today leads to the records,
  // whose ten chests open the reward window.
  models().getUserModel()->setMyCardAge(10);
  onlineParams().onCheckVarsFinish(true, {{"show_buy_chest", "1"}});
  dispatchEvent(EVT_GET_TASK_LIST, false);  // as after the next hand
  wait(1);
  tapWhenThere(BADGE);
  until([this] { return top<ChestRecordLayer>() != nullptr; }, "the chest's records");
  wait(0.5);
  ASSERT_EQ(top<ChestRecordLayer>()->buyButtons().size(), 2);
  tap(top<ChestRecordLayer>()->buyButtons()[1]);
  until([this] { return top<RewardWindow>() != nullptr; }, "the reward window");
  wait(2.5);
  EXPECT_EQ(top<RewardWindow>()->cells().size(), 10);
  gallery("table_chest_rewards");
  tap(engine::Point{5, 5});
  wait(0.5);
  EXPECT_FALSE(top<RewardWindow>());
}

}  // namespace
