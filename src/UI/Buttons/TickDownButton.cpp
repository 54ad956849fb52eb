/*
 * Starts disabled and counts down with a timer that runs from entering the scene until zero or
 * until leaving. The remaining seconds are kept on leaving.
 */
#include "UI/Buttons/TickDownButton.h"

#include "Platform/Engine/Views.h"
#include "UI/Numbers/Num.h"

using namespace engine;

TickDownButton::TickDownButton(LabelButtonStyle style, std::string text, float width, TapHandler onTap,
                               LabelButtonFontType fontType, int seconds)
    : LabelButton(createButtonSprite(style, std::move(text), width, fontType), std::move(onTap)),
      secondsLeft_(std::max(0, seconds)),
      number_(place(create<Num>("", "num/num_face_white_%c.png"))
                  .anchor(Anchor::Center)
                  .look(Look::Grey)
                  .centeredIn(this, {60, 20})) {
  setEnabled(false);
}

void TickDownButton::onEnter() {
  schedule(&TickDownButton::onTick, 1);
  // Shows the first number without a second's delay. It must follow the scheduling, because with
  // nothing left it cancels the timer and enables the button at once. From 3, the button opens
  // three seconds after entering.
  onTick();
}

void TickDownButton::onTick() {
  if (secondsLeft_ > 0) return number_->setString(std::to_string(secondsLeft_--));
  unschedule(&TickDownButton::onTick);
  number_->setVisible(false);
  setEnabled(true);
}
