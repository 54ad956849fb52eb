/*
 * Runs a button with a prop count and a cool-down drawn over it. A tap only sends an event; the
 * cool-down starts when NTF_VIEW_CARDS_COUNT_DOWN comes back with its seconds. From then on
 * secondsLeft_ decides whether the button may be enabled from outside.
 */
#include "Table/Widgets/Menus/ViewCardsNode.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/OfflineModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

ViewCardsNode::ViewCardsNode() : Node({56, 57}) {
  const auto face = nineSlice("game/btn_see_deck.png", size());
  countLabel_ = place(styledLabel("", "txt/fnt_blue_28.fnt")).anchor(Anchor::Left).at(39, 46).in(face);
  button_ =
      place(create<TintButton>(face, [] { dispatchEvent(EVT_OFFLINE_VIEW_CARDS); })).at(size().center()).inMenuOf(this);
  coolDownSweep_ = place(create<ProgressTimer>("icon/icon_black_clip.png")).hidden().centeredIn(this);
  coolDownSweep_->setRadial(false);
  coolDownLabel_ = place(styledLabel("", "txt/fnt_blue_27.fnt")).centeredIn(coolDownSweep_);
  onRefreshNum();
}

void ViewCardsNode::onEnter() {
  addEventListener(NTF_VIEW_CARDS_BUTTON_NUM, &ViewCardsNode::onRefreshNum);
  addEventListener(NTF_VIEW_CARDS_COUNT_DOWN, &ViewCardsNode::setBtnCountDown);
}

void ViewCardsNode::onRefreshNum() {
  updateViewNum(models().getOfflineModel()->getProp(ZZOFFLINEPROP::ViewCards).count);
}

// A count of 0 clears the text instead of showing "x0".
void ViewCardsNode::updateViewNum(int count) { countLabel_->setText(count ? fmt::format("x{}", count) : ""); }

void ViewCardsNode::setBtnEnable(bool enable) {
  if (secondsLeft_ <= 0) button_->setEnabled(enable);
}

void ViewCardsNode::clear() {
  secondsLeft_ = 0;
  unscheduleAll();
  button_->setEnabled(false);
  coolDownSweep_->stopActions();
  coolDownSweep_->setVisible(false);
}

// clear() comes first because it zeroes secondsLeft_, and because it drops the ticks of an earlier
// cool-down, which would otherwise count this one down twice as fast. With 5 seconds the sweep
// empties over 5 seconds while the label steps 4, 3, 2, 1, 0.
void ViewCardsNode::setBtnCountDown(int seconds) {
  clear();
  secondsLeft_ = seconds;
  coolDownLabel_->setText(std::to_string(seconds));
  place(coolDownSweep_).visible(true).run(act::progressFromTo(seconds, 100, 0));
  schedule(&ViewCardsNode::onSetBtnCanTouch, 1);
}

void ViewCardsNode::onSetBtnCanTouch() {
  coolDownLabel_->setText(std::to_string(--secondsLeft_));
  if (secondsLeft_ > 0) return;
  // clear() disables the button but also leaves secondsLeft_ at 0, without which setBtnEnable()
  // could ignore the call.
  clear();
  setBtnEnable(true);
}
