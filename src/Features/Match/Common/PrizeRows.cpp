/*
 * Turns the prize records of a match into rows of nodes and stacks them by rank. A record's place
 * in the vector is its rank less one, so callers must pass the records in rank order. Row heights
 * come from the number of records alone, so both layouts can work out positions before a row is
 * built.
 */
#include "Features/Match/Common/PrizeRows.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/Config/PropTable.h"
#include "Models/Match/MatchModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"

using namespace engine;

namespace match {

namespace {

constexpr Color CAPTION_INK{79, 76, 72}, LINE_INK{152, 73, 49};
constexpr float CAPTION_SIZE = 26;

// The name callback hides how the three kinds of record name themselves. An entry below one ends
// its own kind; the next kind is still read.
template <class T, class Name>
void addLines(std::vector<std::string>& lines, const std::vector<T>& entries, Name name) {
  for (const T& entry : entries) {
    if (entry.num < 1) return;
    lines.push_back(fmt::format("{} x{}", name(entry), entry.num));
  }
}

// The placing code and prizeRow must agree on this height, or rows would overlap or drift apart.
float rowHeight(const PKMATCHRCONFIG& prize) { return PRIZE_LINE * prizeItems(prize); }

}  // namespace

std::vector<std::string> prizeLines(const PKMATCHRCONFIG& prize) {
  std::vector<std::string> lines;
  addLines(lines, prize.tickets, [](const PKMATCHTICKET& ticket) { return ticket.name; });
  addLines(lines, prize.props, [](const ZAWARDPROPINFO& prop) { return config::getPropName(prop.id); });
  addLines(lines, prize.realprops, [](const ZREALAWARDPROPINFO& item) { return item.name; });
  return lines;
}

int prizeItems(const PKMATCHRCONFIG& prize) {
  return static_cast<int>(prize.props.size() + prize.tickets.size() + prize.realprops.size());
}

std::string rankCaption(int rank, int lastCaptioned) {
  // With lastCaptioned at 3, rank 3 gets a caption and rank 4 an empty string.
  return rank >= 1 && rank <= lastCaptioned ? fmt::format("第{}名", rank) : "";
}

RefPtr<Node> prizeRow(int rank, const PKMATCHRCONFIG& prize, const PrizeRowLook& look) {
  const float height = rowHeight(prize);
  auto row = group();
  if (const std::string cup = MatchModel::getCupType(rank); !cup.empty())
    place(sprite(cup)).anchor(Anchor::TopLeft).at(0, height + 14).in(row);
  // The gold cup's width is reserved whatever cup the rank has, even none, so captions start at
  // the same x in all rows.
  float x = sprite("match/bg_small_goldcup.png")->width() + look.gap;
  const auto caption = place(label(rankCaption(rank, look.lastCaptioned), CAPTION_SIZE, CAPTION_INK))
                           .anchor(Anchor::TopLeft)
                           .at(x, height)
                           .in(row);
  x += caption->width() + look.gap;
  // Lines are stacked upwards from 6, so the first entry stands lowest: three lines sit at 6, 46
  // and 86 in a row 120 high.
  float widest = 0, y = 6;
  for (std::string& text : prizeLines(prize)) {
    const auto line =
        place(label(std::move(text), look.lineSize, LINE_INK)).anchor(Anchor::BottomLeft).at(x, y).in(row);
    widest = std::max(widest, line->width());
    y += PRIZE_LINE;
  }
  // The width is known only after the lines are measured; prizeRowsLeft relies on it.
  row->setSize({x + widest, height});
  return row;
}

float prizeRowsLeft(const std::vector<PKMATCHRCONFIG>& prizes, const PrizeRowLook& look, float width) {
  if (prizes.empty()) return 0;
  float widest = 0;
  // Builds each row just to measure it. In a width of 600 a widest row of 400 gives 100, while one
  // of 700 gives 0.
  for (std::size_t i = 0; i < prizes.size(); ++i)
    widest = std::max(widest, prizeRow(static_cast<int>(i) + 1, prizes[i], look)->width());
  return std::max((width - widest) / 2, 0.f);
}

void layPrizes(Node* area, const std::vector<PKMATCHRCONFIG>& prizes, const PrizeListLook& look, float left) {
  float above = 0;
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const float height = rowHeight(prizes[i]);
    // Rows of 80 and 40 with top 220 and spacing 20 get their middles at 180 and 100, which leaves
    // 20 between them.
    place(prizeRow(static_cast<int>(i) + 1, prizes[i], look.row))
        .anchor(Anchor::Left)
        .at(left, look.top - above - height / 2 - look.rowSpacing * static_cast<float>(i))
        .in(area);
    above += height;
  }
}

void layPrizes(ScrollView* view, const std::vector<PKMATCHRCONFIG>& prizes, const PrizeListLook& look, float left,
               float innerWidth) {
  const auto ranks = static_cast<float>(prizes.size());
  float below = 0;
  for (const PKMATCHRCONFIG& prize : prizes) below += rowHeight(prize);
  // Rows of 80 and 40 with spacing 20 need 140, and 10 more stay free above. The max keeps an
  // empty list from subtracting a spacing.
  view->setInnerSize({innerWidth, below + look.rowSpacing * std::max(ranks - 1, 0.f) + 10});
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const float height = rowHeight(prizes[i]);
    // Content is measured from its bottom, so below now holds the height of the ranks still to
    // come. For rows of 80 and 40 the middles fall at 100 and 20.
    below -= height;
    place(prizeRow(static_cast<int>(i) + 1, prizes[i], look.row))
        .anchor(Anchor::Left)
        .at(left, look.rowSpacing * (ranks - static_cast<float>(i) - 1) + height / 2 + below)
        .in(view->content());
  }
}

}  // namespace match
