// The rankings, and the prizes of the purchase ranking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Users.h"
#include "Records/Web/WebResult.h"

struct RANKUSERINFO : MembershipBadge {
  int rank = 0;
  int face = 0;
  std::string nick;
  std::int64_t score = 0;
  std::uint64_t userid = 0;
  std::int64_t scorech = 0;
  int rankch = 0;
  // The gaps to places 100 and 20, in the player's own row only.
  std::int64_t gapscore100 = 0;
  std::int64_t gapscore20 = 0;
  int frame = 0;
  std::string avatar;
  std::string avatarurl;
  std::vector<int> exper;
};

/// A notable player of the achievement ranking.
struct RANKTARENTOINFO : MembershipBadge {
  std::uint64_t userid = 0;
  int face = 0;
  std::string name;  ///< The achievement's title.
  std::string nick;
  int num = 0;
  int runningdays = 0;
  int type = 0;
  int gender = 0;
  std::string avatar;
  std::string avatarurl;
  std::vector<int> exper;
};

struct RECHARGEAWARDCONFIG {
  std::string AWARD_RANK;  ///< The places that get it, as shown.
  int AWARD_VIPPOINT = 0;
  int prop_id = 0;
  int prop_num = 0;
};

struct RankResult : WebResult {
  RANKUSERINFO myinfo;
  std::vector<RANKUSERINFO> users;
  int ranktype = 0;
};

struct TarentoRankResult : WebResult {
  std::vector<RANKTARENTOINFO> achievements;
};

struct RechargeAwardConfigResult : WebResult {
  int lastmon_rank = 0;
  bool isaward = false;  ///< A prize waits to be claimed.
  std::vector<RECHARGEAWARDCONFIG> awards;
};

using GetRechargeAwardResult = WebResult;
