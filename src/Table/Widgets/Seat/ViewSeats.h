// The seats as the table shows them, turned so that the own one is at the bottom.
#pragma once

/// A view seat: 0 is the own one, and the others follow to the right, at the top and to the left.
using SEAT_LAYOUT = int;

inline constexpr SEAT_LAYOUT SEAT_OWN = 0, SEAT_RIGHT = 1, SEAT_TOP = 2, SEAT_LEFT = 3;
