// A button that can be pressed only after a number on it has counted down.
#pragma once

#include "UI/Buttons/LabelButton.h"

class Num;

/// Counts while it is in the scene.
class TickDownButton : public LabelButton {
 public:
  TickDownButton(LabelButtonStyle style, std::string text, float width, TapHandler onTap, LabelButtonFontType fontType,
                 int seconds);

 protected:
  void onEnter() override;
  void onExit() override { unschedule(&TickDownButton::onTick); }

 private:
  void onTick();

  int secondsLeft_;
  Num* number_;
};
