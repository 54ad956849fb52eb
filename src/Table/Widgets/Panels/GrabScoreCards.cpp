/*
 * Builds a panel with a score heading over one or two rows of small cards and hangs it under a
 * holder made once in the constructor. Each toggle empties the holder and flips the flag, then
 * rebuilds the panel from the arguments if it is now shown. No cards or totals are kept between
 * calls.
 */
#include "Table/Widgets/Panels/GrabScoreCards.h"

#include <fmt/format.h>

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"
#include "Table/Widgets/Cards/Card.h"

using namespace engine;

namespace {

constexpr std::size_t ROW_LENGTH = 12;

RefPtr<Node> cardRow(std::span<const int> cards) {
  auto row = group();
  float x = 0;
  for (int id : cards) {
    // std::exchange hands over the old x and moves it on, so the cards start at 0, 22, 44 and so
    // on.
    const Card* card = place(create<Card>(id, Card::SIZETYPE::Small)).at(std::exchange(x, x + 22), 0).in(row);
    // The row must end at its last card, since the panel centres it by its size.
    row->setSize(card->box().right(), card->height());
  }
  return row;
}

/// What the cards do not account for is the penalty of failed throws.
RefPtr<Node> heading(int total, int penalty) {
  auto line = group();
  const auto addWord = [&](std::string text, Color color) {
    const Label* word =
        place(label(std::move(text), 22, color)).anchor(Anchor::BottomLeft).at(line->width(), 0).in(line);
    // The line's width is where the next word starts, so it has to grow after each one.
    line->setSize(word->box().right(), word->height());
  };
  addWord("闲家得分  ", Color::White);
  addWord(std::to_string(total), {255, 228, 0});
  if (penalty != 0) {
    addWord(" (甩牌失败", Color::White);
    addWord(fmt::format("{:+}", penalty), {255, 96, 96});
    addWord(")", Color::White);
  }
  return line;
}

}  // namespace

GrabScoreCards::GrabScoreCards()
    : holder_(place(group()).scale(fitScale()).at(device().center.x, device().scaleY * 435).in(this)) {}

void GrabScoreCards::toggleScore(const CardIds& cards, int total) {
  clear();
  shown_ = !shown_;
  if (shown_) updateView(cards, total);
}

void GrabScoreCards::clear() { holder_->removeChildren(); }

void GrabScoreCards::updateView(const CardIds& cards, int total) {
  const bool twoRows = cards.size() > ROW_LENGTH;
  Node* panel = place(nineSlice("bg/bg_47732c.png", {343, twoRows ? 170 : 130}, {17.5, 17.5, 1, 1})).in(holder_);
  const float middle = panel->width() / 2;
  // With 40 points in the cards and a total of 30, the penalty is -10 and is shown with its sign.
  place(heading(total, total - card::points(cards))).anchor(Anchor::Center).at(middle, panel->height() - 30).in(panel);

  const std::span all(cards);
  const Node* first = place(cardRow(all.first(std::min(all.size(), ROW_LENGTH))))
                          .anchor(Anchor::Center)
                          .at(middle, twoRows ? 90 : 53)
                          .in(panel);
  // 15 cards split into 12 and 3. The short row starts at the first row's left edge instead of
  // being centred.
  if (twoRows) place(cardRow(all.subspan(ROW_LENGTH))).anchor(Anchor::Left).at(first->box().x, 40).in(panel);
}
