// Events of logging in and of the player's account.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> EVT_AUTO_LOGIN{"EVT_AUTO_LOGIN"};
/// Carries the number of the dialog to open.
inline constexpr Event<int> NTF_LOGIN_DIALOG{"NTF_LOGIN_DIALOG"};
