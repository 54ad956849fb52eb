// A daily task done at an online table by taps: its tip drops in, and it is claimed from the table's menu.
#include "Features/Rewards/Tasks/TaskItem.h"
#include "Features/Rewards/Tasks/TaskLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/UserModel.h"
#include "UI/Buttons/LabelButton.h"

namespace {

using TasksJourney = OnlineJourney;

TEST_F(TasksJourney, AHandPlayedFinishesATaskWhichIsClaimedAtTheTable) {
  // Four of the five hands of 小试身手 are played already.
  account.change([](support::Person& player) { player.losses += 2; });
  sitDown(CLASSIC);
  tap("准 备");
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  wait(1);
  until("恭喜您！完成小试身手任务，快去任务中心领取奖励吧！");
  gallery("table_task_tip");

  until("继 续");
  tap("继 续");
  until([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the next deal");
  tap("button/btn_more_btn.png");
  tapWhenThere("button/btn_game_task.png");
  until([this] { return top<TaskLayer>() != nullptr; }, "the task dialog");
  wait(0.5);
  gallery("table_tasks");
  TaskItem *done = nullptr, *toDo = nullptr;
  for (TaskItem* row : top<TaskLayer>()->rows()) {
    if (row->task().title == "小试身手") done = row;
    if (row->task().title == "旗开得胜") toDo = row;
  }
  ASSERT_TRUE(done && toDo);
  EXPECT_EQ(toDo->button()->getButtonLabel()->text(), "去做任务");
  EXPECT_FALSE(toDo->button()->isEnabled()) << "a hand under way cannot be left";
  const std::int64_t before = models().getUserModel()->getMyDisplayedInfo().money;
  tap(done->button());
  until("获得500豆");
  EXPECT_EQ(models().getUserModel()->getMyDisplayedInfo().money, before + 500);
  for (TaskItem* row : top<TaskLayer>()->rows()) EXPECT_NE(row->task().title, "小试身手");
}

}  // namespace
