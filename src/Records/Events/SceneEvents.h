// Events between the scenes' backgrounds and the views in front of them.
#pragma once

#include "Records/Event.h"
#include "Records/Places.h"

/// Opens the room selection, with the entry of the room that the player is in.
inline constexpr Event<PLAYERTYPE> NTF_ROOM_SELECT_LAYER{"NTF_ROOM_SELECT_LAYER"};
/// Whether the room selection is open.
inline constexpr Event<bool> NTF_UPDATE_TRIANGLE{"NTF_UPDATE_TRIANGLE"};
inline constexpr Event<> VIEW_SWITCH_TABLE_BACKGAROUND{"VIEW_SWITCH_TABLE_BACKGAROUND"};
