#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/MailModel.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::ElementsAre;

class PopUpQueue : public support::OnlineTest {
 protected:
  /// The device has not met the sign-in yet, and the login finds today signed: the queue's tests give the sign-in
  /// its turn themselves.
  PopUpQueue() {
    signInMetBefore = false;
    webServer.amend("/kavrel/login/v3", engine::Value{{"issigned", 1}});
  }
  /// Only what is heard is asked for, so the log stands in for the features. The welcome gift's load, which
  /// comes first in each pass, fails without a word, so that only these calls move the queue on.
  void listen() {
    webServer.amend("/get/welcome/gift/cfg", {{"code", 5}});
    events.watch(EVT_GET_SIGNINFO);
    events.watchData(EVT_GET_VIP_EXP_OPTONS);
    events.watchData(EVT_GET_MEETINTGIFT_CFG);
  }
  /// A new pass, in which the adventure gift, which is not on offer, has had its turn.
  void reset() {
    dispatchEvent(EVT_RESET_ALL_AUTOSTART);
    dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
  }
  /// The activities' step asks the web server and goes on once it has answered.
  std::vector<std::string> next() {
    dispatchEvent(EVT_AUTO_START_VIEWS);
    wait(1);
    return events.take();
  }

  support::EventLog events;
};

TEST_F(PopUpQueue, WindowsComeOneAtATimeAndTwoAtMost) {
  launchLoggedIn();
  listen();
  events.watchData(NTF_SHOW_CONFIRM_PURCHASE);
  models().getSignModel()->setSigned(false);
  // The login's pass found today signed, which takes the sign-in's one turn of the run.
  models().getRemoteModel()->setHasAutoPopUpSign(false);
  models().getRemoteModel()->setFirstChargeStatus(1);
  // Windows that opened by themselves count too: two of them end the pass.
  reset();
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);
  EXPECT_THAT(next(), ElementsAre());
  // A sign-in that opened by itself is not asked for, and the offer makes the second window.
  reset();
  dispatchEvent(EVT_SET_SIGN_STARTED);
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_MEETINTGIFT_CFG 2"));
  EXPECT_THAT(next(), ElementsAre("NTF_SHOW_CONFIRM_PURCHASE ConfirmPurchaseMediator"));
  EXPECT_THAT(next(), ElementsAre());

  // A new pass asks again, except for the offer, which waits a day; then the sign-in has had its one turn.
  reset();
  EXPECT_THAT(next(), ElementsAre("EVT_GET_MEETINTGIFT_CFG 2"));
  EXPECT_THAT(next(), ElementsAre("EVT_GET_SIGNINFO"));
  EXPECT_THAT(next(), ElementsAre());
  reset();
  EXPECT_THAT(next(), ElementsAre("EVT_GET_MEETINTGIFT_CFG 2"));
  EXPECT_THAT(next(), ElementsAre());
}

TEST_F(PopUpQueue, OutsideTheHallOnlyTheStepsThatNeedNoHallAct) {
  // On the members' day a player who is no member is offered the trial wherever he is.
  webServer.amend("/vip/config", {{"isindays", true}});
  launchLoggedIn();
  listen();
  events.watchData(NTF_SHOW_CONFIRM_PURCHASE);
  models().getSignModel()->setSigned(false);
  models().getRemoteModel()->setHasAutoPopUpSign(false);
  models().getRemoteModel()->setFirstChargeStatus(1);
  models().getRemoteModel()->setOnline(false);
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_VIP_EXP_OPTONS 2"));
  EXPECT_THAT(next(), ElementsAre());
}

TEST_F(PopUpQueue, ASignInDoneTodayLetsTheOfferComeInTheSameCall) {
  launchLoggedIn();
  listen();
  events.watchData(NTF_SHOW_CONFIRM_PURCHASE);
  models().getSignModel()->setSigned(true);
  models().getRemoteModel()->setFirstChargeStatus(1);
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  dispatchEvent(EVT_ACTIVITY_STARTED);
  dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_MEETINTGIFT_CFG 2"));
  EXPECT_THAT(next(), ElementsAre("NTF_SHOW_CONFIRM_PURCHASE ConfirmPurchaseMediator"));
  EXPECT_TRUE(models().getRemoteModel()->getHasAutoPopUpSign());
  // The offer waits a day.
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  dispatchEvent(EVT_ACTIVITY_STARTED);
  dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_MEETINTGIFT_CFG 2"));
  EXPECT_THAT(next(), ElementsAre());
}

}  // namespace

namespace {

using HallRefresh = support::OnlineTest;

TEST_F(HallRefresh, TheCountsAreFetchedAtMostEveryFiveMinutesAndKeptOnAFailure) {
  launchLoggedIn();
  auto counts = [this] { return webServer.calls("/online/count").size(); };
  const int classic = models().getRoomModel()->getPlayersNum(PLAYERTYPE::Classic);
  ASSERT_GT(classic, 0);
  // The mail's age stands for that of all the hall's data.
  models().getMailModel()->updateFreshTime();
  const auto before = counts();
  dispatchEvent(EVT_WEB_ENTER_HALL_REFRESH);
  wait(1);
  EXPECT_EQ(counts(), before);

  webServer.misbehave(support::WebFault::Refuse, "/online/count");
  wait(300);
  dispatchEvent(EVT_WEB_ENTER_HALL_REFRESH);
  until([&] { return counts() > before; }, "a fetch of the counts");
  wait(1);
  EXPECT_EQ(models().getRoomModel()->getPlayersNum(PLAYERTYPE::Classic), classic);
  webServer.behave();
}

}  // namespace
