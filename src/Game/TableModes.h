// The part of a table's mode that follows the room entered and the record on view rather than the room's type.
#pragma once

#include "Records/TableMode.h"

/// A room type's row starts from this and says what its tables do besides.
TableMode roomTableMode();
