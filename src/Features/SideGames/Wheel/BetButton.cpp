/*
 * Draws the wheel's entry button and the bubble that shows a prize. The button keeps no game
 * state: it reads the shared `BetModel` whenever it builds its content, which happens on
 * construction and again at each update notice while it is on the stage. The red dot and the tip
 * are children of that content and last only until the next rebuild. A click sends events and
 * leaves the work to their listeners. The bubble is independent of the button and runs its whole
 * life from `onEnter`.
 */
#include "Features/SideGames/Wheel/BetButton.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/HallCells.h"
#include "Models/SideGames/BetModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TableEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Widgets/Tips.h"

using namespace engine;

namespace {

constexpr Size ANIMATED{76, 66};
constexpr float TIP_SECONDS = 3.5f;
/// Below the open menu, clear of the entry's caption.
constexpr engine::Point TIP_AT{-145, -100};
constexpr Color POP_TEXT{255, 252, 0};
// The rise is a distance before scaling, the stay a time in seconds.
constexpr float POP_RISE = 12, POP_STAY = 3;

BetModel* wheel() { return models().getBetModel(); }

}  // namespace

BetButton::BetButton(bool animated) : animated_(animated) {
  // Has to exist before `updateView`, which starts by emptying it.
  content_ = place(group()).in(this);
  updateView();
}

void BetButton::onEnter() {
  Node::onEnter();
  addEventListener(NTF_BETBUTTON_UPDATE, &BetButton::updateView);
  addEventListener(NTF_HIDDEN_BET_NOTICE, &BetButton::endTip);
  addEventListener(NTF_BET_RED_POINT, &BetButton::updateRedDotVisible);
}

void BetButton::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

void BetButton::updateView() {
  content_->removeChildren();
  // Both pointed at children that were just removed; null tells `endTip` that there is no tip.
  redDot_ = nullptr;
  tip_ = nullptr;
  Node* face;
  if (animated_) {
    auto item = place(group(ANIMATED)).get();
    auto animation = create<Animation>("Ani_papale");
    animation->setSpeed(0.5f);
    animation->playIndex(0);
    place(animation).at(ANIMATED.width / 2, ANIMATED.height / 2).in(item);
    auto button = create<TintButton>(item, [this] { onBetClick(); });
    face = place(button).anchor(Anchor::Center).inMenuOf(content_);
  } else {
    face = place(LabelButton::createClickedGrayButton("bet/btn_bet.png", [this] { onBetClick(); }))
               .anchor(Anchor::Center)
               .inMenuOf(content_);
  }
  setSize(face->size());
  // Puts the content's origin at the face's centre: a face of 76 by 66 gives 38, 33.
  content_->setPosition(face->width() / 2, face->height() / 2);
  setAnchor(Anchor::Center);
  redDot_ = place(sprite("common/icon_red_dot_new.png"))
                .at(config::getBannerPositionOnNode(face, true) - face->size().center())
                .in(content_);
  updateRedDotVisible();
  // The flag is cleared only when the time is up, so a rebuild before that shows the tip afresh.
  if (!animated_ && wheel()->isEnableNoticeTip()) {
    tip_ = place(create<OrangeTip>("快来豆票啪！")).at(TIP_AT).in(content_);
    tip_->run(act::sequence(act::delay(TIP_SECONDS), act::hide(), act::call([] { wheel()->enableNoticeTip(false); })));
  }
  // Pulses once a second (0.2 + 0.5 + 0.3) behind the face while a bet runs with the wheel
  // minimised.
  if (!animated_ && wheel()->isHidden() && wheel()->isBetting()) {
    place(sprite("bet/bg_bet_light.png"))
        .z(-1)
        .opacity(0)
        .run(act::forever(act::sequence(act::fadeIn(0.2f), act::delay(0.5f), act::fadeOut(0.3f))))
        .in(content_);
  }
}

void BetButton::updateRedDotVisible() {
  if (redDot_) redDot_->setVisible(wheel()->isFreeBetDue());
}

void BetButton::endTip() {
  if (!tip_) return;
  wheel()->enableNoticeTip(false);
  // Without this the waiting sequence could hide the tip in the middle of the fade. Its closing
  // call is lost too, hence the flag is cleared above.
  tip_->stopActions();
  tip_->run(act::sequence(act::fadeOut(1), act::hide()));
}

void BetButton::onBetClick() {
  umeng::MobClickCpp::event("hall_bet");
  // A minimised wheel is only reopened; asking for the configuration would make `BetController`
  // reset the model and lose its state.
  if (wheel()->isHidden()) {
    dispatchEvent(NTF_HIDDEN_BET_OPEN);
  } else {
    dispatchEvent(EVT_GET_BET_CONFIG);
  }
  dispatchEvent(NTF_HIDE_GAME_MOREMENU);
}

BetPop::BetPop(const std::string& text, int direction) {
  setCascades(true);
  auto words = label(text, 26, POP_TEXT);
  words->setAlignment(Align::Right);
  // Only measured, never placed: the stretched picture below is what shows.
  auto back = sprite("bet/bg_bet_label.png");
  const Size plate{words->width() + 30, back->height() + 30};
  const Size image = back->size();
  // Only a 3 by 3 patch in the middle stretches; for a picture of 60 by 40 it starts at 28.5,
  // 18.5.
  place(nineSlice("bet/bg_bet_label.png", plate, {image.width / 2 - 1.5f, image.height / 2 - 1.5f, 3, 3}))
      .anchor(Anchor::Right)
      .at(-55, 0)
      .in(this);
  // 15 inside the plate's right edge, half of the 30 added to the width, so the left margin is 15
  // as well.
  place(words).anchor(Anchor::Right).at(-70, 0).in(this);
  setSize(plate);
  if (direction == Below) {
    place(sprite("bet/bg_bet_label_arrow.png"))
        .anchor(Anchor::Bottom)
        .rotation(90)
        .at(-55 - plate.width / 2, -plate.height / 2)
        .in(this);
  } else {
    place(sprite("bet/bg_bet_label_arrow.png")).anchor(Anchor::Left).at(-57, 0).in(this);
  }
}

void BetPop::onEnter() {
  Sprite::onEnter();
  // Positions count in the parent's units, so at scale 0.5 the rise is 6.
  const float rise = POP_RISE * scaleX();
  setOpacity(0);
  // Starts lower by what the move then adds, so the bubble ends where its owner placed it.
  setPosition(position() - Point{0, rise});
  run(act::sequence(act::spawn(act::fadeIn(0.2f), act::moveBy(0.2f, {0, rise})), act::delay(POP_STAY),
                    act::fadeOut(0.1f), act::removeSelf()));
}

void BetPop::onExit() {
  stopActions();
  Sprite::onExit();
}
