// The part of a table's mode that follows the room entered and the record on view rather than the room's type.
#pragma once

#include <string>

#include "Records/TableMode.h"

/// A room type's row starts from this and says what its tables do besides.
TableMode roomTableMode();

/// Against the computer, nothing is offered beside the table, and the computer plays at once, so the table shows its
/// marks without waiting. `exitText` asks the player to confirm leaving.
TableMode localTableMode(std::string exitText);
