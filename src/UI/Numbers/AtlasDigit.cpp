/*
 * Sets a number's digits side by side, each shifted and advanced by its own metrics, in a node as
 * wide as the sum of the digits' widths.
 */
#include "UI/Numbers/AtlasDigit.h"

#include "Platform/Engine/Views.h"

using namespace engine;

RefPtr<Node> AtlasDigit::getNumberNode(unsigned number) const {
  auto node = group();
  float x = 0, total = 0;
  for (char digit : number == 0 ? "" : std::to_string(number)) {
    const auto [padding, width] = metrics_[digit - '0'];
    x -= padding;
    place(create<DigitStrip>(std::string(1, digit), atlas_, itemSize_)).anchor(Anchor::BottomLeft).at(x, 0).in(node);
    x += width;
    total += width;
  }
  node->setSize(total, itemSize_.height);
  return node;
}
