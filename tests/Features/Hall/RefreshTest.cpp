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
  /// Only what is heard is asked for, so the log stands in for the features.
  void listen() {
    events.watchData(EVT_GET_ACTIVITY_INFO);
    events.watchData(EVT_GET_REWARDPURCHASE_CONFIG);
    events.watch(EVT_GET_SIGNINFO);
  }
  std::vector<std::string> next() {
    dispatchEvent(EVT_AUTO_START_VIEWS);
    return events.take();
  }

  support::EventLog events;
};

TEST_F(PopUpQueue, WindowsComeOneAtATimeAndTwoAtMost) {
  launchLoggedIn();
  listen();
  models().getSignModel()->setSigned(false);
  // The login's pass found today signed, which takes the sign-in's one turn of the run.
  models().getRemoteModel()->setHasAutoPopUpSign(false);
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  // The activities count only once their window reports itself, and are asked for until then.
  EXPECT_THAT(next(), ElementsAre("EVT_GET_ACTIVITY_INFO 1"));
  EXPECT_THAT(next(), ElementsAre("EVT_GET_ACTIVITY_INFO 1"));
  dispatchEvent(EVT_ACTIVITY_STARTED);
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_REWARDPURCHASE_CONFIG 5"));
  dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_SIGNINFO"));
  EXPECT_THAT(next(), ElementsAre());

  // A new pass asks again, except for the sign-in, which opens by itself once a device; two windows end it.
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_ACTIVITY_INFO 1"));
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);
  EXPECT_THAT(next(), ElementsAre());
}

TEST_F(PopUpQueue, OutsideTheHallOnlyTheStepsThatNeedNoHallAct) {
  launchLoggedIn();
  listen();
  models().getRemoteModel()->setOnline(false);
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  EXPECT_THAT(next(), ElementsAre("EVT_GET_REWARDPURCHASE_CONFIG 5"));
  dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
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
  EXPECT_THAT(next(), ElementsAre("NTF_SHOW_CONFIRM_PURCHASE ConfirmPurchaseMediator"));
  EXPECT_TRUE(models().getRemoteModel()->getHasAutoPopUpSign());
  // The offer waits a day.
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  dispatchEvent(EVT_ACTIVITY_STARTED);
  dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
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
