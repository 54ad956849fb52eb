// The events of replays.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> EVT_PROCESS_SAVERESULT{"EVT_PROCESS_SAVERESULT"};
inline constexpr Event<float> UPDATE_VIDEO_VALUE{"UPDATE_VIDEO_VALUE"};  // the share of the frames played
