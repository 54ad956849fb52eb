// The events of the horn views, and what the buttons inside a horn ask for.
#pragma once

#include "Records/Event.h"
#include "Records/Events/AccountEvents.h"

/// Names no sender: it ends the line of every marquee.
inline constexpr Event<> SINGLELINE_DISPLAYED{"SINGLELINE_DISPLAYED"};
inline constexpr Event<bool> VIEW_NOTICE_SHOW{"VIEW_NOTICE_SHOW"};
inline constexpr Event<> NTF_SHOW_NOTICE_DIALOG{"NTF_SHOW_NOTICE_DIALOG"};
inline constexpr Event<bool> NTF_SHOW_NEW_MESSAGE{"NTF_SHOW_NEW_MESSAGE"};
inline constexpr Event<bool> NTF_SHOW_SCROLL_BOTTOM_BTN{"NTF_SHOW_SCROLL_BOTTOM_BTN"};
inline constexpr Event<> EVT_UPDATE_MESSAGE{"EVT_UPDATE_MESSAGE"};
inline constexpr Event<std::string> NTF_SET_CHAT_WORDS{"NTF_SET_CHAT_WORDS"};
inline constexpr Event<> NTF_REMOVE_PRIVY_NOTICE_DIALOG{"NTF_REMOVE_PRIVY_NOTICE_DIALOG"};
inline constexpr Event<> NTF_SHOW_PRIVY_NOTICE_DIALOG{"NTF_SHOW_PRIVY_NOTICE_DIALOG"};
/// 0 the quick horn's pop-up has closed, 1 it is open.
inline constexpr Event<int> NTF_UPDATE_QUICKHORN_STATUS{"NTF_UPDATE_QUICKHORN_STATUS"};
inline constexpr Event<std::uint64_t> EVT_GET_PERSONAL_INFO{"EVT_GET_PERSONAL_INFO"};
inline constexpr Event<int> EVT_GET_PRIVY_ROOMINFO{"EVT_GET_PRIVY_ROOMINFO"};
inline constexpr Event<int> EVT_JOIN_MATCH{"EVT_JOIN_MATCH"};
inline constexpr Event<> EVT_GET_BET_CONFIG{"EVT_GET_BET_CONFIG"};
inline constexpr Event<> EVT_GET_BTN_CONFIG{"EVT_GET_BTN_CONFIG"};
inline constexpr Event<> EVT_GET_CHEST_RECORD{"EVT_GET_CHEST_RECORD"};
inline constexpr Event<int> EVT_ATTACHED_GAME_CONFIG{"EVT_ATTACHED_GAME_CONFIG"};
