// The offline room and its table.
#pragma once

#include "Records/Event.h"
#include "Records/Offline.h"

// Names the signals by which the offline room and its table are entered, left, restarted and
// reset. Most are bare signals; only the table's exit and the record update can carry data.
inline constexpr Event<> EVT_ENTER_ROOM_OFFLINE{"EVT_ENTER_ROOM_OFFLINE"};
inline constexpr Event<> EVT_EXIT_ROOM_OFFLINE{"EVT_EXIT_ROOM_OFFLINE"};
inline constexpr Event<> EVT_ENTER_GAME_OFFLINE{"EVT_ENTER_GAME_OFFLINE"};
inline constexpr Event<> EVT_ENTER_GAME_BOTTOM{"EVT_ENTER_GAME_BOTTOM"};
inline constexpr Event<> EVT_ENTER_GAME_ONESET{"EVT_ENTER_GAME_ONESET"};
// Going by the note, the presence of data decides and not its value, so sending false differs from
// sending nothing.
inline constexpr Event<bool> EVT_EXIT_GAME_OFFLINE{"EVT_EXIT_GAME_OFFLINE"};  // with data, the sender changes the scene
inline constexpr Event<> EVT_GAME_RESTART_OFFLINE{"EVT_GAME_RESTART_OFFLINE"};
inline constexpr Event<> EVT_GAME_RESET_DATA{"EVT_GAME_RESET_DATA"};
inline constexpr Event<> EVT_GAME_RESET_RECORD{"EVT_GAME_RESET_RECORD"};
// The payload type is what this header needs Records/Offline.h for.
inline constexpr Event<ZZOFFLINERECORD> NTF_OFFLINE_UPDATE{"NTF_OFFLINE_UPDATE"};
inline constexpr Event<> NTF_CLOSE_OFFLINE_TO_ONLINE{"NTF_CLOSE_OFFLINE_TO_ONLINE"};
inline constexpr Event<> NTF_OFFLINE_PROP_INFO_CLOSE{"NTF_OFFLINE_PROP_INFO_CLOSE"};
inline constexpr Event<> NTF_VIEW_CARDS_GUID_CLOSE{"NTF_VIEW_CARDS_GUID_CLOSE"};
