// The hall's quick start while the player is in the novice course: it leads to a novice table.
#pragma once

#include <optional>

#include "Records/Web/Rooms.h"

namespace novice {

/// The course's room of the remembered play type, or else its first; none while the course offers no rooms or the
/// player's beans do not fit that room.
std::optional<PKROOM> quickStartRoom();
/// Sits down in that room, or quick-enters an ordinary room.
void quickStart();

}  // namespace novice
