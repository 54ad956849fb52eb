// A room with its rules and time limits, and the replies about entering one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Props.h"
#include "Records/Web/WebResult.h"

/// A physical prize.
struct ZREALAWARDPROPINFO {
  std::string iconeurl;
  int num = 0;
  std::string name;
};

/// A bundle of goods: a tournament's fee or one of its prizes.
struct PKMATCHRCONFIG {
  std::vector<ZAWARDPROPINFO> props;
  std::vector<PKMATCHTICKET> tickets;
  std::vector<ZREALAWARDPROPINFO> realprops;
};

/// A stage of a tournament.
struct PKMATCHRPROCESSCONFIG {
  int processid = 0;
  std::string processname;
  std::string processdesc;
  std::string processround;
};

struct PKMATCHROOMINFO {
  int matchid = 0;
  bool hasrankinfo = false;
  int television = 0;
  std::string title;
  int type = 0;
  int num = 0;
  std::string begintime;
  std::string desc;
  PKMATCHRCONFIG cost;
  std::vector<PKMATCHRCONFIG> reward;  ///< First place first.
  std::string matchiconurl;
  std::string content;
  std::vector<PKMATCHRPROCESSCONFIG> processcfg;
};

struct PKROOM {
  /// The `costmode` of a private practice room.
  static constexpr int PracticeCostMode = 1;

  int roomid = 0;
  int roomtype = 0;
  int playtype = 0;
  int main_type = 0;  ///< 1: the levels 5, 10 and K must be played; else those of `faces_must_done`.
  std::string roomname;
  int cost = 0;
  int base_point = 0;
  int money_min = 0;
  int money_max = 0;
  int online_count = 0;
  bool double_type = false;
  int face_begin = 0;
  int face_end = 0;
  std::vector<int> faces_must_done;
  bool bottomup = false;  ///< The bottom may be fried.
  bool onebyone = false;  ///< A run of `game_levels` hands is played in a row.
  bool main5_river = false;
  bool random_main = false;
  bool washcard = false;
  int score_multiple = 0;
  int rise_levels = 0;
  int game_levels = 0;

  int deal_time = 0;
  int abandon_time = 0;
  int main_make_time = 0;
  int cover_common_time = 0;
  int bottomup_time = 0;
  int cover_bottomup_time = 0;
  int play_time = 0;
  int follow_time = 0;
  int digout_time = 0;
  int result_time = 0;

  PKMATCHROOMINFO matchinfo;   ///< Of a tournament room only.
  bool dynamic_score = false;  ///< Read as floatingStake().
  int costmode = 0;            ///< `PracticeCostMode` marks a private practice room.

  /// The stake floats with the players, and the game server finds the table after the player has entered.
  bool floatingStake() const { return dynamic_score; }
};

/// The table to sit at on the game server.
struct PKAUTOSTARTINFO {
  int roomid = 0;
  int tableid = 0;
  int seatid = 0;
};

struct PKONEROOMINFO {
  int roomid = 0;
  int num = 0;
};

/// The players behind one entry of the home scene.
struct PKROOMPLAYER {
  static constexpr int PrivateRooms = 3;

  int type = 0;
  std::vector<PKONEROOMINFO> rooms;
  std::string desc;
};

/// Relief beans paid on entering a room.
struct ZZENTERFREECHARGE {
  std::int64_t presentmoney = 0;
  int totaltimes = 0;
  int times = 0;
};

struct RoomListInfoResult : WebResult {
  std::vector<PKROOM> rooms;
};

struct EnterRoomResult : WebResult, ZZENTERFREECHARGE {
  int status = 0;
  int roomid = 0;
  std::int64_t money = 0;
  bool isfreecharge = false;
};

struct StartResult : WebResult {
  PKAUTOSTARTINFO table;
};

struct GameStateResult : WebResult {
  bool isplay = false;
  bool ismatch = false;
  int roomtype = 0;
};

struct OnlineCountResult : WebResult {
  std::vector<PKROOMPLAYER> players;
};
