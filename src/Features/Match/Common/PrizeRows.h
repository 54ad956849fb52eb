// The prizes of a match, rank by rank: a row for each rank with its cup, its caption and one line for each prize,
// and the list of those rows, either standing still or scrolling when it is taller than its area.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Rooms.h"

namespace engine {
class ScrollView;
}

namespace match {

/// Each prize item takes a line of this height in its rank's row.
inline constexpr float PRIZE_LINE = 40;

/// Tickets, then props, then physical items, each "name xN"; each kind stops at its first entry below one.
std::vector<std::string> prizeLines(const PKMATCHRCONFIG& prize);
/// All items of a rank, counted or not: they set the row's height.
int prizeItems(const PKMATCHRCONFIG& prize);
/// "第N名" for ranks 1 up to `lastCaptioned`, empty for any other.
std::string rankCaption(int rank, int lastCaptioned = INT_MAX);

struct PrizeRowLook {
  float lineSize = 28;
  /// Between the cup, the caption and the lines.
  float gap = 20;
  int lastCaptioned = INT_MAX;
};

/// Laid out from its bottom left corner, as high as its rank's items.
RefPtr<engine::Node> prizeRow(int rank, const PKMATCHRCONFIG& prize, const PrizeRowLook& look);

struct PrizeListLook {
  PrizeRowLook row;
  /// Between two ranks.
  float rowSpacing = 20;
  /// Where the first rank's row begins in an area that does not scroll.
  float top = 220;
};

/// The left edge that centres the widest row in `width`, never left of 0.
float prizeRowsLeft(const std::vector<PKMATCHRCONFIG>& prizes, const PrizeRowLook& look, float width);
/// Rows one under the other from `look.top`, each at its left middle on `left`.
void layPrizes(engine::Node* area, const std::vector<PKMATCHRCONFIG>& prizes, const PrizeListLook& look, float left);
/// The same in a scroll view, whose content is made `innerWidth` wide and just as high as the rows.
void layPrizes(engine::ScrollView* view, const std::vector<PKMATCHRCONFIG>& prizes, const PrizeListLook& look,
               float left, float innerWidth);

}  // namespace match
