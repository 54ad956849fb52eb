/*
 * Opens the table's dialogs through window names or events, answers them by the caption on a
 * button, and checks both the request that goes out and the number of dialogs left. The first
 * fixture works through the shared AppView and the registered mediators; the second shows the
 * leave prompt directly, without them. No game reacts to the requests here, so what is checked is
 * what the dialogs send.
 */
#include "Core/Registry.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/OfflineModel.h"
#include "Models/OnlineParams.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "Support/TableModes.h"
#include "Table/Widgets/ClothTest.h"
#include "Table/Widgets/Dialogs/ExitGameTipLayer.h"
#include "Table/Widgets/Dialogs/Install.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A point near the corner, beside the dialogs, for touches that should miss them.
constexpr engine::Point OUTSIDE{20, 20};

class TableDialogs : public ClothTest {
 protected:
  // AppView is reached through a shared instance, so it is bound to this test's scene first, and
  // the mediators registered here are removed again in the destructor. Otherwise they would carry
  // over into the next test.
  TableDialogs() {
    AppView::getInstance()->initialize(scene);
    installTableDialogs(registry());
    for (const char* name : {EXIT_GAME_WINDOW, ESCAPE_FIRST_WINDOW, ESCAPE_SECOND_WINDOW, KICK_WINDOW,
                             "GameErrorMediator", "TableErrorMediator"})
      AppView::getInstance()->registerMediator(name);
  }
  ~TableDialogs() override { AppView::getInstance()->removeAllMediators(); }

  std::size_t dialogs() const { return all<BaseDialog>().size(); }
  // Waits 0.4 s for the dialog that has just opened before tapping. A test that taps without this
  // helper has to allow for that itself.
  void answer(std::string_view button) {
    wait(0.4);
    tap(button);
  }
};

TEST_F(TableDialogs, LeavingIsWordedAndCarriedOutByTheKindOfRoom) {
  events.watch(EVT_EXIT_GAME_OFFLINE, EVT_EXIT_NEWUSER_GAME, EVT_LEAVE_GAME);
  const std::tuple<ROOMTYPE, const char*, const char*> rooms[] = {
      {ROOMTYPE::Offline, "离开游戏将结束本局", "EVT_EXIT_GAME_OFFLINE"},
      {ROOMTYPE::NewUserGuide, "确认离开吗？", "EVT_EXIT_NEWUSER_GAME"},
      {ROOMTYPE::Privy, "再等一会儿游戏就开始了", "EVT_LEAVE_GAME"}};
  for (const auto& [room, question, request] : rooms) {
    models().setRoomType(room);
    // Room type and table mode are changed together so that both describe the same room.
    models().setTableMode(support::tableModeOf(room));
    openWindow(EXIT_GAME_WINDOW);
    // Back closes the question without sending anything, which is why one request is expected for
    // two openings.
    back();
    EXPECT_EQ(dialogs(), 0u);
    openWindow(EXIT_GAME_WINDOW);
    until(question, 1);
    answer("确定");
    EXPECT_THAT(events.take(), ElementsAre(request));
    EXPECT_EQ(dialogs(), 0u);
  }
  EXPECT_NE(models().getOfflineModel()->getExitTimeStamp(), 0);
}

TEST_F(TableDialogs, AnEscapeTakesTwoConfirmations) {
  events.watch(EVT_ESCAPE);
  openWindow(ESCAPE_FIRST_WINDOW);
  wait(0.4);
  gallery("dialog_escape");
  tap("逃跑");
  // The second question takes the place of the first, so the count stays at one. A touch outside
  // then drops the whole escape.
  EXPECT_EQ(dialogs(), 1u);
  tap(OUTSIDE);
  EXPECT_EQ(dialogs(), 0u);
  EXPECT_THAT(events.take(), IsEmpty());

  openWindow(ESCAPE_FIRST_WINDOW);
  answer("逃跑");
  answer("确认逃跑");
  EXPECT_EQ(dialogs(), 0u);
  EXPECT_THAT(events.take(), ElementsAre("EVT_ESCAPE"));
}

TEST_F(TableDialogs, AKickNoticeSellsItsMembershipAndAnUnknownOneOnlyCloses) {
  events.watchData(NTF_SHOW_BUY_VIP, [](const PropOffer& order) { return order.propId; });
  // Notices 1, 4 and 5 lead to an offer, and their prop ids are recorded in that order. Notice 6
  // and the ids -1 and 100000 get a plain confirm button that records nothing.
  const std::pair<int, const char*> notices[] = {{1, "买年会员开踢"}, {4, "购买会员"}, {5, "买年会员"},
                                                 {6, "确定"},         {-1, "确定"},    {100000, "确定"}};
  for (const auto& [id, button] : notices) {
    dispatchEvent(EVT_SHOW_KICK_DIALOG, {"对方是会员，您踢不动", id});
    wait(0.4);
    if (id == 1) gallery("dialog_kick");
    // The touch outside must leave the notice open, as its button is tapped right afterwards.
    tap(OUTSIDE);
    tap(button);
    EXPECT_EQ(dialogs(), 0u) << id;
  }
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BUY_VIP 3002", "NTF_SHOW_BUY_VIP 3001", "NTF_SHOW_BUY_VIP 3002"));
}

TEST_F(TableDialogs, ATableErrorReplacesTheLastAndOffersItsRemedy) {
  events.watch(EVT_QUICK_ENTER, NTF_GAME_MONEY_NOT_ENOUGH);
  // The first pair is written with its type so that the type of the whole list can be deduced from
  // it.
  for (const auto& [code, button] : {std::pair{3, "高场次>>"}, {1315, "去购买"}, {77, "确定"}}) {
    // Two errors arrive in a row; one dialog may remain, and it must carry the button of the
    // second. Code 77 has no remedy, so its answer records no event.
    dispatchEvent(NTF_SHOW_TABLEERROR, {2, "旧的"});
    dispatchEvent(NTF_SHOW_TABLEERROR, {code, "不能入座"});
    EXPECT_EQ(dialogs(), 1u);
    answer(button);
    EXPECT_EQ(dialogs(), 0u);
  }
  EXPECT_THAT(events.take(), ElementsAre("EVT_QUICK_ENTER", "NTF_GAME_MONEY_NOT_ENOUGH"));
}

TEST_F(TableDialogs, ASecondGameErrorLeavesNoDialogThatNobodyCanClose) {
  events.watch(EVT_GAME_BUG_CONFIRMED);
  models().setSceneType(SCENE_TYPE::Room);
  dispatchEvent(NTF_GAME_BUG, {"离开游戏", 1, 3});
  answer("确定");
  EXPECT_EQ(dialogs(), 0u);

  models().setSceneType(SCENE_TYPE::Game);
  dispatchEvent(NTF_GAME_BUG, {"逃跑", 1, 3});
  dispatchEvent(NTF_GAME_BUG, {"游戏准备", 2, 12});
  until("[游戏准备:512]", 1);
  tap(OUTSIDE);
  back();
  // The record spans both scenes: three errors were reported, and one confirmation is expected in
  // all.
  EXPECT_THAT(events.take(), ElementsAre("EVT_GAME_BUG_CONFIRMED"));
  EXPECT_EQ(dialogs(), 1u);
  // Removing the mediator must take the last dialog with it. A dialog left over from the first of
  // the two errors would still be counted here.
  AppView::getInstance()->removeMediator("GameErrorMediator");
  EXPECT_EQ(dialogs(), 0u);
}

class LeavePrompt : public ClothTest {
 protected:
  LeavePrompt() { events.watch(EVT_LEAVE_GAME, EVT_ENTER_ATTACHEDH5, NTF_REMOVE_EXITGAME_TIP); }

  // The tests change the models first and then call this, as each check needs a newly built
  // prompt. The old one is removed so that its texts cannot satisfy the next check.
  void open() {
    if (auto* old = top<ExitGameTipLayer>()) old->remove();
    show<ExitGameTipLayer>();
    wait(0.4);
  }
};

TEST_F(LeavePrompt, ItsReasonToStayIsATimerElseATaskElseTheSlogan) {
  UserModel* users = models().getUserModel();
  users->setMyUserId(7);
  users->updateGameInfo({.userid = 7, .score = -12, .money = 36'500});
  open();
  EXPECT_TRUE(shows("升级玩的好") && shows("+0") && shows("-12"));

  // A finished task, one of one. It stands first in the list below, yet the unfinished one is
  // named with its progress of 1/3; alone, it is offered with its reward.
  const TaskList done{.desc = "玩一局", .total = 1, .num = 1, .rewardlist = {{PropId::Amulet, 1}}};
  models().getTaskModel()->setTaskList({done, {.desc = "赢三局", .total = 3, .num = 1}});
  open();
  EXPECT_TRUE(shows("赢三局可得当前进度1/3") && shows("task/icon_task_smile.png"));
  models().getTaskModel()->setTaskList({done});
  open();
  gallery("dialog_leave_task");
  EXPECT_TRUE(shows("玩一局可得护身符X1"));

  // With equal time left the double score card is named. Once the amulet is down to 600 against
  // 5000, the amulet takes its place, and both go ahead of the task.
  for (int prop : {PropId::Amulet, PropId::DoubleScore}) models().getPropsModel()->syncPropTimeLeft(prop, 5000);
  open();
  gallery("dialog_leave_timer");
  EXPECT_TRUE(shows("的双倍积分卡在计时"));
  models().getPropsModel()->syncPropTimeLeft(PropId::Amulet, 600);
  open();
  EXPECT_TRUE(shows("的护身符在计时"));
}

TEST_F(LeavePrompt, OnlyOneButtonLeaves) {
  open();
  tap("继续奋战");
  tap(OUTSIDE);
  back();
  // Button, outside touch and back each ask for removal, but this drag from inside to outside does
  // not: four gestures, three events. The prompt is still in the scene afterwards, so the leave
  // button can be tapped.
  drag({640, 400}, OUTSIDE);
  EXPECT_EQ(events.take(), std::vector<std::string>(3, "NTF_REMOVE_EXITGAME_TIP"));
  tap("狠心离开");
  EXPECT_THAT(events.take(), ElementsAre("EVT_LEAVE_GAME"));
}

TEST_F(LeavePrompt, ASeasonedPlayerIsOfferedTheSideGames) {
  onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
  models().getUserModel()->setMyCardAge(9);
  // One entry in each of the two lists gives the two buttons counted below. The tap must also have
  // made "fish" the current game.
  models().getAttachedGameModel()->setAttachedGameConfig({{.id = 1}});
  models().getAttachedGameModel()->setAttachedH5Config({{.id = "fish"}});
  open();
  gallery("dialog_leave_games");
  EXPECT_EQ(countShown("button/btn_attached_game.png"), 2);
  tap("button/btn_attached_game.png");
  EXPECT_EQ(models().getAttachedGameModel()->getCurAttachedH5Data().h5Id, "fish");
  EXPECT_THAT(events.take(), ElementsAre("EVT_ENTER_ATTACHEDH5", "NTF_REMOVE_EXITGAME_TIP"));
}

}  // namespace
