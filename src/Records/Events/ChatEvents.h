// The events of the chat window at the table.
#pragma once

#include "Records/Event.h"

/// The horn icon of either card of the chat container: flip to the other card, or offer horns.
inline constexpr Event<> NTF_HORN_CLICKED{"NTF_HORN_CLICKED"};
