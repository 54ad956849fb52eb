// Where the cards of the own hand lie, in design units.
#pragma once

#include "Platform/Engine/Base/Geometry.h"

struct HandLayout {
  static constexpr int CARD_WIDTH = 115;
  static constexpr int CARD_HEIGHT = 154;
  /// How far a selected card stands out.
  static constexpr int RISE = 30;

  /// While burying the hand lies higher and wider: in two rows, or with one deck still in one.
  enum class Mode { Playing, Burying };

  struct Spread {
    int groupSpacing;
    int otherSpacing;
  };

  HandLayout() = default;
  /// Fits `count` cards into the window.
  HandLayout(Mode mode, int count, bool oneDeck);

  engine::Point position(int index) const;
  /// The width of a card that the next one leaves in sight.
  int strip(int index) const;
  engine::Size size() const;
  /// Gives `groupSize` cards more room at the cost of the others.
  Spread spread(int groupSize) const;
  bool isCrowded() const;

  Mode mode = Mode::Playing;
  int count = 0;
  int perRow = 1;
  int spacing = 0;
  int startX = 0;
  int firstRowY = 0;
};
