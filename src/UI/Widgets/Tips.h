// Small plates that carry a remark.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Sprite.h"

/// An orange bubble that fits its text. Its bottom left corner is its position.
class OrangeTip : public engine::Node {
 public:
  explicit OrangeTip(std::string text);
};

/// A dark or golden plate, anchored at its centre.
class TipSprite : public engine::Sprite {
 public:
  enum class Kind { Black = 0, Gold = 1 };

  TipSprite(Kind kind, std::string text);
};
