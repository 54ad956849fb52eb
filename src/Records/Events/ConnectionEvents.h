// What the connection to the game server and its channels announce and ask for.
#pragma once

#include "Records/ErrorNotice.h"
#include "Records/Event.h"
#include "Records/Horn.h"

/// A prop that one player throws at another.
struct ZZPROPTHROW {
  std::uint64_t fromUserId = 0;
  std::uint64_t toUserId = 0;
  int propId = 0;
  int propNum = 0;
  int superProp = 0;
};

// The connection
inline constexpr Event<> EVT_LOGIN_FINISH{"EVT_LOGIN_FINISH"};
inline constexpr Event<> EVT_CHECK_INGAME{"EVT_CHECK_INGAME"};
inline constexpr Event<> EVT_CHECK_SCHEMES{"EVT_CHECK_SCHEMES"};
inline constexpr Event<> NTF_CONNECT_BAD{"NTF_CONNECT_BAD"};
inline constexpr Event<> NTF_CONNECT_TIMEOUT{"NTF_CONNECT_TIMEOUT"};
inline constexpr Event<std::string> NTF_CLOSE_ATTACHED_GAME{"NTF_CLOSE_ATTACHED_GAME"};  // why

// Finding a table
inline constexpr Event<> NTF_ENTER_START{"NTF_ENTER_START"};
inline constexpr Event<> NTF_MATCH_BEGIN{"NTF_MATCH_BEGIN"};
inline constexpr Event<> NTF_MATCH_TABLE_END{"NTF_MATCH_TABLE_END"};
/// Why the player got no seat: a code of the table-error dialog's own, or the server's.
inline constexpr Event<ErrorNotice> NTF_SHOW_TABLEERROR{"NTF_SHOW_TABLEERROR"};
inline constexpr Event<> EVT_ENTER_GAME_ONLINE{"EVT_ENTER_GAME_ONLINE"};
inline constexpr Event<> NTF_PRIVY_JOIN_SUCCESS{"NTF_PRIVY_JOIN_SUCCESS"};
inline constexpr Event<std::string> EVT_ATTACHED_H5_LAUNCH{"EVT_ATTACHED_H5_LAUNCH"};  // the game's address
inline constexpr Event<int> EVT_QUICK_ENTER{"EVT_QUICK_ENTER"};  // the play type, if one is asked for
inline constexpr Event<std::string> EVT_GET_ROOM_LIST_INFO{"EVT_GET_ROOM_LIST_INFO"};  // the logic version

// At the table
inline constexpr Event<> NTF_PRIVY_SEATS{"NTF_PRIVY_SEATS"};
inline constexpr Event<> NTF_MY_SITDOWN{"NTF_MY_SITDOWN"};
inline constexpr Event<> NTF_MY_STANDUP{"NTF_MY_STANDUP"};
// Where the players choose their seats: the server has let the player stand up; a run of hands goes on after the
// player came back, so that Ready is offered once the player sits again; the player who came back sits again.
inline constexpr Event<> NTF_CHOSEN_SEAT_LEFT{"NTF_CHOSEN_SEAT_LEFT"};
inline constexpr Event<> NTF_RUN_RESUMED{"NTF_RUN_RESUMED"};
inline constexpr Event<> NTF_RUN_RESUMED_SEATED{"NTF_RUN_RESUMED_SEATED"};
inline constexpr Event<bool> NTF_ENABLE_SITDOWN{"NTF_ENABLE_SITDOWN"};
inline constexpr Event<> NTF_USER_READY{"NTF_USER_READY"};
inline constexpr Event<> NTF_USER_LEAVE{"NTF_USER_LEAVE"};
inline constexpr Event<> EVT_MENUOPT_UPDATE{"EVT_MENUOPT_UPDATE"};
inline constexpr Event<> NTF_CLEAR_CUR_CARD{"NTF_CLEAR_CUR_CARD"};
inline constexpr Event<> NTF_SHOW_ONEBYONE_INFO{"NTF_SHOW_ONEBYONE_INFO"};
/// With true, the player asked for the tasks, and their window opens once the list is there.
inline constexpr Event<bool> EVT_GET_TASK_LIST{"EVT_GET_TASK_LIST"};
/// A phrase of the table's chat list, said by a player.
struct PresetChat {
  std::uint64_t userId = 0;
  int phrase = 0;
  static constexpr auto keys() {
    return std::tuple(key("userid", &PresetChat::userId), key("msgid", &PresetChat::phrase));
  }
};
inline constexpr Event<PresetChat> NTF_PRESET_CHAT{"NTF_PRESET_CHAT"};
inline constexpr Event<ZZPROPTHROW> NTF_EXEC_EXPRESSION{"NTF_EXEC_EXPRESSION"};
inline constexpr Event<std::string> NTF_USE_EXPRESSION_FAIL{"NTF_USE_EXPRESSION_FAIL"};  // why
inline constexpr Event<int> RLT_GUESS_CARDS{"RLT_GUESS_CARDS"};                          // the result
inline constexpr Event<> NTF_UPDATE_GUESS_CARDS{"NTF_UPDATE_GUESS_CARDS"};

// Tournaments
inline constexpr Event<> EVT_CLOSE_ALL_MATCH_DIALOGS{"EVT_CLOSE_ALL_MATCH_DIALOGS"};
inline constexpr Event<> EVT_OPEN_MATCH_WAITING_LAYER{"EVT_OPEN_MATCH_WAITING_LAYER"};
inline constexpr Event<> EVT_CLOSE_MATCH_WAITING_LAYER{"EVT_CLOSE_MATCH_WAITING_LAYER"};
inline constexpr Event<> EVT_CREATE_MATCH_ESCAPE_LAYER{"EVT_CREATE_MATCH_ESCAPE_LAYER"};
inline constexpr Event<> EVT_CREATE_USERS_RANK_RESULT_LAYER{"EVT_CREATE_USERS_RANK_RESULT_LAYER"};
inline constexpr Event<> NTF_SHOW_EXITGAME_TIP{"NTF_SHOW_EXITGAME_TIP"};
inline constexpr Event<> NTF_CREATE_MATCH_CONGRALATE_RISE{"NTF_CREATE_MATCH_CONGRALATE_RISE"};
inline constexpr Event<int> NTF_SHOW_MATCH_KICK_DIALOG{"NTF_SHOW_MATCH_KICK_DIALOG"};  // the reason
inline constexpr Event<> NTF_CREATE_MONEY_NOT_ENOUGH_LAYER{"NTF_CREATE_MONEY_NOT_ENOUGH_LAYER"};

// Broadcasts
inline constexpr Event<int> NTF_USE_HORN_RESULT{"NTF_USE_HORN_RESULT"};
inline constexpr Event<ZZHORNINFO> NTF_NEW_HORN{"NTF_NEW_HORN"};
inline constexpr Event<ZZHORNINFO> NTF_PUSHN_ONE_NOTICE{"NTF_PUSHN_ONE_NOTICE"};
inline constexpr Event<bool> EVT_GET_PROPS_INFO{"EVT_GET_PROPS_INFO"};
inline constexpr Event<> EVT_CHECK_DELIVER{"EVT_CHECK_DELIVER"};
