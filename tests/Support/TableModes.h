// The table modes that the areas bring, for the tests that build a table's widget without the application.
#pragma once

#include "Records/Places.h"
#include "Records/TableMode.h"

namespace support {

/// The mode of a table in a room of the type, as the application would choose it now.
TableMode tableModeOf(ROOMTYPE room);

}  // namespace support
