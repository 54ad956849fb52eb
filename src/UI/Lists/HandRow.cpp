/*
 * Hangs labels and sprites on a row node that the caller passes in, at fixed places measured from
 * its lower left corner, and keeps nothing between calls. The plain text takes its ink from the
 * caller, while the marks, ribbons and lines choose between two pictures by a flag.
 */
#include "UI/Lists/HandRow.h"

#include <fmt/format.h>

#include <cstdlib>

#include "Models/Config/Money.h"
#include "Platform/Engine/Views.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Color SCORE{238, 20, 11}, BEANS{15, 186, 0};
constexpr float HEIGHT = 126;
constexpr int NAME_WIDTH = 120;

/// A label followed by another, the first one left-anchored at `x`.
void pair(Node* row, const std::string& title, const std::string& value, Point at, Color titleInk, Color valueInk,
          float valueSize) {
  // The value begins where the title's measured width ends, so a longer title pushes it along
  // instead of running into it.
  auto* first = place(label(title, 22, titleInk)).anchor(Anchor::Left).at(at).in(row);
  place(label(value, valueSize, valueInk)).anchor(Anchor::Left).at(at.x + first->width(), at.y).in(row);
}

}  // namespace

namespace HandRow {

const char* playTypeTitle(int playType) {
  switch (playType) {
    case 1:
      return "经典玩法：";
    case 2:
      return "炒底玩法：";
    case 3:
      return "一副牌玩法：";
    default:
      return "";
  }
}

std::array<Nickname*, 4> addNames(Node* row, const std::array<std::string, 4>& names, Color ink) {
  // The places go down the left column, then down the right, so the names must come as player,
  // partner and the two opponents.
  static constexpr Point PLACES[] = {{67, 93}, {67, 38}, {421, 93}, {421, 38}};
  std::array<Nickname*, 4> shown{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    shown[i] =
        place(create<Nickname>(names[i], Nickname::Type::Colored, 24, ink)).anchor(Anchor::Left).at(PLACES[i]).in(row);
    shown[i]->setNameLength(NAME_WIDTH);
  }
  return shown;
}

void addLevels(Node* row, const std::string& left, const std::string& right, bool leftGold, Color ink) {
  constexpr const char* GOLD = "txt/fnt_yellow_37.fnt";
  constexpr const char* BLUE = "txt/fnt_blue_36.fnt";
  place(styledLabel(left, leftGold ? GOLD : BLUE)).at(315, 68).in(row);
  place(styledLabel(right, leftGold ? BLUE : GOLD)).at(384, 68).in(row);
  // 349.5 is midway between the two levels at 315 and 384.
  place(label("对", 22, ink)).at(349.5f, 68).in(row);
}

void addWinMark(Node* row, bool big) {
  place(sprite(big ? "common/icon_win_big.png" : "common/icon_win_small.png")).at(349.5f, 103.5f).in(row);
}

void addOutcomeRibbon(Node* row, bool won) {
  place(sprite(won ? "common/icon_history_win.png" : "common/icon_history_lose.png"))
      .anchor(Anchor::TopLeft)
      .at(0, HEIGHT)
      .in(row);
}

void addChanges(Node* row, int score, int beans, bool won, Color ink) {
  pair(row, "积分变化：", score >= 0 ? fmt::format("+{}", score) : std::to_string(score), {660, 36}, ink, SCORE, 22);
  // The bean count is widened before abs, as the lowest int has no positive counterpart in an int.
  // The sign is put back by hand: -1500 gives "-" before the text for 1500, and zero gets "+".
  const std::string amount = config::getCalculateMoney(static_cast<std::uint64_t>(std::abs(std::int64_t{beans})));
  pair(row, "游戏豆变化：", (beans >= 0 ? "+" : "-") + amount, {881, 36}, ink, BEANS, 21);
  for (const float x : {71.f, 431.f}) {
    place(sprite(won ? "common/icon_privy_line.png" : "common/icon_privy_line_lose.png"))
        .anchor(Anchor::BottomLeft)
        .at(x, 64)
        .in(row);
  }
}

}  // namespace HandRow
