// The events of the hall.
#pragma once

#include "Records/Event.h"
#include "Records/HallCells.h"

inline constexpr Event<Value> NTF_UPDATE_NAVIGATE_MODULE_REDDOT{
    "NTF_UPDATE_NAVIGATE_MODULE_REDDOT"};  // "type": a NavigateCellType, "bView"
