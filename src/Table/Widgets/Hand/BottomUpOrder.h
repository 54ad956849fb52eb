// The strip that lists the pairs with which the bottom may be fried, and greys those no longer high enough.
#pragma once

#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

class BottomUpItem : public engine::Node {
 public:
  BottomUpItem(std::string text, bool passed, bool withIcon);
};

class BottomUpOrder : public engine::Node {
 public:
  /// `suit` is that of the pair to beat, or SUIT_NONE.
  void setCurMain(CARD_SUIT suit);
  /// The middle of the row, in its own space.
  float rowCentre() const { return rowCentre_; }

 private:
  float rowCentre_ = 0;
};
