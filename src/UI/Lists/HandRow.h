// The pieces that a row of played hands shows the same way, in the private rooms' records and in the replays: the
// four players, the levels that each side reached, the changes of score and beans, and the marks of the outcome.
// A row is 1099 by 126.
#pragma once

#include <array>
#include <string>

#include "Platform/Engine/Text/Label.h"

class Nickname;

namespace HandRow {

/// "经典玩法：" and the others; empty for a play type that is not known.
const char* playTypeTitle(int playType);
/// The player and the partner on the left, the opponents on the right. A name may be empty.
std::array<Nickname*, 4> addNames(engine::Node* row, const std::array<std::string, 4>& names, engine::Color ink);
/// The left side's level, "对" and the right side's; one of them is gold, the other blue.
void addLevels(engine::Node* row, const std::string& left, const std::string& right, bool leftGold, engine::Color ink);
/// What a banker's side won, at the top between the levels: the big mark for three levels.
void addWinMark(engine::Node* row, bool big);
/// The ribbon in the top left corner.
void addOutcomeRibbon(engine::Node* row, bool won);
/// The player's changes of score and beans, and the lines beneath the names.
void addChanges(engine::Node* row, int score, int beans, bool won, engine::Color ink);

}  // namespace HandRow
