// The button that all the game's buttons are made of.
#pragma once

#include "Core/Preferences/MusicUtil.h"
#include "Platform/Engine/Widgets/Menu.h"

/// Shows one face: tinted while pressed, grey while disabled. It clicks by itself when tapped.
/// Like every item it is anchored at its centre and works in a menu: `place(button).at(x, y).inMenuOf(this)`.
class TintButton : public engine::MenuItem {
 public:
  /// `margin` is added to the face's size to make the touch area.
  TintButton(engine::Node* face, engine::TapHandler onTap, engine::Size margin = {});

  engine::Node* face() const { return face_; }
  /// `Look::Normal` for a button that looks the same while disabled.
  void setDisabledLook(engine::Look look);
  void setPressedTint(engine::Color tint) { pressedTint_ = tint; }
  void setSilent() { silent_ = true; }
  /// In place of the usual click.
  void setClickSound(const char* file) { clickSound_ = file; }
  void activate() override;

 protected:
  void onStateChange() override;

 private:
  engine::Node* holder_;
  engine::Node* face_;
  engine::Color pressedTint_ = engine::Color::Grey;
  engine::Look disabledLook_ = engine::Look::Grey;
  bool silent_ = false;
  const char* clickSound_ = nullptr;
};
