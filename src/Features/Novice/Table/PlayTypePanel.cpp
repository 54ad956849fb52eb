/*
 * Builds the panel with a picture button for each entry of BUTTONS and slides it between an open
 * and a collapsed position. A tap on another play type goes out as VIEW_SELECT_GREEN_HAND_GAME,
 * and the panel itself changes nothing; a tap on the current one only collapses it. The two arrows
 * and the timer meet in toTop() and toBottom(), which share collapsed_ for the position and
 * moving_ to turn away input during a slide.
 */
#include "Features/Novice/Table/PlayTypePanel.h"

#include "Core/Bridge/Analytics.h"
#include "Core/EventWrapper.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/NoviceEvents.h"
#include "UI/Buttons/ImageButton.h"

using namespace engine;

namespace {

constexpr Size PANEL{299, 410};
/// Collapsed, only the panel's lowest part with the arrow stays on the screen.
constexpr float SLIDE = 355;
// The collapsed panel shows its lowest 410 - 355 = 55 units, so the arrow at 28 stays about in the
// middle of that strip.
constexpr float ARROW_Y = 28;

struct PlayTypeButton {
  const char* picture;
  PLAYTYPE playType;
  // Offset from the panel's middle at 205: 140 puts the first button at 345, -97 the last at 108.
  float aboveMiddle;
  const char* analytics;
};
constexpr PlayTypeButton BUTTONS[] = {
    {"button/btn_classic_play_type.png", PLAYTYPE::Classic, 140, "greenhand_classic"},
    {"button/btn_bottomup_play_type.png", PLAYTYPE::BottomUp, 19, "greenhand_bottom"},
    {"button/btn_oneset_play_type.png", PLAYTYPE::OneSet, -97, "greenhand_oneset"},
};

/// Anything that is neither classic nor frying counts as one deck.
PLAYTYPE currentPlayType() {
  const PLAYTYPE type = models().getPlayType();
  return type == PLAYTYPE::Classic || type == PLAYTYPE::BottomUp ? type : PLAYTYPE::OneSet;
}

}  // namespace

GreenHandRoomSelectLayer::GreenHandRoomSelectLayer()
    : panel_(place(nineSlice("bg/bg_select_play_type.png", PANEL))
                 .anchor(Anchor::Top)
                 .at((PANEL.width / 2 + 15) * fitScale(), device().height)
                 .scale(fitScale())
                 .in(this)) {
  Node* buttons = place(menu()).in(panel_);
  for (const PlayTypeButton& button : BUTTONS) {
    auto item = create<ImageButton>(button.picture, [this, button] {
      if (moving_) return;
      // Choosing the current play type again is neither counted nor reported.
      if (button.playType == currentPlayType()) return toTop();
      umeng::MobClickCpp::event(button.analytics);
      dispatchEvent(VIEW_SELECT_GREEN_HAND_GAME, static_cast<int>(button.playType));
    });
    place(item).at(PANEL.width / 2, PANEL.height / 2 + button.aboveMiddle).in(buttons);
    // The mark is set only here, while the panel is built, and does not move on a later choice.
    if (button.playType == currentPlayType()) {
      place(nineSlice("icon/icon_play_type_selected.png", {275, 125})).centeredIn(item);
    }
  }

  // The arrow is small: its touch area spans most of the panel's width.
  expand_ = place(create<ImageButton>(
                      "icon/icon_yellow_arrow.png", [this] { toBottom(); }, 140, 12))
                .at(PANEL.width / 2, ARROW_Y)
                .hidden()
                .in(buttons);
  auto collapse = ImageButton::createWithFlip(
      "icon/icon_yellow_arrow.png", [this] { toTop(); }, 0, 0, false, true);
  collapse->setPressedTint({166, 166, 166});
  collapse_ = place(collapse).at(PANEL.width / 2, ARROW_Y + 7).in(buttons);

  // Started only once: a panel brought down again stays until the player sends it up.
  scheduleOnce(&GreenHandRoomSelectLayer::autoUp, AUTO_UP_SECONDS);
}

void GreenHandRoomSelectLayer::onExit() {
  unschedule(&GreenHandRoomSelectLayer::autoUp);
  Node::onExit();
}

void GreenHandRoomSelectLayer::autoUp() { toTop(); }

void GreenHandRoomSelectLayer::toTop() {
  if (moving_ || collapsed_) return;
  // After a tap on the arrow the timer may still be pending. Collapsed at two seconds and reopened
  // at four, the panel would otherwise go up again at five.
  unschedule(&GreenHandRoomSelectLayer::autoUp);
  collapsed_ = true;
  collapse_->setVisible(false);
  expand_->setVisible(true);
  slide(SLIDE);
}

void GreenHandRoomSelectLayer::toBottom() {
  if (moving_ || !collapsed_) return;
  unschedule(&GreenHandRoomSelectLayer::autoUp);
  collapsed_ = false;
  collapse_->setVisible(true);
  expand_->setVisible(false);
  slide(-SLIDE);
}

void GreenHandRoomSelectLayer::slide(float distance) {
  // The move is relative, so a slide has to start from where the last one ended; moving_ holds off
  // the next until this one is done. The distance is scaled like the panel: at a fitScale of 0.8,
  // 355 becomes 284.
  moving_ = true;
  panel_->run(act::sequence(act::eased(ease::expoInOut, act::moveBy(SLIDE_SECONDS, {0, distance * fitScale()})),
                            act::call([this] { moving_ = false; })));
}
