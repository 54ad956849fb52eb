/*
 * Shows the multiple under a button that covers the whole panel. New counts pass through
 * updateCount(), which delays those above 1, and end in setMultipleString(); visibility arrives by
 * event and switches the button along with the panel.
 */
#include "Table/Widgets/Seat/GameMultiplePanel.h"

#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"

using namespace engine;

namespace {

void askForBreakdown() {
  // With no breakdown to show, a tap makes neither sound nor event.
  if (models().getGameModel()->getMultipleInfo().empty()) return;
  util::MusicUtil::PlayEffectMusic("music/sfx_game_click.mp3");
  dispatchEvent(NTF_MUlTIPLE_SHOW);
}

}  // namespace

GameMultiplePanel::GameMultiplePanel() : Node({132, 43}) {
  place(nineSlice("common/bg_nick_rect_gray.png", size(), {25, 21, 1, 1})).centeredIn(this);
  place(sprite("game/icon_multiple.png")).anchor(Anchor::BottomLeft).at(2.5, 2.5).in(this);
  countLabel_ = place(styledLabel("", "txt/fnt_yellow_7.fnt")).anchor(Anchor::Left).centeredIn(this);
  button_ = place(create<MenuItem>(size(), askForBreakdown)).at(size().center()).inMenuOf(this);
  setVisible(false);
}

void GameMultiplePanel::onEnter() {
  addEventListener(NTF_MULTIPLE_VISIBLE, [this](bool visible) {
    setVisible(visible);
    setMultipleBtnEnable(visible);
  });
}

void GameMultiplePanel::updateCount(int count) {
  // Stored first because the delayed call reads count_ when it fires, not the count it was
  // scheduled with.
  count_ = count;
  count > 1 ? scheduleOnce(&GameMultiplePanel::multipleDelayChange, 1.8f) : multipleDelayChange();
}

void GameMultiplePanel::multipleDelayChange() {
  setMultipleString(std::to_string(count_));
  if (count_ > 1) countLabel_->run(act::sequence(act::scaleTo(0.5, 1.5), act::scaleTo(0.3, 1)));
}

void GameMultiplePanel::setMultipleString(std::string text) {
  // A pulse cut short would leave the label at some scale up to 1.5.
  countLabel_->stopActions();
  countLabel_->setScale(1);
  countLabel_->setText(std::move(text));
}
