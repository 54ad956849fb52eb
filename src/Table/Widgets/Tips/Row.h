// Texts, digits and icons set side by side as one node.
#pragma once

#include "Platform/Engine/Views.h"

/// The pieces keep their scales and are centred on the tallest. The row hands its opacity down to them.
inline RefPtr<engine::Node> inRow(const std::vector<RefPtr<engine::Node>>& pieces, float gap = 0) {
  auto row = engine::group();
  float height = 0;
  for (const auto& piece : pieces) height = std::max(height, piece->box().height);
  float x = 0;
  for (const auto& piece : pieces)
    x = engine::place(piece).anchor(engine::Anchor::Left).at(x, height / 2).in(row)->box().right() + gap;
  engine::place(row).size(x - gap, height).cascading();
  return row;
}
