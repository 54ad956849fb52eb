// The events on the way from the home scene into a room.
#pragma once

#include "Records/Event.h"
#include "Records/Places.h"
#include "Records/Web/Rooms.h"

// Ties each event name to the type of its payload, so that senders and listeners share one typed
// constant instead of repeating a string. Events with an empty type list name no payload. Being
// inline, the constants can be included in many sources without duplicate definitions.
inline constexpr Event<ROOMTYPE> VIEW_ROOM_LIST{"VIEW_ROOM_LIST"};
inline constexpr Event<int> VIEW_ROOM_LEVEL{"VIEW_ROOM_LEVEL"};  // The room id.
inline constexpr Event<ROOMTYPE> EVT_SELECT_ROOMTYPE{"EVT_SELECT_ROOMTYPE"};
// Takes a plain int, as the chest and table events below do, so the compiler cannot catch a chest
// id or a room number passed here.
inline constexpr Event<int> EVT_COMMON_ENTER{"EVT_COMMON_ENTER"};            // The room id.
inline constexpr Event<int> EVT_CHEST_QUICK_ENTER{"EVT_CHEST_QUICK_ENTER"};  // The chest id.
inline constexpr Event<> EVT_GET_ROOMINFO{"EVT_GET_ROOMINFO"};
inline constexpr Event<> EVT_GET_ROOMINFO_FINISH{"EVT_GET_ROOMINFO_FINISH"};
inline constexpr Event<> EVT_CHANGE_TABLE{"EVT_CHANGE_TABLE"};
inline constexpr Event<> EVT_GO_HIGHER{"EVT_GO_HIGHER"};
inline constexpr Event<> EVT_AUTO_START{"EVT_AUTO_START"};
inline constexpr Event<> EVT_GOTO_OFFLINE{"EVT_GOTO_OFFLINE"};
// The three entry notices carry no room, so a listener must know from elsewhere which entry they
// concern.
inline constexpr Event<> NTF_ENTER_BEGIN{"NTF_ENTER_BEGIN"};
inline constexpr Event<> NTF_ENTER_FAILED{"NTF_ENTER_FAILED"};
inline constexpr Event<> NTF_ENTER_FINISH{"NTF_ENTER_FINISH"};
inline constexpr Event<> NTF_ROOM_LEVEL_UPDATE{"NTF_ROOM_LEVEL_UPDATE"};
inline constexpr Event<> EVT_WEB_ENTER_HALL_REFRESH{"EVT_WEB_ENTER_HALL_REFRESH"};
inline constexpr Event<> EVT_GET_PLAYERS_NUM{"EVT_GET_PLAYERS_NUM"};
inline constexpr Event<> NTF_REFRESH_ROOM_PLAYERS{"NTF_REFRESH_ROOM_PLAYERS"};
inline constexpr Event<> NTF_ROOM_SELECT_LAYER_CLOSE{"NTF_ROOM_SELECT_LAYER_CLOSE"};
inline constexpr Event<ZZENTERFREECHARGE> NTF_FREE_CHARGE{"NTF_FREE_CHARGE"};
inline constexpr Event<int> EVT_PRIVY_JOINTABLE{"EVT_PRIVY_JOINTABLE"};  // The room number.
