// The events of the betting wheel, card guessing and the attached games.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_BETBUTTON_UPDATE{"NTF_BETBUTTON_UPDATE"};
inline constexpr Event<> NTF_ATTACHED_GAME_STATE{"NTF_ATTACHED_GAME_STATE"};
inline constexpr Event<int> EVT_GET_UPDATE_CONFIG{"EVT_GET_UPDATE_CONFIG"};                // The game id.
inline constexpr Event<Value> NTF_DOWNLOAD_PROGRESS{"NTF_DOWNLOAD_PROGRESS"};              // "gameid", "percent", "des"
inline constexpr Event<Value> NTF_DOWNLOAD_RESULT{"NTF_DOWNLOAD_RESULT"};                  // "gameid", "code"
inline constexpr Event<Value> NTF_ATTACHED_WAITING_UPDATE{"NTF_ATTACHED_WAITING_UPDATE"};  // "gameid", "des"
inline constexpr Event<> EVT_BET_ABSTRACT{"EVT_BET_ABSTRACT"};
inline constexpr Event<> NTF_BET_RED_POINT{"NTF_BET_RED_POINT"};
