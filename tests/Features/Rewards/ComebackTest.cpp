/*
 * Follows a returning player's gifts from the login answer that marks the player, through the
 * queue of windows shown in the hall, to the dialog and its claims. A claim is sent as an event,
 * reaches /comeback/reward, opens the award overlay, raises the beans and redraws the dialog and
 * the home's red dot. The tests also cover refusals, a queue step with nothing left to show, and
 * disturbed web answers, after which the waiting overlay must be gone.
 */
#include <gmock/gmock.h>

#include "Features/Rewards/Activities/HallActivityPanel.h"
#include "Features/Rewards/Activities/UserComebackDialog.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Models/AppModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using engine::Value;
using engine::ValueList;
using testing::ElementsAre;

class Comeback : public support::OnlineTest {
 protected:
  // Looked up at each call, because a claim redraws the open dialog and a pointer kept from before
  // may no longer belong to it.
  UserComebackDialog* dialog() const { return top<UserComebackDialog>(); }
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  // Has to be called before launchLoggedIn(), since the mark travels in the answer to the login.
  void comeBack() { webServer.amend("/kavrel/login/v3", Value{{"isReturnPlayer", 1}}); }
  // Waits for the overlay before closing it, so it also proves that the claim was paid; after a
  // refused claim this wait would fail.
  void closeOverlay() {
    until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
    tap(top<GetAwardAnimateLayer>()->okButton());
    wait(0.3);
  }
};

TEST_F(Comeback, TheQueueShowsTheGiftsWhichAreClaimedOneByOneAndTheDotFollows) {
  comeBack();
  support::EventLog events;
  events.watch(EVT_USERCOMEBACK_STARTED, EVT_ACTIVITY_VIEW_ONSCREEN);
  launchLoggedIn();
  until([this] { return dialog() != nullptr; }, "the returning player's gifts");
  wait(0.5);
  gallery("comeback_dialog");
  // The log was set up before the launch, so the order is checked from the login on: first the
  // queue's step starts, then the dialog reports itself on screen.
  EXPECT_THAT(events.take(), ElementsAre("EVT_USERCOMEBACK_STARTED", "EVT_ACTIVITY_VIEW_ONSCREEN"));
  UserComebackModel* comeback = models().getUserComebackModel();
  EXPECT_TRUE(comeback->isComebackHaveRed());
  EXPECT_TRUE(top<HallActivityPanel>()->showsRedDot(HallActivityPanel::Comeback));
  ASSERT_EQ(dialog()->loginItems().size(), 1u);
  ASSERT_EQ(dialog()->playItems().size(), 3u);
  EXPECT_TRUE(dialog()->remainingLabel()->isVisible());
  EXPECT_EQ(dialog()->remainingLabel()->text(), "剩余:3天");

  ComebackGiftItem* first = dialog()->loginItems()[0];
  ComebackGiftItem* notYet = dialog()->playItems()[2];
  EXPECT_TRUE(first->claimButton()->isEnabled());
  EXPECT_FALSE(notYet->claimButton()->isEnabled()) << "five games are not played yet";
  // The bag moves as long as its gift has not been taken, whether or not it can be claimed yet;
  // only the button tells the two states apart.
  EXPECT_TRUE(notYet->isBagAnimated()) << "its reward still waits";
  EXPECT_TRUE(first->isBagAnimated());

  const std::int64_t before = beans();
  tap(first->claimButton());
  closeOverlay();
  EXPECT_EQ(beans(), before + 3000);
  EXPECT_FALSE(waits());
  ASSERT_TRUE(dialog()) << "a claim redraws the open dialog";
  // Fetched again after the claim, as the items of the redrawn dialog are what the marks must be
  // read from.
  first = dialog()->loginItems()[0];
  EXPECT_TRUE(first->receivedMark()->isVisible());
  EXPECT_FALSE(first->claimButton()->isVisible());
  EXPECT_FALSE(first->isBagAnimated());
  EXPECT_TRUE(comeback->isComebackHaveRed()) << "the first game's gift waits";
  tap(dialog()->playItems()[0]->claimButton());
  closeOverlay();
  // 3000 beans from the login gift and 2000 from the first game's gift. The two play gifts that
  // remain cannot be claimed yet, so the red dot goes out although they are still open.
  EXPECT_EQ(beans(), before + 5000);
  EXPECT_TRUE(dialog()->playItems()[0]->receivedMark()->isVisible());
  EXPECT_FALSE(comeback->isComebackHaveRed()) << "every gift that could be taken is taken";
  EXPECT_FALSE(top<HallActivityPanel>()->showsRedDot(HallActivityPanel::Comeback)) << "the home's dot follows";
  gallery("comeback_dialog_claimed");

  tap(dialog()->playItems()[1]->bag());
  wait(0.3);
  ASSERT_TRUE(dialog()->rewardTip());
  EXPECT_GT(dialog()->rewardTip()->width(), 0) << "the bag's rewards";
  gallery("comeback_dialog_tip");
  tap(engine::Point{5, 5});
  wait(0.3);
  EXPECT_FALSE(dialog()->rewardTip()) << "the next touch takes the tip away";

  tap("button/btn_purple_close.png");
  wait(0.5);
  EXPECT_FALSE(dialog());
}

TEST_F(Comeback, ASecondClaimIsRefusedAndTheBeansStay) {
  comeBack();
  launchLoggedIn();
  until([this] { return dialog() != nullptr; }, "the returning player's gifts");
  dispatchEvent(EVT_USERCOMEBACK_REWARD, {0, 0});
  closeOverlay();
  const std::int64_t after = beans();
  // The same pair again: the first claim was paid, so this one must end in a toast, with the
  // balance taken after the first payment unchanged.
  dispatchEvent(EVT_USERCOMEBACK_REWARD, {0, 0});
  until("该奖励还不能领取");
  EXPECT_EQ(beans(), after);
  EXPECT_FALSE(waits());

  webServer.misbehave(support::WebFault::Empty, "/comeback/reward");
  support::EventLog errors;
  errors.watchData(EVT_COMMON_ERROR_CODE, [](int code) { return code; });
  // Another gift, not claimed so far, so the error comes from the empty answer and not from a
  // refusal. It is reported as code -10.
  dispatchEvent(EVT_USERCOMEBACK_REWARD, {1, 0});
  wait(2);
  EXPECT_THAT(errors.take(), ElementsAre("EVT_COMMON_ERROR_CODE -10"));
  EXPECT_FALSE(waits());
}

TEST_F(Comeback, SeveralBeanRewardsShowTheirSumAndPropsAreFetchedAgain) {
  comeBack();
  launchLoggedIn();
  until([this] { return dialog() != nullptr; }, "the returning player's gifts");
  // Two bean entries and one prop. The beans are added up to 150 and leave the award list, so the
  // overlay is asked for with 150 beans and one prop, and the props are fetched once.
  webServer.amend("/comeback/reward", {{"reward", ValueList{Value{{"propid", 800}, {"propnum", 100}},
                                                            Value{{"propid", 800}, {"propnum", 50}},
                                                            Value{{"propid", 1006}, {"propnum", 1}}}}});
  support::EventLog events;
  events.watchData(NTF_OPEN_CONGRADULATE_AWARD, [](const KAWARDINFO& award) {
    return fmt::format("{} beans {} props", award.money, award.awardList.size());
  });
  events.watchData(EVT_GET_PROPS_INFO);
  const std::int64_t before = beans();
  dispatchEvent(EVT_USERCOMEBACK_REWARD, {0, 0});
  closeOverlay();
  EXPECT_EQ(beans(), before + 150);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPEN_CONGRADULATE_AWARD 150 beans 1 props", "EVT_GET_PROPS_INFO true"));
}

TEST_F(Comeback, WithEverythingTakenTheQueueGoesOnWithoutTheDialog) {
  comeBack();
  // The only gift is already taken, so the step has to finish without a dialog, or the windows
  // queued after it would never get their turn.
  webServer.amend(
      "/comeback/info",
      {{"content",
        ValueList{Value{{"taskid", 0}, {"content", ValueList{Value{{"taskid", 1}, {"status", 1}, {"canget", 1}}}}}}},
       {"awardEndtime", 0}});
  support::EventLog events;
  events.watch(EVT_USERCOMEBACK_STARTED, NTF_SHOW_USERCOMEBACK);
  launchLoggedIn();
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("EVT_USERCOMEBACK_STARTED"));
  EXPECT_FALSE(dialog());
  EXPECT_EQ(webServer.calls("/comeback/info").size(), 3u) << "the login's, the hall's and the queue's";
  // Starting the queue again must not repeat the finished step, which a fourth request would
  // reveal.
  dispatchEvent(EVT_AUTO_START_VIEWS);
  wait(1);
  EXPECT_EQ(webServer.calls("/comeback/info").size(), 3u) << "the step is done";

  // From the hall's button it opens all the same, without its time.
  dispatchEvent(NOTIFY_CLICK_BUTTON, 38);
  until([this] { return dialog() != nullptr; }, "the returning player's gifts");
  EXPECT_FALSE(dialog()->remainingLabel()->isVisible());
}

}  // namespace

namespace {

using support::WebFault;

TEST_F(Comeback, EveryWebFaultAndSeededMutationOfTheActivitiesAndGiftsEndsWithoutTheOverlay) {
  comeBack();
  launchLoggedIn();
  until([this] { return dialog() != nullptr; }, "the returning player's gifts");
  // Takes the dialog away, so that each request below starts from the bare hall.
  dispatchEvent(NTF_REMOVE_USERCOMEBACK);
  // Shortens the timeouts to a quarter of a second, because a stalled request ends only by timing
  // out and the loops below send many.
  engine::http().limitTimeouts(std::chrono::milliseconds(250));
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"/get/active/info/v2", [] { dispatchEvent(EVT_GET_ACTIVITY_INFO, 0); }},
      {"/comeback/info", [] { dispatchEvent(EVT_GET_USERCOMEBACK_INFO, 1); }},
      {"/comeback/reward",
       [] {
         dispatchEvent(EVT_USERCOMEBACK_REWARD, {1, 0});
       }},
  };
  const auto sendEach = [&](const std::string& what) {
    for (const auto& [path, send] : requests) {
      const std::size_t before = webServer.calls(path).size();
      send();
      // Waits for a new request as well as for the overlay to go. The overlay alone would not do,
      // since it is also absent before the request has started.
      until([&] { return webServer.calls(path).size() > before && !waits(); }, path, 60);
      // Looks once more after half a second, to catch an overlay that comes up again after the
      // request seemed finished.
      wait(0.5f);
      EXPECT_FALSE(waits()) << path << " " << what;
      dispatchEvent(NTF_REMOVE_USERCOMEBACK);
    }
  };
  for (const WebFault fault : {WebFault::Refuse, WebFault::Stall, WebFault::Cut, WebFault::Garble, WebFault::Empty}) {
    // Without a path the fault applies to every request, so a single setting covers the three
    // paths in turn.
    webServer.misbehave(fault);
    sendEach(fmt::format("fault {}", static_cast<int>(fault)));
    webServer.behave();
  }
  // Each answer is altered, as the percentage is 100, and the fixed seeds 1 to 6 drive the
  // alterations. The seed is part of the failure message, so a failing case can be run again
  // alone.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    webServer.misbehave(support::WebMischief{.faults = {WebFault::Mutate}, .percent = 100, .seed = seed});
    sendEach(fmt::format("seed {}", seed));
  }
  webServer.behave();
}

}  // namespace
