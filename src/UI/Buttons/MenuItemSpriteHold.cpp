/*
 * Listens to touches itself and gives the base no tap handler. One flag pairs each press with its
 * release, whichever of the several ways of ending comes first.
 */
#include "UI/Buttons/MenuItemSpriteHold.h"

using namespace engine;

MenuItemSpriteHold::MenuItemSpriteHold(Node* face, TapHandler onPress, TapHandler onRelease)
    : TintButton(face, nullptr), onPress_(std::move(onPress)), onRelease_(std::move(onRelease)) {
  setSilent();
  const auto lift = [this](const Touch&) { letGo(); };
  listenToTouches({.began = [this](const Touch& touch) { return hold(touch); }, .ended = lift, .cancelled = lift});
}

bool MenuItemSpriteHold::hold(const Touch& touch) {
  if (!isEnabled() || !isShown() || !covers(touch.location)) return false;
  // Set before the handler runs: if that disables the button, onStateChange finds the hold and
  // releases it at once.
  holding_ = true;
  setPressed(true);
  onPress_(this);
  return true;
}

void MenuItemSpriteHold::letGo() {
  if (!std::exchange(holding_, false)) return;
  setPressed(false);
  onRelease_(this);
}

void MenuItemSpriteHold::onStateChange() {
  TintButton::onStateChange();
  if (!isEnabled()) letGo();
}
