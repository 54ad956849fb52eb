/*
 * Fits a badge to its count text, and leaves the node without children when there is nothing to
 * count.
 */
#include "Table/Widgets/Seat/CardSetThrowIcon.h"

#include <fmt/format.h>

#include "Platform/Engine/Views.h"

using namespace engine;

CardSetThrowIcon::CardSetThrowIcon(const ZZCARDSET& cardSet) {
  if (cardSet.pattern != PATTERN_THROW || (cardSet.pairs.empty() && cardSet.tractors.empty())) return;
  auto text = label(cardSet.tractors.empty() ? fmt::format("对子x{}", cardSet.pairs.size())
                                             : fmt::format("拖拉机x{}", cardSet.tractors.size()),
                    20);
  // Sized before the background is made, as that takes its measure from size().
  setSize(text->width() + 6, text->height() + 3);
  place(nineSlice("bg/bg_tractor_pair_num.png", size(), {30, 10, 1, 1})).centeredIn(this);
  place(text).centeredIn(this);
}
