// The events of props and of the prize exchange.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> UPDATE_PROPS_DATA{"UPDATE_PROPS_DATA"};
/// The prop id of an eraser that the player owns and wants to use.
inline constexpr Event<int> VIEW_USE_PROP_DIALOG{"VIEW_USE_PROP_DIALOG"};
/// Carries the kind of record that was erased (`USE_ERASE_TYPE`).
inline constexpr Event<int> NTF_SHOW_USEERASE_DIALOG{"NTF_SHOW_USEERASE_DIALOG"};
inline constexpr Event<> NTF_REMOVE_USEERASE_DIALOG{"NTF_REMOVE_USEERASE_DIALOG"};
/// Carries what the pause dialog is opened for.
inline constexpr Event<int> NTF_SHOW_STOP_PROP_TIME{"NTF_SHOW_STOP_PROP_TIME"};
inline constexpr Event<> NTF_CLOSE_STOP_PROP_TIME{"NTF_CLOSE_STOP_PROP_TIME"};
