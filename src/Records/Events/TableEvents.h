// What the table layers hear and say beyond the hand itself.
#pragma once

#include "Records/Event.h"
#include "Records/Hand.h"

// Gives the table layers shared constants for their signals. All but the last two name no payload,
// so they tell only that something happened.
inline constexpr Event<> EVT_MENUOPT_RESET{"EVT_MENUOPT_RESET"};
inline constexpr Event<> EVT_SET_NEWUSERGUIDE_AIQUICK{"EVT_SET_NEWUSERGUIDE_AIQUICK"};
inline constexpr Event<> NTF_CLEAR_OTHER{"NTF_CLEAR_OTHER"};
inline constexpr Event<> NTF_CLOSE_TASKLAYER{"NTF_CLOSE_TASKLAYER"};
inline constexpr Event<> NTF_GAME_JOIN_BEGIN{"NTF_GAME_JOIN_BEGIN"};
inline constexpr Event<> NTF_HIDE_GAME_MOREMENU{"NTF_HIDE_GAME_MOREMENU"};
inline constexpr Event<> NTF_OPEN_NEW_USER_CHEST_SCENE{"NTF_OPEN_NEW_USER_CHEST_SCENE"};
inline constexpr Event<> NTF_REMOVE_READY{"NTF_REMOVE_READY"};
inline constexpr Event<> NTF_START_BEGIN{"NTF_START_BEGIN"};
inline constexpr Event<> VIEW_CHATLL_CLOSE{"VIEW_CHATLL_CLOSE"};
inline constexpr Event<> VIEW_USERINFO_CLOSE{"VIEW_USERINFO_CLOSE"};
inline constexpr Event<bool> NTF_UPDATE_TOP_BAR{"NTF_UPDATE_TOP_BAR"};
// The record holds its seat as a plain int; by the rule in Hand.h it is a view seat here, not the
// real seat that the model keeps.
inline constexpr Event<ZZHANDSEQS> NTF_CARD_GRAY{"NTF_CARD_GRAY"};
