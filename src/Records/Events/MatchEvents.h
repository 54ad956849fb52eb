// The events of tournaments.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Users.h"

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

// Signing up, leaving and the player's own match data.
/// The join reply has arrived; the tournament joins its table once the table has started too.
inline constexpr Event<> EVT_MATCH_ROOM_INFO_FINISH{"EVT_MATCH_ROOM_INFO_FINISH"};
inline constexpr Event<> EVT_GET_MATCH_MILITARY_INFO{"EVT_GET_MATCH_MILITARY_INFO"};
inline constexpr Event<> EVT_OPEN_MATCH_MILITARY_LAYER{"EVT_OPEN_MATCH_MILITARY_LAYER"};
/// The contact details for physical prizes, as the player entered them.
inline constexpr Event<ZZPERSONALINFO> EVT_CHECK_PERSONAL_REAL_INFO{"EVT_CHECK_PERSONAL_REAL_INFO"};
/// The server holds no contact details yet.
inline constexpr Event<> NTF_OPEN_PERSONAL_INFO_INPUT{"NTF_OPEN_PERSONAL_INFO_INPUT"};
inline constexpr Event<> EVT_CLOSE_ALL_PERSONAL_REAL_INFO{"EVT_CLOSE_ALL_PERSONAL_REAL_INFO"};

// The tournament rooms and the daily rankings.
inline constexpr Event<> EVT_ENTER_MATCH_ROOM{"EVT_ENTER_MATCH_ROOM"};
/// The ranking of the selected day.
inline constexpr Event<> EVT_GET_MATCH_DETAIL_INFO{"EVT_GET_MATCH_DETAIL_INFO"};
inline constexpr Event<> NTF_CLOSE_MATCH_RANK_LAYER{"NTF_CLOSE_MATCH_RANK_LAYER"};
inline constexpr Event<> NTF_OPEN_MATCH_RANK_LAYER{"NTF_OPEN_MATCH_RANK_LAYER"};
inline constexpr Event<> NTF_REFRESH_MATCH_RANKSCORE{"NTF_REFRESH_MATCH_RANKSCORE"};
/// A ranking's first day arrived: its view lights the current day.
inline constexpr Event<> NTF_AUTO_LIGHT_CURR_DATA{"NTF_AUTO_LIGHT_CURR_DATA"};
inline constexpr Event<> NTF_REFRESH_MATCH_RANK_LAYER{"NTF_REFRESH_MATCH_RANK_LAYER"};
/// 1 while the ranking entry's window is open, 0 once it closes.
inline constexpr Event<int> NTF_MATCH_RANKENTER_BUTTON_STATUS{"NTF_MATCH_RANKENTER_BUTTON_STATUS"};
inline constexpr Event<> EVT_CLOSE_MATCH_MILITARY_LAYER{"EVT_CLOSE_MATCH_MILITARY_LAYER"};

// The daily ranking's windows.
/// Every day button of the ranking takes its plain look again.
inline constexpr Event<> NTF_REFRESH_ALL_DATA_NUTTON{"NTF_REFRESH_ALL_DATA_NUTTON"};
/// The ranking's picture from the web is in the cache, or could not be fetched.
inline constexpr Event<> NTF_MATCH_RANK_IMAGE_LOADED{"NTF_MATCH_RANK_IMAGE_LOADED"};
inline constexpr Event<> NTF_OPEN_MATCH_REWARD_DETAIL{"NTF_OPEN_MATCH_REWARD_DETAIL"};
inline constexpr Event<> NTF_OPEN_MATCH_SCORE_RULE{"NTF_OPEN_MATCH_SCORE_RULE"};
inline constexpr Event<> NTF_CLOSE_MATCH_SCORE_RULE{"NTF_CLOSE_MATCH_SCORE_RULE"};

// The contact details for physical prizes.
inline constexpr Event<> NTF_CLOSE_PERSONAL_INFO_INPUT{"NTF_CLOSE_PERSONAL_INFO_INPUT"};
inline constexpr Event<> NTF_CLOSE_PERSONAL_INFO_CONFIRM{"NTF_CLOSE_PERSONAL_INFO_CONFIRM"};
