// The replies about tournaments: their rooms, the player's record and the rankings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Rooms.h"
#include "Records/Web/Users.h"
#include "Records/Web/WebResult.h"

struct ZZMATCHMILITARYINFO {
  std::string matchid;
  std::string date;
  std::string matchname;
  int rank = 0;
  std::string reward;
};

/// An entry that a ranking page offers.
struct ZZMATCHDATAINFO {
  std::int64_t id = 0;
  std::string name;
  bool hasinfo = false;
};

struct ZZMATCHREWARDDETAIL {
  std::string title;
  std::vector<std::string> desclist;
};

/// The places from `minrank` to `maxrank` earn `point` points.
struct ZZMATCHSCORERULE {
  int minrank = 0;
  int maxrank = 0;
  int point = 0;
};

/// A ranking page.
struct ZZMATCHRANKNEWRESULT {
  int type = 0;
  std::string buttonurl;
  std::int64_t curid = 0;  ///< The entry selected first.
  std::string pageurl;
  std::vector<ZZMATCHDATAINFO> buttonlist;
  std::string infodesc;
  std::vector<ZZMATCHREWARDDETAIL> rewddesc;
  std::string ruledesc;
  std::vector<ZZMATCHSCORERULE> pointrule;
};

struct ZZMATCHRANKPERINFO : MembershipBadge {
  std::string nick;
  std::uint64_t userid = 0;
  std::int64_t score = 0;
  std::vector<int> exper;
};

struct RoomInfoResult : WebResult {
  std::vector<PKROOM> rooms;
};

struct MatchResult : WebResult {
  int roomid = 0;
  PKROOM room;
};

struct MatchMilitaryResult : WebResult {
  std::vector<ZZMATCHMILITARYINFO> records;
};

struct MatchRankNewResult : WebResult {
  std::vector<ZZMATCHRANKNEWRESULT> configs;
};

/// One day's ranking, with the player's own place and score.
struct ZZRANKDAYINFO {
  std::int64_t dayid = 0;
  int rank = 0;
  std::int64_t score = 0;
  std::vector<std::string> rewd;
  std::vector<ZZMATCHRANKPERINFO> ranklist;
};

struct MatchDetailNewResult : WebResult, ZZRANKDAYINFO {};

struct MatchRankEnterResult : WebResult {
  int isshow = 0;
};
