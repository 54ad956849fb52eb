#include "Table/Widgets/Hand/HandLayout.h"

#include <algorithm>

#include "Core/View/WindowUtil.h"
#include "Models/Config/GameConfig.h"

namespace {

constexpr int ROW_STEP = 169;
constexpr int LONG_ROW = 17;
constexpr float WIDE_SPACING = HandLayout::CARD_WIDTH / 2.f;
constexpr float NARROW_SPACING = HandLayout::CARD_WIDTH / 4.f;
/// How far the side seats' panels reach from their middle, and what a hand leaves clear of them.
constexpr float SIDE_PANEL_REACH = 55, SIDE_PANEL_GAP = 6;

/// How far the bar's picture of the player reaches right of the own seat's place, and what a hand leaves clear of it.
constexpr float OWN_HEAD_REACH = 39, OWN_HEAD_GAP = 4;

/// The width that a hand centred on the screen may take and leave the player's picture on the bar whole.
float besideTheOwnHead() {
  const float clearFrom = game::GameConfig::get().posRoleGames[0].x / fitScale() + OWN_HEAD_REACH + OWN_HEAD_GAP;
  return 2 * (device().center.x / fitScale() - clearFrom);
}

/// The width between the side seats' panels, at whose height the upper of two rows of the burial lies.
float betweenSidePanels() {
  const auto& seats = game::GameConfig::get().posRoleGames;
  const float left = seats[3].x / fitScale() + SIDE_PANEL_REACH + SIDE_PANEL_GAP;
  const float right = seats[1].x / fitScale() - SIDE_PANEL_REACH - SIDE_PANEL_GAP;
  return right - left;
}

}  // namespace

HandLayout::HandLayout(Mode mode, int count, bool oneDeck) : mode(mode), count(count) {
  if (count < 1) return;
  const int usableWidth =
      std::min((device().deviceWAdp - device().zeroXAdp) / fitScale(), besideTheOwnHead()) - CARD_WIDTH;
  if (mode == Mode::Playing) {
    perRow = count;
    spacing = std::min<int>(usableWidth / count, WIDE_SPACING);
    firstRowY = 66;
  } else {
    perRow = oneDeck ? count : LONG_ROW;
    const float width = oneDeck ? usableWidth : std::min<float>(usableWidth, betweenSidePanels() - CARD_WIDTH);
    spacing = static_cast<int>(width) / perRow;
    firstRowY = oneDeck ? 108 : 108 + ROW_STEP;
  }
  const int centreX = device().center.x / fitScale();
  startX = centreX - spacing * perRow / 2 - (CARD_WIDTH - spacing) / 2;
}

engine::Point HandLayout::position(int index) const {
  return {startX + index % perRow * spacing, firstRowY - index / perRow * ROW_STEP};
}

int HandLayout::strip(int index) const {
  const bool endsRow = index + 1 == count || (index + 1) % perRow == 0;
  return endsRow ? CARD_WIDTH : spacing;
}

engine::Size HandLayout::size() const {
  if (mode == Mode::Burying) return {spacing * (LONG_ROW - 1) + CARD_WIDTH, 2 * CARD_HEIGHT};
  return {spacing * std::max(0, count - 1) + CARD_WIDTH, CARD_HEIGHT};
}

bool HandLayout::isCrowded() const { return mode == Mode::Playing && spacing > 0 && spacing < WIDE_SPACING; }

HandLayout::Spread HandLayout::spread(int groupSize) const {
  const int others = count - groupSize;
  const int wanted = (WIDE_SPACING - spacing) * groupSize;
  const int spare = (spacing - NARROW_SPACING) * others;
  const int gain = std::max(0, std::min(wanted, spare));
  return {spacing + gain / groupSize, spacing - gain / others};
}
