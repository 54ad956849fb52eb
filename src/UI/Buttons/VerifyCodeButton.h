// The button that asks for a verification code and then rests for a minute, counting.
#pragma once

#include "UI/Buttons/LabelButton.h"

class VerifyCodeButton : public LabelButton {
 public:
  static constexpr int SECONDS = 60;

  VerifyCodeButton(float width, TapHandler onTap, float captionScale = 1);

  /// Greys the button; the caption counts from the next second on.
  void startCountdown();
  /// "获取验证码" again, at once.
  void stopCountdown();
  bool isCounting() const { return secondsLeft_ > 0; }

 protected:
  /// The countdown lives only while the button is in the scene.
  void onExit() override;

 private:
  void onTick();

  int secondsLeft_ = 0;
};
