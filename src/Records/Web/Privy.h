// Private rooms: what may be chosen, the table made of it, and the history of games.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Records/Web/Rooms.h"
#include "Records/Web/WebResult.h"

/// The choices of the player who creates a room.
struct ZZPRIVYGAME {
  std::string createnick;
  int playtype = 0;
  int maintype = 0;
  int continuetype = 0;
  int btmoney = 0;
  int main5river = 0;
  int playgames = 0;
  int costmode = 0;
};

/// A base score on offer.
struct ZZPRIVYBTMONEY {
  int btmoney = 0;
  int moneymin = 0;
  int moneymax = 0;
  int cost = 0;
  int scoremultiple = 0;
};

/// The rule options of one play type.
struct ZZPRIVYCUSTOMRULE {
  int playtype = 0;
  std::vector<int> maintype;
  std::vector<int> rivertype;
  std::vector<int> cptype;  ///< Whether play goes on after a hand.
};

struct ZZPRIVYCONFIG {
  int costmode = 0;  ///< Set by whoever asked.
  int createmoney = 0;
  std::vector<int> games;
  std::vector<ZZPRIVYBTMONEY> btmoneys;
  std::vector<ZZPRIVYCUSTOMRULE> rule;
};

struct ZZPRIVYHISTORYUSER {
  std::string nick;
  int seatid = 0;
  std::uint64_t userid = 0;
  int ngender = 0;
  std::string avatar;
  std::string avatarurl;
  int money_chg = 0;
  int score_chg = 0;
  int prop_id = 0;
};

struct ZZPRIVYHISTORY {
  std::string game_id;
  std::int64_t ntime = 0;
  int bankerGrade = 0;
  int bankerface = 0;
  int freeface = 0;
  int bankerseat = 0;
  int roomid = 0;
  int playtype = 0;
  int continueplay = 0;
  int btmoney = 0;
  int maintype = 0;
  int costmode = 0;
  int playgames = 0;  ///< Hands agreed.
  int games_num = 0;  ///< Hands played.
  bool main5_river = false;
  std::map<std::uint64_t, ZZPRIVYHISTORYUSER> users;
};

struct PrivyConfigResult : WebResult {
  ZZPRIVYCONFIG config;
};

/// The answer both to creating and to joining.
struct PrivyJoinTableResult : WebResult {
  PKAUTOSTARTINFO table;
  PKROOM room;
  std::int64_t money = 0;  ///< Only after joining.
  int privyid = 0;
  std::string nick;
};

struct PrivyRoomInfoResult : WebResult {
  int tableid = 0;
  std::string nick;
  PKROOM room;
};

struct PrivyHistoryResult : WebResult {
  std::vector<ZZPRIVYHISTORY> history;
};
