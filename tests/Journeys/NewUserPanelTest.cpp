// The new player's panel, after a login that marks the player as new: first of the hall's windows, and once.
#include <gmock/gmock.h>

#include "Features/Novice/Hall/NewUserAwardLayer.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/RemoteModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::Contains;

constexpr char LOGIN[] = "/kavrel/login/v3";
constexpr char CLOSE[] = "common/btn_close_smooth.png";

class NewUserPanel : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  // Sets up the login reply, then the event log, then launches. The order matters, because the
  // login runs within the launch: a reply amended later would come too late to mark the player as
  // new, and a log started later would miss the events that the login sends. Returns once the
  // panel is up.
  void logInAsNew(int lastDay = 0) {
    const engine::Value present{{"money", 0},
                                {"propinfo", engine::ValueList{engine::Value{{"propid", 1002}, {"num", 2}},
                                                               engine::Value{{"propid", 1010}, {"num", 1}}}}};
    webServer.amend(LOGIN,
                    {{"newuserinfo",
                      engine::Value{{"isnew", 1}, {"newuser", 1}, {"islastday", lastDay}, {"presentinfo", present}}}});
    events.watch(NTF_SHOW_NEWUSER_AWARD, NTF_OPEN_WINDOW, EVT_AUTO_START_VIEWS, EVT_QUICK_ENTER);
    launchLoggedIn({.size = GetParam()});
    until([this] { return top<NewUserAwardLayer>() != nullptr; }, "the new player's panel");
  }

  support::EventLog events;
};

TEST_P(NewUserPanel, OpensBeforeTheQueuesWindowsCountsDownAndLetsTheQueueGoOn) {
  logInAsNew();
  std::vector<std::string> opened = events.take();
  // The queue's own start signal opens no window, so it may come before the panel; without it, the
  // front of the list is the first window asked for.
  std::erase(opened, "EVT_AUTO_START_VIEWS");
  EXPECT_EQ(opened.front(), "NTF_SHOW_NEWUSER_AWARD") << "before any window of the queue";
  EXPECT_TRUE(shows("01:59:59") || shows("01:59:58")) << "two hours, less a second";
  // From 01:59:59 the clock needs nine seconds to get here, so the limit of twelve leaves three to
  // spare.
  until("01:59:50", 12);
  EXPECT_TRUE(shows("亲，明天登录游戏还有哦！"));
  EXPECT_TRUE(shows(config::getPropIconFile(1002)) && shows(config::getPropIconFile(1010))) << "the present's props";
  gallery("new_user_award");
  // The reply said 1, so the mark has been used up by showing the panel.
  EXPECT_EQ(models().getRemoteModel()->getNewUserInfo().isnew, 0) << "once a login";

  tap(CLOSE);
  wait(1);
  EXPECT_FALSE(top<NewUserAwardLayer>());
  EXPECT_THAT(events.take(), Contains("EVT_AUTO_START_VIEWS")) << "the queue goes on";

  // Drops the amended login reply, so that the restart logs in without the new player's mark.
  webServer.behave();
  restart();
  until([] { return models().getRemoteModel()->isOnline(); }, "the next login");
  // An absent panel proves nothing until it has had time to open.
  wait(3);
  EXPECT_FALSE(top<NewUserAwardLayer>()) << "a login without the mark";
}

TEST_P(NewUserPanel, PlayingQuickEntersAndTheLastDayHasNoHint) {
  logInAsNew(1);
  EXPECT_FALSE(shows("亲，明天登录游戏还有哦！"));
  // Empties the log of the login's events, so that the quick enter found below can only come from
  // the tap.
  events.take();
  tap("玩游戏");
  wait(0.5f);
  EXPECT_FALSE(top<NewUserAwardLayer>());
  EXPECT_THAT(events.take(), Contains("EVT_QUICK_ENTER"));
}

INSTANTIATE_TEST_SUITE_P(Screens, NewUserPanel, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
