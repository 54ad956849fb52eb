/*
 * Draws the chest button with its badge and bubble, and redraws the badge as the task model
 * changes. The constructor builds the parts and draws once. After that, events heard between
 * onEnter() and onExit() lead to show(), either with a state of their own or through refresh(),
 * which asks the model for it. The bubble is independent of that state: one event opens it, and a
 * touch elsewhere or another event empties its holder.
 */
#include "Table/Widgets/Menus/TableChest.h"

#include <fmt/format.h>

#include "Core/View/EffectUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

const TaskModel& tasks() { return *models().getTaskModel(); }

// A distance of 3 reads "还剩3局". A state that is neither Received nor NotEarned falls through to
// the claim text.
RefPtr<Label> badgeText(ChestState state) {
  if (state == ChestState::Received) return label("当日已领完", 20);
  if (state == ChestState::NotEarned)
    return label(fmt::format("还剩{}局", tasks().getProDistance(TaskType::Chest)), 20);
  auto text = styledLabel("领取", "txt/txt_btn_yellow.fnt");
  place(text).kerning(1).scale(0.6);
  return text;
}

}  // namespace

TableChest::TableChest(TapHandler onTap) : Node({113, 96}) {
  setAnchor(Anchor::Center);
  auto chest = LabelButton::createClickedGrayButton("chest/icon_game_box.png", std::move(onTap));
  chest->setSilent();
  button_ = place(chest).at(size().center() + Point(0, -8)).inMenuOf(this);
  badge_ = place(nineSlice("chest/bg_box_num.png", {85, 30}, {30, 13, 1, 1})).centeredIn(this, {0, -46});
  bubbleHolder_ = place(group()).at(width() / 2, -14).in(this);
  // The emptiness test has to come first, because front() needs a child to return. The listener
  // does not swallow the touch, so the tap that closes the bubble can still act on whatever else
  // it hit.
  const auto dismissBubble = [this](const Touch& touch) {
    const auto& bubbles = bubbleHolder_->children();
    if (!bubbles.empty() && !bubbles.front()->covers(touch.location)) bubbleHolder_->removeChildren();
  };
  listenToTouches({.ended = dismissBubble, .swallows = false});
  // Without the task data no room has a chest yet.
  if (tasks().judgeIsBreakReConnect())
    engine::log("initChestMenu当前房间号{}", models().getRoomModel()->getCurrentRoomId());
  // Has to stay last: show() works on button_ and badge_, which are set only by the lines above.
  refresh();
}

void TableChest::onEnter() {
  // The first two events name the state outright, so they draw it without asking the model. The
  // two finish events read it afresh.
  addEventListener(NTF_UPDATE_CHEST_PROGRESS, [this] { show(ChestState::NotEarned); });
  addEventListener(NTF_CHEST_CAN_OPEN, [this] { show(ChestState::Claimable); });
  addEventListener(NTF_OPEN_CHEST_FINISH, &TableChest::refresh);
  addEventListener(NTF_GET_CHEST_DATA_FINISH, &TableChest::refresh);
  addEventListener(VIEW_CHEST_UNOPEN_SHOW, &TableChest::unOpenChestClickShow);
  addEventListener(NTF_BACK_ROOM_CHEST_VISIBLE, [this] { bubbleHolder_->removeChildren(); });
}

bool TableChest::judgeonLineGameHaveChest() {
  return !tasks().judgeRoomHaveChest(TaskType::Chest, models().getRoomModel()->getCurrentRoomId());
}

void TableChest::refresh() { show(tasks().judgeChestCanGet(TaskType::Chest, false)); }

void TableChest::show(ChestState state) {
  setVisible(judgeonLineGameHaveChest());
  if (!isVisible()) return;
  // Reached only when the room check passed. While the chest is hidden, the badge keeps its old
  // text and the button its old state until a later call shows it again.
  const auto text = badgeText(state);
  badge_->removeChildren();
  // Leaves 18 for the margins: a text 60 wide keeps the badge at 85, one 100 wide stretches it to
  // 118.
  badge_->setSize(std::max(85.f, text->box().width + 18), badge_->height());
  place(text).centeredIn(badge_);

  button_->setEnabled(state != ChestState::Received || AppProtection::getInstance()->isShowBuyChest());
  // A shake may still be running from an earlier state. Stopping it midway can leave the button
  // tilted, hence the rotation back to 0 before a new shake.
  button_->stopActions();
  button_->setRotation(0);
  if (state == ChestState::Claimable) EffectUtil::doShakeAnimation(button_, false);
}

// The holder's children are the only record of an open bubble, so a repeated event adds no second
// one.
void TableChest::unOpenChestClickShow() {
  if (!bubbleHolder_->children().empty()) return;
  Node* bubble = place(sprite("chest/icon_box_bubble.png")).anchor(Anchor::Top).in(bubbleHolder_);
  place(label(tasks().getChestDes(TaskType::Chest), 23, {80, 17, 0})).wrapped(228).centeredIn(bubble, {0, -6});
}
