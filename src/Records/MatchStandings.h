// What the game server reports about a running tournament.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PKMATCHPLAYDATA {
  std::uint64_t user_id = 0;
  std::string nick;
  int score = 0;
  int viplevel = 0;
  int viptype = 0;
  int yearflag = 0;
  std::vector<int> vipexp;
};

struct PKMATCHGAMEINFO {
  int out_score = 0;                       ///< Whoever falls below it is out.
  std::vector<PKMATCHPLAYDATA> playInfos;  ///< The leader first.
  int cur_round = 0;
  int cur_games = 0;
  std::string match_progress;
  int table_num = 0;  ///< Tables still playing.
  int base_score = 0;
};

/// Where the last hand left the player.
struct KCURMATCHRESULT {
  int rank = 0;
  int total = 0;
  int score = 0;
};

enum class KMATCHRULES { Elimination = 0, FixedRounds = 1 };

/// What the ranking view remembers about one kind of match.
struct ZZMATCRANKCLICKINFO {
  int type = 0;
  bool flag = false;
};
