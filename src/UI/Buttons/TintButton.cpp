/*
 * Hangs the face in a holder as large as the touch area and sets tint and look on the holder, from
 * where they cascade to the whole face.
 */
#include "UI/Buttons/TintButton.h"

#include "Core/View/EffectUtil.h"
#include "Platform/Engine/Views.h"

using namespace engine;

TintButton::TintButton(Node* face, TapHandler onTap, Size margin)
    : MenuItem({face->box().width + margin.width, face->box().height + margin.height}, std::move(onTap)),
      holder_(place(group(size())).z(-1).in(this)),
      face_(face) {
  face->setPlacedByAnchor(true);
  place(face).anchor(Anchor::Center).centeredIn(holder_);
  EffectUtil::setEnableRecursiveCascading(holder_, true);
}

void TintButton::setDisabledLook(Look look) {
  disabledLook_ = look;
  // The qualified call refreshes the look alone, without running a subclass's override, which may
  // do more, such as ending a hold.
  TintButton::onStateChange();
}

void TintButton::activate() {
  if (isEnabled() && !silent_) {
    clickSound_ ? void(util::MusicUtil::PlayEffectMusic(clickSound_)) : playClick();
  }
  MenuItem::activate();
}

void TintButton::onStateChange() {
  holder_->setColor(isEnabled() && isPressed() ? pressedTint_ : Color::White);
  holder_->setLook(isEnabled() ? Look::Normal : disabledLook_);
}
