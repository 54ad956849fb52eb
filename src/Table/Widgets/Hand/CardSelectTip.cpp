/*
 * Builds the banner out of labels and builds it anew whenever a number changes.
 * updateSelectedCount stores count and score and calls updateView, which gets its wording from
 * makeCountLine, and makeLine joins the words. The node's size comes from the text first, because
 * the background is then measured against it.
 */
#include "Table/Widgets/Hand/CardSelectTip.h"

#include <fmt/format.h>

#include "Platform/Engine/Views.h"

using namespace engine;

CardSelectTip::CardSelectTip(Options options) : options_(std::move(options)) { updateView(); }

void CardSelectTip::updateSelectedCount(int count, int score) {
  if (count == count_ && score == score_) return;
  count_ = count;
  score_ = score;
  updateView();
}

void CardSelectTip::updateView() {
  removeChildren();
  Node* countLine = place(makeCountLine()).in(this);
  if (options_.kind == TIP_CARD_TIP_TYPE::Pick && options_.scoreLimit > 0) {
    Node* scoreLine = place(makeLine("已选 ", score_, fmt::format(" 分 (最多 {} 分)", options_.scoreLimit))).in(this);
    // The score line keeps the bottom, and the count line moves up by its height plus a gap of 4.
    countLine->setY(scoreLine->height() + 4);
  }
  setSize(countLine->width(), countLine->box().top());

  if (options_.background.empty()) return;
  auto ground = create<NineSlice>(options_.background);
  // The picture's own width serves as side margin: text 300 wide on a picture 40 wide gives 340.
  ground->setSize(width() + ground->width(), std::max(height() + 10, ground->height()));
  place(ground).z(-1).centeredIn(this);
}

RefPtr<Node> CardSelectTip::makeCountLine() const {
  const int total = options_.total;
  if (options_.kind == TIP_CARD_TIP_TYPE::River)
    return makeLine("请选择5张过河牌，已选 ", count_, " 张，主牌必须过河哦");
  if (options_.kind == TIP_CARD_TIP_TYPE::RiverBack) return makeLine("您需要选任意5张牌给同伴(", count_, "/5)");
  // A limit of 50 ends here, 0 in the next case, and -1 falls through to the last wording.
  if (options_.scoreLimit > 0) return makeLine("已选 ", count_, fmt::format(" 张 (请选 {} 张底牌扣下)", total));
  if (options_.scoreLimit == NO_LIMIT) return makeLine(fmt::format("请选 {} 张底牌扣下，已选 ", total), count_, " 张");
  return makeLine(fmt::format("请选 {} 张牌，已选 ", total), count_, " 张");
}

RefPtr<Node> CardSelectTip::makeLine(std::string prefix, int number, std::string suffix) const {
  const RefPtr<Label> words[] = {label(std::move(prefix), options_.textSize, options_.textColor),
                                 label(std::to_string(number), options_.numberSize, options_.numberColor),
                                 label(std::move(suffix), options_.textSize, options_.textColor)};
  // Starts with no width; each word is set at the right edge so far and then widens the line.
  auto line = group({0, words[0]->height()});
  for (const auto& word : words) {
    place(word).anchor(Anchor::Left).at(line->width(), line->height() / 2).in(line);
    line->setSize(word->box().right(), line->height());
  }
  return line;
}
