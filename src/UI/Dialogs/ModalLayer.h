// Layers that keep touches from what lies below them.
#pragma once

#include "Platform/Engine/Scene/Node.h"

namespace util {

/// Dims the screen and takes every touch that reaches it, even while it is hidden.
class ModalLayer : public engine::ColorLayer {
 public:
  static constexpr engine::Color DIM{0, 0, 0, 160};

  explicit ModalLayer(engine::Color color = DIM);
  ModalLayer(engine::Color color, engine::Size size);

 protected:
  /// Returns whether the layer takes the touch.
  virtual bool onTouchBegan(const engine::Touch&) { return true; }
  virtual void onTouchEnded(const engine::Touch&) {}
};

}  // namespace util

/// Unseen; blocks the touches inside its own box while it is visible.
class ShieldLayer : public util::ModalLayer {
 public:
  ShieldLayer(float width, float height) : ModalLayer(engine::Color::Clear, {width, height}) {}

 protected:
  bool onTouchBegan(const engine::Touch& touch) override { return isVisible() && covers(touch.location); }
};
