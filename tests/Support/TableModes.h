// The table modes and the rows that the areas bring, for the tests that build a table's widget or a channel without
// the application.
#pragma once

#include "Core/Registry.h"
#include "Records/Places.h"
#include "Records/TableMode.h"

namespace support {

/// The mode of a table in a room of the type, as the application would choose it now.
TableMode tableModeOf(ROOMTYPE room);
/// The row that the areas bring for a room type.
const RoomRow& roomRowOf(ROOMTYPE room);

}  // namespace support
