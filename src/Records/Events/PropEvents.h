// The events of props and of the prize exchange.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> UPDATE_PROPS_DATA{"UPDATE_PROPS_DATA"};
