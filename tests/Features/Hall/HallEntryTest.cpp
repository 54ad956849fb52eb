#include <gmock/gmock.h>

#include "Features/Hall/Rooms/RoomSelectPanel.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SceneEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

constexpr char NOT_LOGGED_IN[] = "您还没有登录，不能进入游戏";

using HallOffline = support::GameTest;

// Each question must be gone before the next entry is tapped, or its text would still be there to
// satisfy the following wait.
TEST_F(HallOffline, TheOnlineEntriesAskForALogin) {
  launchToHome();
  gallery("home_offline");
  for (const char* entry :
       {"home/btn_room_classic_new.png", "home/btn_room_bottom_new.png", "home/btn_oneset_blue.png"}) {
    tap(entry);
    until(NOT_LOGGED_IN);
    tap("暂时不");
    untilGone(NOT_LOGGED_IN);
  }
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
}

TEST_F(HallOffline, TheDropDownListLeadsOnlyToTheSinglePlayerRoom) {
  launchToHome();
  dispatchEvent(NTF_ROOM_SELECT_LAYER, PLAYERTYPE::Classic);
  until("单机场");
  for (const char* other : {"炒底场", "一副牌", "比赛场"}) EXPECT_TRUE(shows(other)) << other;
  // The list was opened for the classic rooms and does not offer them again.
  EXPECT_FALSE(shows("经典场"));
  // The private rooms depend on a setting, so the test compares with it and holds whether they are
  // shown or not.
  EXPECT_EQ(shows("私人场"), AppProtection::getInstance()->isShowPrivyGame());
  gallery("room_select_panel");

  tap("炒底场");
  until(NOT_LOGGED_IN);
  tap("暂时不");
  untilGone(NOT_LOGGED_IN);
  ASSERT_TRUE(shows("单机场")) << "the list stays open";

  // A touch beside the list closes it, and asks for nothing.
  tap(engine::Point{60, 60});
  until([this] { return all<RoomSelectPanel>().empty(); }, "the list to close");
  EXPECT_FALSE(shows(NOT_LOGGED_IN));
  // So does the Back key.
  dispatchEvent(NTF_ROOM_SELECT_LAYER, PLAYERTYPE::Classic);
  until("单机场");
  back();
  until([this] { return all<RoomSelectPanel>().empty(); }, "the list to close");
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);

  dispatchEvent(NTF_ROOM_SELECT_LAYER, PLAYERTYPE::Classic);
  tap("单机场");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the single-player room");
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Offline);
}

class HallOnline : public support::OnlineTest {
 protected:
  // Only watches events and leaves the launch to each test, which can then change the account
  // first.
  void SetUp() override {
    // The error's code is logged as the event's data, so a check reads "NTF_SHOW_TABLEERROR 3".
    events.watchData(NTF_SHOW_TABLEERROR, [](const ErrorNotice& error) { return error.code; });
    events.watch(NTF_GAME_MONEY_NOT_ENOUGH);
  }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }

  support::EventLog events;
};

TEST_F(HallOnline, TheRoomCardsShowTheirLimitsAndCounts) {
  launchLoggedIn();
  gallery("home_online");
  tap("home/btn_room_classic_new.png");
  until("1千-10万豆");
  for (const char* text : {"1286", "742", "1万-50万豆", "10万豆以上", "5千豆以上"}) EXPECT_TRUE(shows(text)) << text;
  gallery("room_levels_classic");
}

TEST_F(HallOnline, TheBannerFollowsARename) {
  launchLoggedIn();
  until(support::PLAYER.nick);
  // The model is changed before the event is sent, so that whoever hears it reads the new name.
  models().getUserModel()->updateMyNickName("柚子新名");
  dispatchEvent(NTF_MY_INFO_UPDATE);
  until("柚子新名");
  EXPECT_FALSE(shows(support::PLAYER.nick));
}

TEST_F(HallOnline, AnEntryRefusedForItsMoneyIsHandled) {
  // Ten beans are far below 1000, the lowest limit on the classic cards.
  account.setBeans(10);
  launchLoggedIn();
  tap("home/btn_room_classic_new.png");
  until("home/btn_quick_enter_new.png");
  // Throws away what the login and the way here have logged, so the check below sees the refusal
  // alone.
  events.take();
  tap("home/btn_quick_enter_new.png");
  until([this] { return !webServer.calls("/quickenterroom").empty() && !waits(); }, "the refusal");
  // A second of quiet after the refusal, so that an event sent twice would be caught by the exact
  // list.
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_GAME_MONEY_NOT_ENOUGH"));
  EXPECT_TRUE(models().getRemoteModel()->getTipInEnterRoom());

  // Too rich for the beginners' room: the table's error, which leads to a higher room.
  account.setBeans(5'000'000);
  // Five million beans exceed both upper limits on the classic cards, 100,000 and 500,000.
  dispatchEvent(EVT_COMMON_ENTER, support::room::Classic);
  until([this] { return !webServer.calls("/enterroom").empty() && !waits(); }, "the refusal");
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_TABLEERROR 3"));
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Room);
  until("您的豆太多了，请去更高的场次");
  gallery("room_entry_too_rich");
  tap("高场次>>");
  // The first of the two calls was the quick start refused above, so the second must come from
  // this button.
  until([this] { return webServer.calls("/quickenterroom").size() == 2; }, "an entry into a higher room");
}

TEST_F(HallOnline, TheTasksButtonLeavesTheHallFreeOnceTheTasksHaveBeenShown) {
  launchLoggedIn();
  tap("button/btn_more_function.png");
  until("button/btn_task.png");
  wait(1);
  tap("button/btn_task.png");
  until("每日任务");
  EXPECT_FALSE(waits());
  back();
  untilGone("每日任务");
  // The tap only leads to the room cards if neither the task window nor an overlay still covers
  // the hall.
  tap("home/btn_room_classic_new.png");
  until("1千-10万豆");
}

}  // namespace
