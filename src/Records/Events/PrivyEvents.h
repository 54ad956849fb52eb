// The events of the private rooms: the rules on offer, creating and joining a room, its seats and its history.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Privy.h"

// What the hall and the table ask of the private rooms' controller
inline constexpr Event<int> EVT_PRIVY_CONFIG{"EVT_PRIVY_CONFIG"};  // the cost mode: 0 beans, 1 practice
inline constexpr Event<ZZPRIVYGAME> EVT_PRIVY_CREATE{"EVT_PRIVY_CREATE"};
inline constexpr Event<int> EVT_PRIVY_SIT_DOWN{"EVT_PRIVY_SIT_DOWN"};  // the view seat
inline constexpr Event<> EVT_PRIVY_STAND_UP{"EVT_PRIVY_STAND_UP"};
inline constexpr Event<> EVT_PRIVY_HISTORY_CONFIG{"EVT_PRIVY_HISTORY_CONFIG"};
// The controller takes these and does nothing with them: a change of seat goes as EVT_PRIVY_SIT_DOWN.
inline constexpr Event<> EVT_PRIVY_EXCHANGE_SEAT{"EVT_PRIVY_EXCHANGE_SEAT"};
inline constexpr Event<> EVT_PRIVY_IN{"EVT_PRIVY_IN"};
inline constexpr Event<> EVT_PRIVY_OUT{"EVT_PRIVY_OUT"};

// What it announces
inline constexpr Event<ZZPRIVYCONFIG> SHOW_PRIVY_CREATE{"SHOW_PRIVY_CREATE"};
/// The keypad forgets the number typed.
inline constexpr Event<> EVT_CLEAR_SELECTED_NUM{"EVT_CLEAR_SELECTED_NUM"};
inline constexpr Event<> VIEW_PRIVY_HISTORY{"VIEW_PRIVY_HISTORY"};
/// A room of the history was touched: its game id.
inline constexpr Event<std::string> VIEW_PRIVY_HISTORY_DETAIL{"VIEW_PRIVY_HISTORY_DETAIL"};
/// The history goes.
inline constexpr Event<> VIEW_PRIVY_HISTORY_CLOSE{"VIEW_PRIVY_HISTORY_CLOSE"};

// At the private table
/// Whether the button of the players at the table shows.
inline constexpr Event<bool> NTF_BTN_FRIEND_VISIBLE{"NTF_BTN_FRIEND_VISIBLE"};

// The private-room hall
inline constexpr Event<int> VIEW_PRIVY_BUTTON{"VIEW_PRIVY_BUTTON"};  // which button, as the page numbers them
