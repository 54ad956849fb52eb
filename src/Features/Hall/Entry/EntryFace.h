// The pieces that the hall's entries, cards and large buttons are made of.
#pragma once

#include <string_view>

#include "Platform/Engine/Scene/Animation.h"

/// A picture that is the ground for more, laid out from its bottom left.
class EntryFace : public engine::Sprite {
 public:
  /// The particles, if any, rise from its bottom.
  explicit EntryFace(std::string_view background, std::string_view particles = {});

  /// What is put in here shows only on the picture.
  Node* inside() const { return inside_; }

 private:
  Node* inside_;
};

RefPtr<engine::Animation> playing(std::string_view animation, std::string_view movement = "Animation1");
