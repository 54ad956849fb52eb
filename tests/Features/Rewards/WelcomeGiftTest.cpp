/*
 * Plays the welcome gift through the running client against a scripted web server: the window that
 * opens at login, the payment, the award overlay, and the reminders planned on the phone. The
 * server's answers are set before launchLoggedIn, because the login itself fetches the gift. The
 * tests then push events or taps in, wait on a condition, and read the outcome from the models,
 * the windows on show and an event log. Watching has to begin before the step it should catch, and
 * take() empties a log so that the next check sees only newer entries.
 */
#include <gmock/gmock.h>

#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/WelcomeGift/LocalNotification.h"
#include "Features/Rewards/WelcomeGift/MeetingGiftLayer.h"
#include "Features/Store/Purchase/ConfirmPurchase.h"
#include "Models/AppModel.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"

namespace {

using testing::ElementsAre;

/// The reminders handed to the phone, in order: "add text|key|when it rings" or "remove".
class Reminders {
 public:
  Reminders() {
    // The observer holds this and writes into lines_, so it must not outlive the object; the
    // destructor replaces it with an empty one.
    java::observeCalls([this](const java::Method& method, const engine::ValueList& arguments) {
      const std::string_view name = method.name;
      if (name == "removeAllLocalNotification") lines_.emplace_back("remove");
      if (name == "addLocalNotification") {
        // The third argument is a delay in seconds from now, so the engine clock is added to get
        // the moment of ringing. tm_mon counts from 0, hence the + 1 below: June is 5 and prints
        // as 06.
        const std::tm rings = engine::clock().localTime(engine::clock().seconds() + arguments.at(2).asInt64());
        lines_.push_back(fmt::format("add {}|{}|{:02}-{:02} {:02}:{:02}", arguments.at(0).asString(),
                                     arguments.at(3).asString(), rings.tm_mon + 1, rings.tm_mday, rings.tm_hour,
                                     rings.tm_min));
      }
    });
  }
  ~Reminders() { java::observeCalls({}); }
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
};

class WelcomeGift : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  // Looked up afresh at each call and null when the window is not there, so the tests use it to
  // wait for both opening and closing.
  MeetingGiftLayer* window() const { return top<MeetingGiftLayer>(); }
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
};

TEST_P(WelcomeGift, TheDueGiftOpensByItselfAndTakingItPaysAndPlansTheNextGiftsReminder) {
  webServer.offerWelcomeGifts();
  launchLoggedIn({.size = GetParam()});
  until([this] { return window() != nullptr; }, "the welcome gift");
  wait(1);
  EXPECT_FALSE(window()->closeButton()->isVisible()) << "opened by itself it waits for the gift to be taken";
  EXPECT_EQ(window()->cards().size(), 3u);
  EXPECT_EQ(window()->mainButton()->getButtonLabel()->text(), "领取礼包");
  back();
  wait(0.5);
  EXPECT_TRUE(window()) << "the Back key leaves it open";
  gallery("welcome_gift_due");

  Reminders reminders;
  // The login plans reminders of its own after a delay. Waiting that long and dropping them leaves
  // only the gift's reminder for the check further down.
  wait(LocalNotification::DELAY);
  reminders.take();  // the login's
  support::EventLog events;
  events.watch(EVT_GET_NEWUSER_GUIDE_CONFIG, EVT_QUICK_ENTER);
  const std::int64_t before = beans();
  tap(window()->mainButton());
  until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
  EXPECT_FALSE(window());
  EXPECT_EQ(beans(), before + 2000);
  EXPECT_EQ(models().getMeetingGiftModel()->getEnableGift(), 0) << "the second is due tomorrow";
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_NEWUSER_GUIDE_CONFIG")) << "no game without the server's wish";
  wait(LocalNotification::DELAY + 0.5f);
  // The test's day is June 3, as the comeback reminder, eight days ahead on 06-11, also shows. The
  // next gift's reminder thus falls on the following day, and its text names the 4000 beans that
  // the second gift pays.
  EXPECT_THAT(reminders.take(),
              ElementsAre("add 升级迎宾有礼，4000豆豆等你，前去领取|迎宾礼奖励推送第一次|06-04 11:30"));
  tap(top<GetAwardAnimateLayer>()->okButton());
  wait(0.5);

  // Opened this way with nothing left to take, the window has its close button and its main button
  // offers a game instead of the gift.
  dispatchEvent(NTF_MEETING_GIFT_INFO_FINISH, true);  // the hall's entry
  until([this] { return window() != nullptr; }, "the welcome gift from the hall");
  wait(0.5);
  EXPECT_TRUE(window()->closeButton()->isVisible());
  EXPECT_EQ(window()->mainButton()->getButtonLabel()->text(), "立即游戏");
  gallery("welcome_gift_taken");
  tap(window()->closeButton());
  until([this] { return window() == nullptr; }, "the window to close");
}

// What the gift names is what it pays: its day of member expressions among the player's privileges, and the next
// gift on the next day.
TEST_P(WelcomeGift, TheGiftsPrivilegeIsHeldForItsDayAndTheNextGiftIsDueTheDayAfter) {
  webServer.offerWelcomeGifts();
  launchLoggedIn({.size = GetParam()});
  until([this] { return window() != nullptr; }, "the welcome gift");
  // Gives the seconds left of the privilege. An absent entry reads as 0, the same as one that has
  // run out, so the wait at the end of the test accepts either.
  const auto expressions = [] {
    for (const ZAWARDPROPINFO& privilege : models().getVIPModel()->getMyPrivilegesInfo())
      if (privilege.id == PrivilegeId::Expressions) return privilege.timeleft;
    return 0;
  };
  ASSERT_EQ(expressions(), 0);
  tap(window()->mainButton());
  until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
  until([&] { return expressions() > 0; }, "the member expressions among the privileges");
  // Up to 60 seconds may pass between the grant and this reading, so anything above 86340 and up
  // to 86400 counts as a full day.
  EXPECT_GT(expressions(), 86400 - 60) << "for a day";
  EXPECT_LE(expressions(), 86400);
  tap(top<GetAwardAnimateLayer>()->okButton());

  daysLater(1);
  dispatchEvent(EVT_GET_MEETINTGIFT_CFG, 2);
  until([this] { return window() != nullptr; }, "the second gift, due by itself");
  EXPECT_EQ(models().getMeetingGiftModel()->getEnableGift(), 2);
  const std::int64_t before = beans();
  tap(window()->mainButton());
  until([&] { return beans() == before + 4000; }, "the second gift's beans");
  until([&] { return expressions() > 86400 - 60; }, "the second gift's day of member expressions");
  daysLater(1);
  // The privileges are asked for again because the time left in the model is what the server last
  // reported.
  dispatchEvent(EVT_GET_MY_PRIVILEGES_INFO);
  until([&] { return expressions() == 0; }, "the day to run out");
}

TEST_P(WelcomeGift, WhenTheServerSaysSoTakingTheGiftLeadsStraightIntoAGame) {
  webServer.offerWelcomeGifts();
  webServer.amend("/get/welcome/gift/cfg", {{"auto_in", true}});
  // With the guide done, nothing of the hall waits for the gift; an offer of the hall's queue could come next.
  webServer.amend("/guide/getinfo", {{"guide_type", 0}, {"guide_status", 1}});
  webServer.offerFirstCharge();
  launchLoggedIn({.size = GetParam()});
  until([this] { return window() != nullptr; }, "the welcome gift");
  support::EventLog events;
  // Both watches feed one log, so the expected list below checks the order across them: the award
  // is announced first, then the quick entry, then the click record that bears the window's name.
  events.watch(NTF_OPEN_CONGRADULATE_AWARD, EVT_QUICK_ENTER);
  events.watchData(VIEW_CLICK_BUTTON, [](const ButtonClick& click) { return click.name; });
  // The award is asked for by event, without a tap, so the click record arises without any press
  // of the button.
  dispatchEvent(EVT_GET_MEETINTGIFT_AWARD);
  until([] { return models().getSceneType() == SCENE_TYPE::Game; }, "a seat at a table");
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_OPEN_CONGRADULATE_AWARD", "EVT_QUICK_ENTER", "VIEW_CLICK_BUTTON MeetingGiftLayer"));
  EXPECT_FALSE(window());
  wait(3);
  EXPECT_FALSE(top<ConfirmPurchaseDialog>()) << "the hall's windows of the entry stay in the hall, not over the game";
}

TEST_P(WelcomeGift, WithoutAGiftDueTheQueueGoesOnAndAFailedLoadStopsIt) {
  support::EventLog events;
  events.watch(EVT_AUTO_START_VIEWS, NTF_MEETING_GIFT_INFO_FINISH);
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  EXPECT_FALSE(window());
  EXPECT_FALSE(models().getMeetingGiftModel()->gethasMeetingGift());
  // Drops what the login itself sent, so that the next list holds only the answer to the event
  // below.
  events.take();

  dispatchEvent(EVT_GET_MEETINTGIFT_CFG, 2);
  wait(1);
  // NTF_MEETING_GIFT_INFO_FINISH is watched as well, so a single entry proves that the queue went
  // on and the window was not called for.
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_START_VIEWS"));
  webServer.amend("/get/welcome/gift/cfg", {{"code", 5}, {"reason", "暂无"}});
  dispatchEvent(EVT_GET_MEETINTGIFT_CFG, 2);
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre()) << "neither the window nor the queue";
}

TEST_P(WelcomeGift, ALoginPlansTheComebackReminderEightDaysAheadExceptForANewPlayer) {
  // Made before the launch, unlike in the first test, because here the login's own calls are the
  // subject.
  Reminders reminders;
  launchLoggedIn({.size = GetParam()});
  wait(LocalNotification::DELAY + 0.5f);
  const bool odd = models().getUserModel()->getMyUserId() % 2 == 1;
  const std::string text = odd ? "主人，小柚子给你准备了回归礼，可以领取好多游戏豆豆，快来看看吧>>"
                               : "老玩家回归壕礼来袭，领取豆豆到手软！快来戳我>>";
  // The removal has to come first, since it clears all local reminders and would take the new one
  // with it.
  EXPECT_THAT(reminders.take(), ElementsAre("remove", fmt::format("add {}|回归用户奖励正在呼唤你|06-11 11:30", text)));

  // A new player is not reminded of coming back, though the old reminders still go.
  webServer.amend("/kavrel/login/v3", {{"newuserinfo", engine::ValueMap{{"newuser", 1}, {"isnew", 1}}}});
  dispatchEvent(EVT_AUTO_LOGIN);
  until([this] { return webServer.calls("/kavrel/login/v3").size() == 2; }, "the second login");
  wait(LocalNotification::DELAY + 0.5f);
  EXPECT_THAT(reminders.take(), ElementsAre("remove"));

  // 23:59:00 local time: eight days later at 11:30.
  const std::tm now = engine::clock().localTime();
  // Moves the clock forward to 23:59:00 of the same day. From 14:20:35 it adds 9 * 3600 + 39 * 60
  // - 35 = 34705 seconds.
  engine::clock().set(engine::clock().seconds() + (23 - now.tm_hour) * 3600 + (59 - now.tm_min) * 60 - now.tm_sec);
  // Days are counted by the calendar, not as 24 hours each: 60 seconds to midnight, 7 * 86400 =
  // 604800 for the full days between, and 41400 up to 11:30 make 646260.
  EXPECT_EQ(LocalNotification::getSecondToDay(8), 646260);
}

INSTANTIATE_TEST_SUITE_P(Screens, WelcomeGift, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
