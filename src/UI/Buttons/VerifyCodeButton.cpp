/*
 * Disables the button and rewrites its caption once a second until the time is up or someone stops
 * it. Tapping does not start the count by itself; the owner calls startCountdown.
 */
#include "UI/Buttons/VerifyCodeButton.h"

#include <fmt/format.h>

namespace {

constexpr char CAPTION[] = "获取验证码";

}  // namespace

VerifyCodeButton::VerifyCodeButton(float width, TapHandler onTap, float captionScale)
    : LabelButton(createButtonSprite("button/btn_green_l_2.png", CAPTION, width,
                                     {.font = LabelButtonBMFontColor::Green29, .bitmapScale = captionScale}),
                  std::move(onTap)) {}

void VerifyCodeButton::startCountdown() {
  secondsLeft_ = SECONDS;
  setEnabled(false);
  schedule(&VerifyCodeButton::onTick, 1);
}

void VerifyCodeButton::stopCountdown() {
  unschedule(&VerifyCodeButton::onTick);
  secondsLeft_ = 0;
  setLabelString(CAPTION);
  setEnabled(true);
}

void VerifyCodeButton::onExit() {
  LabelButton::onExit();
  unschedule(&VerifyCodeButton::onTick);
}

void VerifyCodeButton::onTick() {
  // The count is lowered before it is shown, so the first tick shows 59. The sixtieth reaches 0
  // and restores the caption instead of showing it.
  if (--secondsLeft_ < 1) return stopCountdown();
  setLabelString(fmt::format("重新获取({}s)", secondsLeft_));
}
