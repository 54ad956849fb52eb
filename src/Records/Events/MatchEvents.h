// The events of tournaments.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_MATCH_SYNC{"NTF_MATCH_SYNC"};
inline constexpr Event<> UPDATE_TICKETS_DATA{"UPDATE_TICKETS_DATA"};
inline constexpr Event<> EVT_MATCH_RANK_ENTER_VISIBLE{"EVT_MATCH_RANK_ENTER_VISIBLE"};
/// A start in a tournament found its table; the tournament joins it.
inline constexpr Event<> EVT_MATCH_GAME_INFO_FINISH{"EVT_MATCH_GAME_INFO_FINISH"};
/// The player leaves the match he signed up for, or asks to leave it while it runs.
inline constexpr Event<> EVT_QUIT_MATCH{"EVT_QUIT_MATCH"};
inline constexpr Event<> NTF_OPEN_GIVEUP_MATCH_LAYER{"NTF_OPEN_GIVEUP_MATCH_LAYER"};
/// The promotion has played out.
inline constexpr Event<> NTF_CLOSE_MATCH_CONGRALATE_RISE{"NTF_CLOSE_MATCH_CONGRALATE_RISE"};
inline constexpr Event<> NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER{"NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER"};
/// Opens the in-match ranking, or closes it when it is open.
inline constexpr Event<> EVT_SWITCH_USERS_RANK_DIALOG{"EVT_SWITCH_USERS_RANK_DIALOG"};
/// The final ranking or reward screen goes.
inline constexpr Event<> EVT_CLOSE_USERS_RANK_RESULT_LAYER{"EVT_CLOSE_USERS_RANK_RESULT_LAYER"};
/// The reward details of the daily ranking go.
inline constexpr Event<> NTF_CLOSE_MATCH_REWARD_DETAIL{"NTF_CLOSE_MATCH_REWARD_DETAIL"};
/// Whether the match table shows its players; hidden while the match fills up.
inline constexpr Event<bool> NTF_SHOW_ROLE_VISIBLE{"NTF_SHOW_ROLE_VISIBLE"};
/// 1 shows the table's rank button, 0 hides it while the standings are open.
inline constexpr Event<int> NTF_SET_RANKBUTTON_VISIBLE{"NTF_SET_RANKBUTTON_VISIBLE"};
inline constexpr Event<> EVT_GET_MATCH_RANK_INFO{"EVT_GET_MATCH_RANK_INFO"};
