/*
 * Builds one row of the task list: title, first reward, progress bar and a button. The row's kind
 * is settled first from the task's type and the player's year membership, and it decides the
 * button's text and action. A press hands the owner a TaskPress, and the owner carries the action
 * out; the row itself changes no task. The plus and the action button both sit in a scroll-aware
 * menu above the background.
 */
#include "Features/Rewards/Tasks/TaskItem.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Lists/ScrollViewMenu.h"

using namespace engine;

namespace {

constexpr Color INK{144, 83, 18};
constexpr float BAR_WIDTH = 200, BAR_HEIGHT = 21, LEAST_FILL = 41;
/// How far the reward's count keeps from the row's button.
constexpr float GAP = 8;
constexpr char NO_ICON[] = "props/icon_prop_unkown.png";  // not in the package

namespace Kind {
// The row's own kinds, not task types: type 15, for example, becomes QuickStart, which is 5 here.
constexpr int Plain = 0, Chest = 1, Recharge = 3, YearMember = 4, QuickStart = 5, Match = 7, QuickEnter = 8;
}

std::string rewardIcon(const TaskList& task) {
  if (task.rewardlist.empty()) return "props/icon_money_1.png";
  const std::string file = config::getPropIconFile(task.rewardlist.front().propid);
  // The table's placeholder names a picture that cannot be loaded, so the beans icon stands in, as
  // it does for a task without rewards.
  return file == NO_ICON ? "props/icon_money_1.png" : file;
}

}  // namespace

int TaskItem::rowKind(const TaskList& task) {
  // Tested before the type: without year membership such a task becomes a YearMember row whatever
  // its type, so its button can offer the membership.
  if (models().getTaskModel()->isYearVIPTask(task.id) && models().getVIPModel()->getYearVIPStatus() != 1) {
    return Kind::YearMember;
  }
  switch (task.type) {
    case TaskType::Chest:
    case TaskType::VipChest:
      return Kind::Chest;
    case 12:
      return Kind::Recharge;
    case 15:
      return Kind::QuickStart;
    case 22:
      return Kind::Match;
    case 25:
      return Kind::QuickEnter;
    default:
      return Kind::Plain;
  }
}

float TaskItem::fillWidth(int num, int total) {
  // Capped at the target: 120 of 100 fills the full 200, 50 of 100 fills 100, and 10 of 100 is
  // raised to 41. Nothing done, or a target of zero, gives 0, which also keeps the division from a
  // zero total.
  const int shown = std::min(num, total);
  if (shown <= 0 || total <= 0) return 0;
  const float ratio = static_cast<float>(shown) / static_cast<float>(total);
  return ratio <= 0.18f ? LEAST_FILL : BAR_WIDTH * std::min(ratio, 1.f);
}

TaskItem::TaskItem(const TaskList& task, bool member, Node* window, Handler onPress,
                   std::function<void(TaskItem*)> onPlus)
    : task_(task), member_(member), kind_(rowKind(task)) {
  setSize(SIZE);
  place(nineSlice("task/bg_task_item.png", SIZE, {36, 0, 1, 98})).anchor(Anchor::BottomLeft).in(this);
  items_ = place(create<ScrollViewMenu>(window)).z(1).in(this);
  auto* title = place(label(task.title, 26, INK)).anchor(Anchor::Left).at(29, SIZE.height / 2 + 18).in(this);
  // The row shows the icon and count of the first reward only; with two or more, the plus hands
  // this row to the owner's callback.
  if (task.rewardlist.size() >= 2) {
    auto plus = create<TintButton>(
        sprite("common/icon_add_yellow_task.png"),
        [this, onPlus = std::move(onPlus)] {
          playClick();
          onPlus(this);
        },
        Size{30, 30});
    plus_ = place(plus).at(title->position().x + title->width() + 27, title->position().y).in(items_);
  }
  auto* icon = place(sprite(rewardIcon(task))).scale(0.7f).at(330, SIZE.height / 2).in(this);
  if (kind_ == Kind::Chest && models().getTaskModel()->judgeChestCanGet(task.type, member) == ChestState::Claimable) {
    EffectUtil::doShakeAnimation(icon, true);
  }
  const int amount = task.rewardlist.empty() ? 0 : task.rewardlist.front().propnum;
  auto* count =
      place(label(fmt::format("x{}", amount), 24, INK)).anchor(Anchor::Left).at(370, SIZE.height / 2).in(this);
  if (models().getTaskModel()->isYearVIPTask(task.id))
    place(sprite("task/icon_year_vip_task.png")).at(16, SIZE.height - 12).in(this);
  if (task.type == TaskType::Chest) place(sprite("task/icon_vip_double.png")).at(20, SIZE.height - 10).in(this);
  addProgress();
  addButton(std::move(onPress));
  // Must follow addButton, which sets button_: the count may reach from its own left edge to 8
  // short of the button's.
  util::squeezeInto(count, button_->box().x - GAP - count->position().x);
}

void TaskItem::addProgress() {
  auto* bar = place(sprite("task/icon_task_bar_down.png")).anchor(Anchor::Left).at(29, 32).in(this);
  // Stretched to 200 by 21 whatever the picture's size, so that fillWidth's result fits it.
  bar->setScale(BAR_WIDTH / bar->width(), BAR_HEIGHT / bar->height());
  // A zero width draws no fill at all; the empty bar and the numbers remain.
  if (const float fill = fillWidth(task_.num, task_.total); fill > 0) {
    place(nineSlice("task/icon_task_bar_up.png", {fill, BAR_HEIGHT})).anchor(Anchor::Left).at(29, 32).in(this);
  }
  place(label(fmt::format("{}/{}", std::min(task_.num, task_.total), task_.total), 24))
      .at(29 + BAR_WIDTH / 2, 32)
      .in(this);
}

void TaskItem::addButton(Handler onPress) {
  const bool reached = isReached(task_);
  TaskAction action = TaskAction::Claim;
  std::string text = "领 取";
  if (kind_ == Kind::Chest) {
    // For a chest the model decides, not the task's own count, and the same answer makes the icon
    // shake in the constructor.
    const bool claimable = models().getTaskModel()->judgeChestCanGet(task_.type, member_) == ChestState::Claimable;
    action = claimable ? TaskAction::ChestClaim : TaskAction::ChestView;
    text = claimable ? "领 取" : "查看奖励";
  } else if (kind_ == Kind::QuickStart) {
    action = reached ? TaskAction::QuickClaim : TaskAction::Go;
    text = reached ? "领取奖励" : "快速开始";
  } else if (!reached) {
    switch (kind_) {
      case Kind::Recharge:
        action = TaskAction::Recharge, text = "去充值";
        break;
      case Kind::YearMember:
        action = TaskAction::YearMember, text = "成为年会员";
        break;
      case Kind::Match:
        action = TaskAction::Match, text = "去做任务";
        break;
      case Kind::QuickEnter:
        // The names cross here: a QuickEnter row sends the QuickStart action, while a QuickStart
        // row sends Go.
        action = TaskAction::QuickStart, text = "去做任务";
        break;
      default:
        action = TaskAction::Go, text = "去做任务";
    }
  }
  const bool claim =
      action == TaskAction::Claim || action == TaskAction::ChestClaim || action == TaskAction::QuickClaim;
  // Captured by value, so a press reports the task's id and status as they were when the row was
  // built.
  const TaskPress press{action, task_.id, member_, task_.status};
  auto button = LabelButton::createDisabledButton(claim ? LabelButtonStyle::YellowMNew : LabelButtonStyle::GreenMNew,
                                                  text, 150, [press, onPress = std::move(onPress)] {
                                                    playClick();
                                                    onPress(press);
                                                  });
  // A hand under way cannot be left for another room.
  const bool leaves = action == TaskAction::Go || action == TaskAction::QuickStart;
  if (leaves && models().getSceneType() == SCENE_TYPE::Game) button->setEnabled(false);
  button_ = place(button).scale(0.85f).at(SIZE.width - 95, SIZE.height / 2).in(items_);
}
