// The events of tournaments.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_MATCH_SYNC{"NTF_MATCH_SYNC"};
inline constexpr Event<> UPDATE_TICKETS_DATA{"UPDATE_TICKETS_DATA"};
inline constexpr Event<> EVT_MATCH_RANK_ENTER_VISIBLE{"EVT_MATCH_RANK_ENTER_VISIBLE"};
/// A start in a tournament found its table; the tournament joins it.
inline constexpr Event<> EVT_MATCH_GAME_INFO_FINISH{"EVT_MATCH_GAME_INFO_FINISH"};
