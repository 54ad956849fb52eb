// The betting wheel at an online table, by taps against the stand-in servers.
#include "Core/ScreenRequests.h"
#include "Features/SideGames/Wheel/BetLayer.h"
#include "Features/Store/Purchase/PropShowDialog.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/SideGames/BetModel.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"

namespace {

using WheelAtTheTable = OnlineJourney;

// Follows one wheel through its whole stay at the table: opened from the menu, set to bet by
// itself, minimised while it goes on spinning, stopped for want of tickets, and brought back twice
// over by the same layer object.
TEST_F(WheelAtTheTable, AutoBetMinimisedAnnouncesEachPrizeUntilTheTicketsRunOutAndTheEntryRestoresTheWheel) {
  sitDown(CLASSIC);
  support::EventLog announced;
  announced.watchData(NTF_HIDDEN_BET);
  BetModel* wheel = models().getBetModel();
  // Two spins' worth of bean tickets, in the bag as the server keeps it and as the game knows it.
  account.change([](support::Person& player) { player.hold(PropId::BeanTicket).num = 20; });
  // Both sides must hold the same 20. Each spin takes 10 of them, so the count goes from 20 to 10
  // to 0 and a third spin finds nothing.
  models().getPropsModel()->increasePropNum(PropId::BeanTicket, 20);

  tap("button/btn_more_btn.png");
  wait(0.5);
  gallery("wheel_entry_table");
  tap("bet/btn_bet.png");
  until("获奖记录");
  wait(1);
  // A plain pointer is enough here, since minimising only hides the layer and the player stays at
  // the table to the end.
  BetLayer* layer = top<BetLayer>();
  ASSERT_TRUE(layer);
  EXPECT_TRUE(shows("bet/text_4_up.png") && !shows("bet/text_2_up.png")) << "the table stakes tickets, not beans";
  EXPECT_TRUE(shows("bet/btn_minimize.png") && shows("最小化"));
  tap("bet/text_4_up.png");
  wait(1);
  gallery("wheel_table");

  tap("bet/btn_auto_normal.png");
  tap("bet/txt_start_normal.png");
  until([&] { return !webServer.calls("/bet/bet").empty(); }, "the first spin");
  EXPECT_EQ(webServer.calls("/bet/bet")[0]["type"], "4");
  tap("bet/btn_minimize.png");
  until([&] { return !layer->isVisible(); }, "the wheel gone into the menu");
  // Hidden and still betting: minimising must not switch the automatic bets off.
  EXPECT_TRUE(wheel->isHidden() && wheel->isAutoBet());
  until([&] { return webServer.calls("/bet/bet").size() == 2; }, "the second spin", 20);
  wait(1);
  gallery("wheel_table_glow");
  until([&] { return !wheel->isAutoBet(); }, "the tickets running out", 20);
  // The automatic bet can end while the last spin is still turning. A full spin and a second more
  // let its prize be announced before the counts are taken.
  wait(BetLayer::SPIN_SECONDS + 1);
  EXPECT_EQ(webServer.calls("/bet/bet").size(), 2);
  EXPECT_EQ(announced.take().size(), 2) << "each prize beside the menu, once";
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::BeanTicket), 0);
  // The spin that found no tickets offers them for sale.
  until([this] { return top<PropShowDialog>() != nullptr; }, "the bean tickets' purchase");
  EXPECT_TRUE(shows("100豆票"));
  back();
  until([this] { return top<PropShowDialog>() == nullptr; }, "the purchase to close");

  tap("button/btn_more_btn.png");
  wait(0.5);
  tap("bet/btn_bet.png");
  // Visible alone is not enough, as the layer is shown while it is still moving out of the menu.
  // The back key is pressed only once it rests.
  until([&] { return layer->isVisible() && !layer->isMoving(); }, "the wheel back");
  EXPECT_FALSE(wheel->isHidden());
  EXPECT_EQ(webServer.calls("/bet/cfg").size(), 1) << "restored, not fetched again";
  back();
  until([&] { return !layer->isVisible(); }, "the back key minimising");
  EXPECT_TRUE(wheel->isHidden());
}

}  // namespace

TEST_F(WheelAtTheTable, LeavingTheTableWithTheWheelMinimisedAndSpinningAnnouncesThePrizeOnceAndHarmsNothing) {
  sitDown(CLASSIC);
  support::EventLog announced;
  announced.watchData(NTF_HIDDEN_BET);
  tap("button/btn_more_btn.png");
  wait(0.5);
  tap("bet/btn_bet.png");
  until("获奖记录");
  wait(1);
  // Held weakly, unlike in the test above, because leaving the table destroys the layer and the
  // test has to see that happen.
  WeakRef<BetLayer> layer = top<BetLayer>();
  tap("bet/txt_start_normal.png");
  until([&] { return !webServer.calls("/bet/bet").empty(); }, "the spin");
  tap("bet/btn_minimize.png");
  // Long enough for the wheel to go into the menu, but short enough that the scene changes in the
  // middle of the spin.
  wait(0.6);
  changeScene(SCENE_TYPE::Home);
  // Outlasts the spin, so that a second announcement of the same prize would be in the log by now.
  wait(BetLayer::SPIN_SECONDS + 1);
  EXPECT_FALSE(layer) << "the minimised wheel leaves with the table";
  EXPECT_EQ(announced.take().size(), 1);
  // Sent when the layer is gone: nothing may answer with another announcement or leave the model
  // betting. The take above emptied the log, so whatever is found now is new.
  dispatchEvent(NTF_BET_ADD);
  wait(1);
  EXPECT_TRUE(announced.take().empty());
  EXPECT_FALSE(models().getBetModel()->isBetting());
  until("Ani_papale");
  EXPECT_FALSE(models().getBetModel()->isHidden()) << "the hall's entry opens the wheel anew";
}
