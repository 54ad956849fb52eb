// The events of rewards, tasks and activities.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_SIGNINFO_UPDATE{"NTF_SIGNINFO_UPDATE"};
inline constexpr Event<> NTF_UPDATE_HALL_ACTIVITY{"NTF_UPDATE_HALL_ACTIVITY"};
