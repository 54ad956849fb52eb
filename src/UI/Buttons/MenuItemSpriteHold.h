// A button that acts for as long as it is held.
#pragma once

#include "UI/Buttons/TintButton.h"

/// Takes its own touches, silently. Every press is followed by exactly one release: when the finger
/// lifts anywhere, or when the button is disabled or leaves the scene.
class MenuItemSpriteHold : public TintButton {
 public:
  MenuItemSpriteHold(engine::Node* face, engine::TapHandler onPress, engine::TapHandler onRelease);

 protected:
  void onStateChange() override;
  void onExit() override { letGo(); }

 private:
  bool hold(const engine::Touch& touch);
  void letGo();

  engine::TapHandler onPress_;
  engine::TapHandler onRelease_;
  bool holding_ = false;
};
