// The events of rewards, tasks and activities.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_SIGNINFO_UPDATE{"NTF_SIGNINFO_UPDATE"};
inline constexpr Event<> NTF_UPDATE_HALL_ACTIVITY{"NTF_UPDATE_HALL_ACTIVITY"};
inline constexpr Event<int> NTF_GET_FREE_MONEY{"NTF_GET_FREE_MONEY"};  // 1 opens the window, 0 only fetches.
inline constexpr Event<> EVT_SILENT_GET_ACTIVITY{"EVT_SILENT_GET_ACTIVITY"};
