// The suits that the three other seats are noted to be out of, by the tracker or by the player's own hand.
#pragma once

#include <vector>

namespace lack {

/// The mark for trump; the four suits are their own marks.
inline constexpr int TRUMP = 4;

/// Seats are view seats, and only the other players' have marks.
constexpr bool canMark(int seat) { return seat >= 1 && seat <= 3; }
/// The oldest first.
std::vector<int> marksOf(int seat);
bool isMarked(int seat, int mark);
/// Sets or takes away a mark and has the seat redrawn. A seat keeps its four newest.
void toggle(int seat, int mark);

}  // namespace lack
