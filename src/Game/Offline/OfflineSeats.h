// Seats the local player and three computer players at a table that has no server.
#pragma once

#include <array>

#include "Records/Seats.h"

namespace OfflineSeats {

/// The local player's user id and face. A computer player's user id is its seat.
inline constexpr int kLocalUser = 999999;

void updateSeats(const std::array<const char*, SEAT_COUNT>& nicknames);
void clearSeats();

}  // namespace OfflineSeats
