// The task banner that drops in while the task dialog is open, at each screen size: it leaves the dialog's title
// readable, and its own line stays on the screen.
#include "Core/View/WindowUtil.h"
#include "Features/Rewards/Tasks/TaskCompleteLayer.h"
#include "Features/Rewards/Tasks/TaskLayer.h"
#include "Platform/Engine/Text/Label.h"
#include "Support/Harness/GameTest.h"
#include "Support/Servers/OnlineTest.h"

namespace {

constexpr char DONE[] = "恭喜您！完成旗开得胜任务，快去任务中心领取奖励吧！";

class TaskBannerLook : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {};

TEST_P(TaskBannerLook, TheBannerLeavesTheTaskDialogsTitleClear) {
  launchLoggedIn({.size = GetParam()});
  account.change([](support::Person& player) { player.wins += 2; });  // 旗开得胜 reaches 3 of 3
  tap("button/btn_more_function.png");
  until("button/btn_task.png");
  wait(1);
  tap("button/btn_task.png");
  until([this] { return top<TaskLayer>() != nullptr; }, "the task dialog");
  until(DONE);
  wait(0.8f);  // the banner is down, the dialog has sprung in
  gallery("tasks_banner_over_dialog");
  TaskCompleteLayer* layer = top<TaskCompleteLayer>();
  ASSERT_TRUE(layer && layer->banner());
  // The title's letters fill the middle of its line, a font size high.
  const engine::Label* title = top<TaskLayer>()->titleLabel();
  const engine::Rect banner = layer->banner()->worldBox(), line = title->worldBox();
  const float letters = line.center().y + title->fontSize() / 2 * line.height / title->height();
  EXPECT_GE(banner.y + 0.5f, letters) << "the banner over the title";
  const engine::Rect said = find(DONE)->box;
  EXPECT_TRUE(said.y >= 0 && said.center().y + 12 * fitScale() <= device().height) << "the banner's line is whole";
}

INSTANTIATE_TEST_SUITE_P(Screens, TaskBannerLook, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
