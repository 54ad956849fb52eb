// Seats the local player and three computer players at a table that has no server.
#pragma once

#include <array>
#include <map>

#include "Records/Seats.h"
#include "Records/Web/Users.h"

namespace OfflineSeats {

/// The local player's user id and face. A computer player's user id is its seat.
inline constexpr int kLocalUser = 999999;

/// A seat without figures of its own has none to show.
void updateSeats(const std::array<const char*, SEAT_COUNT>& nicknames, const std::map<int, ZZGAMEINFO>& figures = {});
void clearSeats();

}  // namespace OfflineSeats
