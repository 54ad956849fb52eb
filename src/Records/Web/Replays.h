// A recorded game as the server lists it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Records/Web/Rooms.h"
#include "Records/Web/WebResult.h"

struct ZZVIDEOUSER {
  std::string nick;
  int seatid = 0;
  std::uint64_t userid = 0;
  int gender = 0;
  int faceid = 0;
  std::string avatarurl;
  std::string avatar;
  int moneychg = 0;
  int scorechg = 0;
  std::vector<int> propid;  ///< The props used in the hand.

  // The card-guessing side game.
  int guesstype = 0;
  int guessnum = 0;
  int awardmoney = 0;
  int guessedgames = 0;
  int totalgames = 0;
};

struct ZZVIDEOROOMINFO {
  int roomid = 0;
  bool onebyone = false;
  int double_type = 0;  ///< Only in an abstract.
  bool random_main = false;
  bool washcard = false;  ///< Only in an abstract.
  int costmode = 0;
  int money_min = 0;
  int cost = 0;
  int rise_levels = 0;
  int playtype = 0;
  int roomtype = 0;
  int money_max = 0;
  int game_levels = 0;
  bool main5_river = false;
  int base_point = 0;
  int main_type = 0;
  std::string roomname;
  bool doubled = false;        ///< Only in the list.
  bool iscardshuffle = false;  ///< Only in the list.

  /// The room as the replay's table reads it: the recorded room, but for the river's rule, whose tip is for a player
  /// who is about to play.
  PKROOM tableRoom() const {
    PKROOM table = room();
    table.main5_river = false;
    return table;
  }

  /// The recorded room as a room of the list, with the fields that both name.
  PKROOM room() const {
    return {.roomid = roomid,
            .roomtype = roomtype,
            .playtype = playtype,
            .main_type = main_type,
            .roomname = roomname,
            .cost = cost,
            .base_point = base_point,
            .money_min = money_min,
            .money_max = money_max,
            .double_type = double_type != 0,
            .onebyone = onebyone,
            .main5_river = main5_river,
            .random_main = random_main,
            .washcard = washcard,
            .rise_levels = rise_levels,
            .game_levels = game_levels,
            .costmode = costmode};
  }
};

struct ZZPLAYBACKCONFIG {
  static constexpr int Uploading = 1;

  std::string playtime;
  std::string url;  ///< Of the replay package.
  std::string playbackid;
  int status = 0;
  int bankerGrade = 0;
  int bankerface = 0;
  int freeface = 0;
  int bankerseat = 0;
  int currcnt = 0;  ///< The hand's number in a run.
  int tableid = 0;
  std::map<std::uint64_t, ZZVIDEOUSER> users;
  ZZVIDEOROOMINFO roominfo;
};

struct GetGameVideoListResult : WebResult {
  int maxnum = 0;  ///< The most replays that the server keeps for a player.
  std::vector<ZZPLAYBACKCONFIG> configs;
};

struct GetGameVideoResult : WebResult {
  ZZPLAYBACKCONFIG config;
};
