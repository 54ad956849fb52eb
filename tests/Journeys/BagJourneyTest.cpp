// The bag and the erasers by taps alone against the stand-ins: from the player's head to the user centre.
#include <gmock/gmock.h>

#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "UI/Players/Head.h"

namespace {

using support::Person;
using testing::ElementsAre;

class BagJourney : public OnlineJourney {
 protected:
  // The text marks the page as present; the further second lets it settle, since callers tap an
  // eraser right after this returns.
  void openTheUserCentre() {
    tap(top<Head>());
    until("我的战绩");
    wait(1);
  }

  support::EventLog events;
};

// The double-score card is given 5 * 3600 seconds but reads 4 hours: the seconds spent since the
// grant leave less than five, and the card shows whole hours.
TEST_F(BagJourney, TheBagListsTheHeldPropsAndOffersTheOthersForSale) {
  account.change([](Person& player) {
    player.hold(PropId::Horn).num = 3;
    player.hold(PropId::DoubleScore).seconds = 5 * 3600;
  });
  launchLoggedIn();
  openTheBag();
  EXPECT_TRUE(shows("双倍积分卡"));
  EXPECT_TRUE(shows("剩余：4小时"));
  gallery("bag-journey");
  // Watching starts only now, so that the log holds what the tap on the kick card causes and
  // nothing from the login or the opening of the bag.
  events.watchData(NTF_SHOW_PROP_SHOW_DIALOG,
                   [](const PropOffer& offer) { return fmt::format("{} {}", offer.propId, offer.num); });
  tap("踢人卡");
  step();
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_PROP_SHOW_DIALOG 1012 1"));
  // The shop's purchase dialog, which the Back key closes.
  wait(0.5);
  gallery("bag-journey-purchase");
  back();
  wait(0.5);
  // Screen y grows upwards, so this moves the finger up by 500 and brings the lower rows, with the
  // horn's card, into view.
  drag({640, 150}, {640, 650});
  wait(1);
  EXPECT_TRUE(shows("剩余3个"));
}

// The two pauses are set twice, on the server's account and in the VIP model, and have to agree:
// the question reads the number 2, and one confirmed pause leaves 1.
TEST_F(BagJourney, AMembersPauseShieldsTheRunningAmulet) {
  account.change([](Person& player) {
    player.hold(PropId::Amulet).seconds = 5 * 3600;
    player.pausesLeft = 2;
  });
  launchLoggedIn();
  models().getVIPModel()->setVIPInfo({.viplevel = 1, .viptype = 2, .pausetime = 2});
  openTheBag();
  tap("护身符");
  until("确认暂停");
  EXPECT_TRUE(shows("本周还可以暂停2次，次数每周清零。"));
  tap("确认暂停");
  until("游戏发牌恢复计时");
  EXPECT_EQ(webServer.calls("/timeprop/pause").at(0)["propid"], "1013");
  EXPECT_EQ(models().getVIPModel()->getMyPauseTime(), 1);
  gallery("bag-journey-shield");
}

TEST_F(BagJourney, TheScoreEraserClearsTheScoreAndItsResultSeatsThePlayer) {
  account.change([](Person& player) {
    player.score = -50;
    player.hold(PropId::ScoreEraser).num = 1;
  });
  launchLoggedIn();
  openTheUserCentre();
  tap("props/icon_prop_eraser_score_small.png");
  until("您的积分： -50");
  tap("确 认");
  // The result counts down a two-hour amulet, seen here one second in. The server's reply has also
  // set the score from -50 to 0.
  until("01: 59: 59");
  EXPECT_EQ(webServer.calls("/reset/score").size(), 1u);
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().score, 0);
  EXPECT_TRUE(shows("props/icon_amulet.png"));
  gallery("eraser-result-journey");
  // The props model is awaited separately, as the result on screen does not prove that the amulet
  // has reached it.
  until([] { return models().getPropsModel()->getPropTimeLeft(PropId::Amulet) > 0; }, "the amulet granted");
  tap("玩游戏");
  until([&] { return gameServer.isSeated(); }, "a seat");
}

// The first yes only opens a second question. Cancelling there must send nothing and leave the
// eraser usable, so the whole way is walked again and confirmed, and just one request is expected
// in total.
TEST_F(BagJourney, TheRecordEraserSendsNothingUntilTheSecondYes) {
  account.change([](Person& player) {
    player.wins = 5;
    player.losses = 30;
    player.hold(PropId::RecordEraser).num = 1;
  });
  launchLoggedIn();
  openTheUserCentre();
  tap("props/icon_prop_eraser_record_small.png");
  until("使用战绩清零擦，将清除您的以下记录：");
  tap("确 认");
  until("确认清除");
  tap("取消");
  untilGone("确认清除");
  // Gives a wrongly sent request time to arrive; without it the empty list would prove little.
  serve(1);
  EXPECT_TRUE(webServer.calls("/reset/record").empty());
  tap("props/icon_prop_eraser_record_small.png");
  until("确 认");
  tap("确 认");
  until("确认清除");
  tap("确认清除");
  until([&] { return webServer.calls("/reset/record").size() == 1; }, "the record eraser");
  until("01: 59: 59");
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().win, 0);
}

TEST_F(BagJourney, TheExchangeTicketsCardOpensTheExchange) {
  launchLoggedIn();
  openTheBag();
  drag({640, 150}, {640, 500});
  wait(1);
  // The catalogue may have been asked for before the tap, so the test waits for the count to rise
  // above this one rather than for a first call.
  const std::size_t asked = webServer.calls("/ticket/cfg").size();
  tap("兑换券");
  until([&] { return webServer.calls("/ticket/cfg").size() > asked; }, "the exchange's catalogue");
  until("兑换记录");
  wait(0.5);
  gallery("bag-journey-exchange");
}

TEST_F(BagJourney, LeavingTheBagWhileItsTimersTickFreesIt) {
  account.change([](Person& player) { player.hold(PropId::DoubleScore).seconds = 5 * 3600; });
  launchLoggedIn();
  openTheBag();
  EXPECT_TRUE(shows("剩余：4小时"));
  back();
  untilGone("我的背包");
  wait(2);
  // Props news after the page has gone would reach a listener that the bag left behind; the waits
  // on both sides give leftover timers the chance to fire as well.
  dispatchEvent(EVT_GET_PROPS_INFO, true);
  wait(2);
  EXPECT_FALSE(shows("双倍积分卡"));
}

// Turns 720 by 1280 into "720x1280". GoogleTest accepts only letters, digits and underscores in a
// parameter's name, so the sizes have to be whole numbers.
std::string sizeName(engine::Size size) { return fmt::format("{}x{}", size.width, size.height); }

// BagJourney is a test fixture already, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class BagScreens : public BagJourney, public testing::WithParamInterface<engine::Size> {};

TEST_P(BagScreens, TheBagThePauseAndTheErasersResultFitEachScreen) {
  account.change([](Person& player) {
    player.hold(PropId::Amulet).seconds = 5 * 3600;
    player.hold(PropId::ScoreEraser).num = 1;
    player.score = -20;
  });
  launchLoggedIn({.size = GetParam()});
  models().getVIPModel()->setVIPInfo({.viplevel = 1, .viptype = 2, .pausetime = 2});
  openTheBag();
  gallery("bag-screen");
  tap("护身符");
  until("确认暂停");
  wait(0.5);
  gallery("bag-screen-pause");
  tap("确认暂停");
  until("游戏发牌恢复计时");
  gallery("bag-screen-shield");
  // Changes from the bag to the player's information by its tab, without going back to the hall,
  // so the eraser is reached with the amulet still paused.
  tap("我的信息");
  until("props/icon_prop_eraser_score_small.png");
  tap("props/icon_prop_eraser_score_small.png");
  until("确 认");
  wait(0.5);
  gallery("bag-screen-eraser-question");
  tap("确 认");
  until("01: 59: 59");
  wait(0.5);
  gallery("bag-screen-eraser-result");
}

// A prop's help bubble hangs below what the card says is left.
TEST_P(BagScreens, AHelpBubbleLeavesTheTimeLeftInSight) {
  launchLoggedIn({.size = GetParam()});
  openTheBag();
  const auto left = find("剩余：0分");
  ASSERT_TRUE(left) << "the double-score card has run out";
  // The help button at the card's top right, beside the time left.
  std::optional<support::Sight> help;
  // Of the help buttons whose lower edge is not below the top of the time text, takes the one
  // whose centre is nearest to the text's right edge. With that edge at 300, a button at 310 (10
  // away) wins over one at 520 (220 away); on a tie the first in the list stays.
  for (const support::Sight& sight : list()) {
    if (sight.name != "common/btn_help_yellow.png" || sight.box.y < left->box.top()) continue;
    if (!help ||
        std::abs(sight.box.center().x - left->box.right()) < std::abs(help->box.center().x - left->box.right()))
      help = sight;
  }
  ASSERT_TRUE(help);
  tap(help->box.center());
  until("bg/bg_prop_white_scale9.png");
  gallery("bag-screen-help");
  EXPECT_FALSE(find("bg/bg_prop_white_scale9.png")->box.intersects(left->box));
}

// On a screen taller than the bag's cards, they start below the tabs' top, not at the foot of the page.
TEST_F(BagJourney, OnATallScreenTheFirstRowStandsAtTheTop) {
  launchLoggedIn({.size = {720, 1280}});
  openTheBag();
  const auto tab = find("我的背包"), kick = find("踢人卡");
  ASSERT_TRUE(tab && kick);
  EXPECT_GT(kick->box.y, tab->box.y) << "the first row's names stand above the lowest tab";
}

INSTANTIATE_TEST_SUITE_P(Screens, BagScreens, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return sizeName(info.param); });

}  // namespace
