/*
 * Checks the task dialog, the claims made from its rows and the banners that announce finished
 * tasks. Progress is changed on the test server's account, and the client learns of it when it
 * next fetches the task list. A claim then sends a request, and its reply pays the reward, removes
 * the row and updates the red dot. Banners come through a queue that shows one notice at a time,
 * so their tests depend on the time each one stays. The tests compare the rows, the models, the
 * account and the number of requests sent.
 */
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Features/Rewards/Tasks/TaskCompleteMediator.h"
#include "Features/Rewards/Tasks/TaskItem.h"
#include "Features/Rewards/Tasks/TaskLayer.h"
#include "Features/Rewards/Tasks/TaskOpenVipMediator.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

// Used to find the row, whose title must match exactly.
constexpr char WON_THREE[] = "旗开得胜";
constexpr int WON_THREE_ID = 2, WON_THREE_BEANS = 800;

class Tasks : public support::OnlineTest {
 protected:
  // Watching starts before the test's body, so red dot events of the login are logged too. Tests
  // that compare the list have to empty it first.
  void SetUp() override {
    events.watchData(NTF_UPDATE_NAVIGATE_MODULE_REDDOT,
                     [](const CellRedDot& dot) { return fmt::format("{} {}", static_cast<int>(dot.type), dot.shown); });
  }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  /// Hands won at the game server since the login.
  void winHands(int count) {
    // Changes the account only. The client still shows the old progress until it fetches the list
    // again.
    account.change([count](support::Person& player) { player.wins += count; });
  }
  // Does not wait for the dialog, so it also serves the test in which the list fails and no dialog
  // may open.
  void tapTasks() {
    tap("button/btn_more_function.png");
    until("button/btn_task.png");
    wait(1);
    tap("button/btn_task.png");
  }
  void openFromHall() {
    tapTasks();
    until([this] { return top<TaskLayer>() != nullptr; }, "the task dialog");
    wait(0.5);
  }
  // Searches the rows now in the dialog, which must be open, and gives null when none has the
  // title. Tests call it anew after a claim, since the claimed row is gone by then.
  TaskItem* row(std::string_view title) const {
    for (TaskItem* item : top<TaskLayer>()->rows())
      if (item->task().title == title) return item;
    return nullptr;
  }
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }

  support::EventLog events;
};

TEST_F(Tasks, AClaimFromTheHallPaysTheReplysBeansDropsTheRowAndClearsTheDot) {
  launchLoggedIn();
  // The count starts at 1, so two more wins reach 3.
  winHands(2);  // 旗开得胜 reaches 3 of 3
  openFromHall();
  EXPECT_EQ(top<TaskLayer>()->tab(), TaskLayer::Daily) << "a reached daily task chooses the daily tab";
  until("恭喜您！完成旗开得胜任务，快去任务中心领取奖励吧！");
  EXPECT_FALSE(waits());
  gallery("tasks_daily_reached");
  ASSERT_TRUE(row(WON_THREE));
  EXPECT_EQ(row(WON_THREE)->button()->getButtonLabel()->text(), "领 取");
  EXPECT_EQ(row("小试身手")->button()->getButtonLabel()->text(), "去做任务");
  EXPECT_EQ(row("对局宝箱")->button()->getButtonLabel()->text(), "查看奖励");
  EXPECT_TRUE(models().getTaskModel()->hasGetRewardTask(models().getTaskModel()->getTaskList()));

  const std::int64_t before = beans();
  // Discards the dot events of the login and the opening, leaving only the one that the claim
  // causes.
  events.take();
  tap(row(WON_THREE)->button());
  tap(row(WON_THREE)->button());  // the row is gone before a second claim could be asked for
  until("获得800豆");
  EXPECT_EQ(beans(), before + WON_THREE_BEANS);
  EXPECT_FALSE(row(WON_THREE));
  // Two taps, one request: the claim was asked for once.
  EXPECT_EQ(webServer.calls("/task/reward").size(), 1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_UPDATE_NAVIGATE_MODULE_REDDOT 4 false"));
  EXPECT_FALSE(waits());

  // The server does not pay twice, and says why.
  dispatchEvent(EVT_GET_TASK_AWARD, {6, WON_THREE_ID});
  until("任务还没有完成");
  EXPECT_EQ(beans(), before + WON_THREE_BEANS);
  EXPECT_FALSE(waits());
}

// 日进斗金 pays beans, horns and growth points, twice over for a member: the banner names them all, and they arrive.
TEST_F(Tasks, AMembersClaimPaysTwiceWhatTheRowNamesIntoThePurseTheBagAndTheMembership) {
  account.change([](support::Person& player) {
    player.membership = {.type = 2, .level = 1, .growth = 10, .end = "2024-07-03 12:00:00"};
    // The count starts at 2400, and 2400 + 7600 is exactly the 10000 needed.
    player.beansWon += 7'600;  // 日进斗金 reaches 10000 of 10000
  });
  launchLoggedIn();
  openFromHall();
  ASSERT_TRUE(row("日进斗金"));
  EXPECT_TRUE(shows("会员可双倍领取每日任务奖励！"));
  const std::int64_t before = beans();
  const int horns = models().getPropsModel()->getPropNum(PropId::Horn);
  // A copy of the account before the claim, so the later comparison measures what the claim added.
  support::Person then = account.player();
  tap(row("日进斗金")->button());
  // Each part is twice the row's own reward: 1000 beans give 2000, 2 horns give 4, and 30 growth
  // points give 60.
  until("获得2000豆、喇叭x4、60成长值");
  wait(0.6);
  gallery("tasks_member_claim");
  EXPECT_EQ(beans(), before + 2000);
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::Horn), horns + 4);
  EXPECT_EQ(account.player().hold(PropId::Horn).num, then.hold(PropId::Horn).num + 4);
  EXPECT_EQ(account.player().membership.growth, then.membership.growth + 60);
  EXPECT_FALSE(row("日进斗金"));
}

TEST_F(Tasks, OnlyTheListAskedForToBeSeenOpensTheDialogAndAFailedOneEndsTheWish) {
  launchLoggedIn();
  // The server answers, but with an error code and a reason instead of a list. The empty reply
  // further down is the other way to fail.
  webServer.amend("/task/info", engine::Value{{"code", 5}, {"reason", "任务系统维护中"}});
  tapTasks();
  wait(2);
  EXPECT_FALSE(top<TaskLayer>());
  EXPECT_FALSE(waits());
  webServer.behave();
  // The number of requests so far, so the wait below can tell that a new one has arrived.
  const std::size_t asked = webServer.calls("/task/info").size();
  // False fetches the list without a wish to see it. If the wish of the failed tap were still
  // standing, this list would open the dialog.
  dispatchEvent(EVT_GET_TASK_LIST, false);  // as after a hand
  until([&] { return webServer.calls("/task/info").size() > asked; }, "the next list");
  wait(1);
  EXPECT_FALSE(top<TaskLayer>()) << "the wish ended with the failed list";
  webServer.misbehave(support::WebFault::Empty, "/task/info");
  dispatchEvent(EVT_GET_TASK_LIST, true);
  wait(2);
  EXPECT_FALSE(top<TaskLayer>());
  EXPECT_FALSE(waits());
}

// A hostile hall makes up its tasks anew at every refresh: the tip statuses stay bounded, and the task that every list
// holds is tipped once.
TEST_F(Tasks, AHallOfFreshTaskIdsAtEveryRefreshKeepsTheTipsOfTheListedOnes) {
  launchLoggedIn();
  support::EventLog tips;
  tips.watchData(NTF_TASK_FINISH, [](const TableNotice& notice) { return notice.message; });
  // Builds a task that is already reached, at 1 of 1, so that it is due for a tip as soon as it is
  // listed.
  const auto task = [](int id, const char* title) {
    return engine::Value{{"id", id},    {"type", 9},  {"title", title}, {"desc", ""},
                         {"status", 0}, {"total", 1}, {"num", 1},       {"rewardlist", engine::ValueList{}}};
  };
  constexpr int FRESH = 150, REFRESHES = 8;
  for (int refresh = 0; refresh < REFRESHES; ++refresh) {
    engine::ValueList tasks{task(99, "常驻任务")};
    // The ids never repeat: they run from 1000 in the first refresh to 2199 in the last, and so
    // stay clear of 99.
    for (int i = 0; i < FRESH; ++i) tasks.push_back(task(1'000 + refresh * FRESH + i, "新任务"));
    webServer.amend("/task/info", engine::Value{{"tasks", tasks}, {"viptasks", engine::ValueList{}}});
    const std::size_t asked = webServer.calls("/task/info").size();
    dispatchEvent(EVT_GET_TASK_LIST, false);
    until([&] { return webServer.calls("/task/info").size() > asked; }, "the next list");
    wait(0.5);
    // Confirms that the model holds this refresh's list before its size is judged. In refresh 3,
    // for example, the first new id is 1450.
    ASSERT_EQ(models().getTaskModel()->getTaskInfoById(1'000 + refresh * FRESH).id, 1'000 + refresh * FRESH);
    // The listed tasks number FRESH + 1, or 151, and at most MOST_TIP_STATUSES older ones may be
    // kept beside them. Keeping them all would reach 1201 after eight refreshes.
    EXPECT_LE(models().getTaskModel()->getTaskStatusList().size(), TaskModel::MOST_TIP_STATUSES + FRESH + 1);
  }
  EXPECT_EQ(models().getTaskModel()->getTaskStatus(99), TASKTIPSTATUS::Shown);
  // Counted over all eight refreshes. Losing the status of task 99 between two of them would tip
  // it again.
  EXPECT_EQ(std::ranges::count(tips.take(), "NTF_TASK_FINISH 恭喜您！完成常驻任务任务，快去任务中心领取奖励吧！"), 1);
}

TEST_F(Tasks, AMemberRowWithoutMembershipAsksToBecomeAMember) {
  launchLoggedIn();
  openFromHall();
  tap("会员任务");
  wait(0.5);
  EXPECT_EQ(top<TaskLayer>()->tab(), TaskLayer::Member);
  ASSERT_TRUE(row("会员宝箱")) << "a year members' chest is a year members' task";
  EXPECT_EQ(row("会员宝箱")->button()->getButtonLabel()->text(), "成为年会员");
  gallery("tasks_member_rows");
  tap(row("会员对局")->button());
  until("成为会员");
  gallery("tasks_member_prompt");
  EXPECT_TRUE(top<TaskLayer>()) << "the dialog stays";
  // The Back key closes the prompt alone, as it lies over the dialog.
  back();
  untilGone("成为会员");
  EXPECT_TRUE(webServer.calls("/task/reward").empty());
}

// The year members' chest is reached, and a month member may press its button: the server refuses and says why.
TEST_F(Tasks, AMonthMembersClaimOfAYearMembersTaskShowsWhyItIsRefused) {
  account.change([](support::Person& player) {
    player.membership = {.type = 2, .level = 1, .growth = 10, .end = "2024-07-03 12:00:00"};
    // The count starts at 1, and seven more hands make the 8 needed. Being reached is what gives
    // the row its claim button.
    player.countHands(support::room::Classic, 7, 0);  // 会员宝箱 reaches 8 of 8
  });
  launchLoggedIn();
  openFromHall();
  tap("会员任务");
  wait(0.5);
  ASSERT_TRUE(row("会员宝箱"));
  EXPECT_EQ(row("会员宝箱")->button()->getButtonLabel()->text(), "领 取");
  const int chests = models().getPropsModel()->getPropNum(PropId::VipChest);
  tap(row("会员宝箱")->button());
  until("年会员专属任务，成为年会员即可领取");
  gallery("tasks_year_task_refused");
  // The request did go out, so the refusal comes from the server. No chest may be opened or added
  // after it.
  EXPECT_EQ(webServer.calls("/task/reward").size(), 1);
  EXPECT_TRUE(webServer.calls("/open/chest").empty());
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::VipChest), chests);
  EXPECT_EQ(account.player().hold(PropId::VipChest).num, 0);
  EXPECT_FALSE(waits());
  EXPECT_TRUE(top<TaskLayer>()) << "the dialog stays";
}

TEST_F(Tasks, ARowsPlusButtonShowsItsOwnRewardsAndASecondPressHidesThem) {
  launchLoggedIn();
  openFromHall();
  // The pointer can be kept through the taps, because nothing here claims a reward and removes the
  // row.
  TaskItem* gold = row("日进斗金");
  ASSERT_TRUE(gold && gold->plusButton());
  EXPECT_FALSE(row("小试身手")->plusButton()) << "one reward needs no bubble";
  tap(gold->plusButton());
  wait(0.3);
  EXPECT_TRUE(shows("+2喇叭") && shows("+30成长值")) << describe();
  EXPECT_FALSE(shows("+1000")) << "beans are on the row already";
  gallery("tasks_reward_bubble");
  // The sights come in drawing order, so whatever follows the bubble is drawn above it.
  const std::vector<support::Sight> sights = list();
  const auto bubble = std::ranges::find(sights, "bg/bg_tip_white.png", &support::Sight::name);
  ASSERT_NE(bubble, sights.end());
  // Nodes with the bubble's own parent belong with it and may overlap it. Any other node drawn
  // later must keep clear of its box.
  for (auto later = bubble + 1; later != sights.end(); ++later)
    EXPECT_FALSE(later->node->parent() != bubble->node->parent() && later->box.intersects(bubble->box))
        << later->name << " is drawn over the reward bubble";
  tap(gold->plusButton());
  wait(0.3);
  EXPECT_FALSE(shows("+2喇叭"));
  // The third press shows the bubble again, and the wait then outlasts the time it stays.
  tap(gold->plusButton());
  wait(3.5);
  EXPECT_FALSE(shows("+2喇叭")) << "it goes by itself";
}

// The width comes from a static function, so no login or client is needed.
TEST(TaskRows, TheFillFollowsTheShownProgress) {
  struct Case {
    int num, total;
    float width;
  };
  // A full bar is 200 wide and 5 of 10 fills 100, but 1 of 10 gives 41 rather than 20, so small
  // progress is drawn wider than its share. Progress past the total stays at 200, and a total of
  // zero gives an empty bar.
  for (const auto [num, total, width] :
       {Case{0, 10, 0}, {1, 10, 41}, {5, 10, 100}, {10, 10, 200}, {12, 10, 200}, {3, 0, 0}}) {
    EXPECT_FLOAT_EQ(TaskItem::fillWidth(num, total), width) << num << "/" << total;
  }
}

class Banners : public support::OnlineTest {};

TEST_F(Banners, NoticesFollowOneAnotherAndAWideOneWidensTheBox) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  const std::string wide(40 * 3, 'W');
  // All three notices are sent before the first is shown, so the second and third have to wait
  // their turn.
  for (const char* message : {"第一条", "第二条"}) dispatchEvent(NTF_TASK_FINISH, {message, 2, ""});
  dispatchEvent(NTF_TASK_FINISH, {"这是一条很长很长很长很长很长很长很长很长很长很长很长的通知", 2, ""});
  wait(0.7);
  gallery("task_banner");
  EXPECT_TRUE(shows("第一条"));
  EXPECT_FALSE(shows("第二条"));
  // Long enough for one notice to leave and the next to come down, but not for two. Each further
  // wait of this length moves the queue on by one.
  wait(3.5);
  EXPECT_TRUE(shows("第二条"));
  wait(3.5);
  // Gives null when no mediator has that name or it is of another type, which the assertion below
  // catches.
  auto* mediator = dynamic_cast<TaskCompleteMediator*>(AppView::getInstance()->getMediator("TaskCompleteMediator"));
  ASSERT_TRUE(mediator && mediator->view() && mediator->view()->banner());
  EXPECT_GT(mediator->view()->banner()->width(), TaskCompleteLayer::BOX_WIDTH);
  wait(3.5);
  EXPECT_EQ(mediator->waiting(), 0u);
}

TEST_F(Banners, AFloodOfNoticesKeepsTheShownOneAndTheLatestWaiting) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  auto* mediator = dynamic_cast<TaskCompleteMediator*>(AppView::getInstance()->getMediator("TaskCompleteMediator"));
  ASSERT_TRUE(mediator);
  constexpr int FLOOD = 20'000;
  for (int i = 0; i < FLOOD; ++i) dispatchEvent(NTF_TASK_FINISH, {fmt::format("任务{}", i), 2, ""});
  // The shown notice still counts as waiting, hence the one above the limit.
  EXPECT_EQ(mediator->waiting(), TaskCompleteMediator::MOST_WAITING + 1);
  wait(0.7);
  EXPECT_TRUE(shows("任务0"));
  wait(3.5);
  // The shown notice survives the flood and the oldest waiting ones are dropped. With a limit of
  // 10, for example, 19990 to 19999 would be kept, and 19990 would come next.
  EXPECT_TRUE(shows(fmt::format("任务{}", FLOOD - TaskCompleteMediator::MOST_WAITING)));
}

// A reward's count keeps clear of the row's button whatever the server counts: an ordinary one is drawn as it is, a
// long one is squeezed across, still whole.
TEST_F(Tasks, ARewardsCountKeepsClearOfTheButton) {
  launchLoggedIn();
  for (const auto& [count, squeezed] : {std::pair{800, false}, {2'147'483'647, true}}) {
    TaskList task{.total = 3, .title = "赢三局", .rewardlist = {{.propid = PropId::Beans, .propnum = count}}};
    // The row is built alone, outside a dialog, with callbacks that do nothing, since only its
    // layout is measured.
    const RefPtr<TaskItem> row = create<TaskItem>(
        task, false, nullptr, [](const TaskPress&) {}, [](TaskItem*) {});
    engine::Label* shown = nullptr;
    // The count's label is found by its text, such as "x800", among the row's direct children.
    for (engine::Node* child : row->children())
      if (auto* label = dynamic_cast<engine::Label*>(child); label && label->text() == fmt::format("x{}", count))
        shown = label;
    ASSERT_TRUE(shown) << count;
    EXPECT_EQ(shown->scaleX() < 1, squeezed) << count;
    // At least five units must stay free between the count and the button's left edge.
    EXPECT_LE(shown->box().right(), row->button()->box().x - 5) << count;
  }
}

}  // namespace
