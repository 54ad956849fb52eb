// Invited friends, the maker's other games and the players' group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Users.h"
#include "Records/Web/WebResult.h"

/// An invited friend.
struct RecommendList : MembershipBadge {
  std::uint64_t userid = 0;
  int games = 0;
  int totalgames = 0;  ///< Hands that the friend must play for the reward.
  std::string nick;
  std::vector<int> exper;
};

struct ZZMOREGAME {
  int id = 0;
  std::string icon_url;
  std::string alias;
  std::string name;
  std::string desc;
  std::string package_andr;
  std::string package_ios;
  std::string download_andr;
  std::string download_ios;
};

struct RecommendInfoResult : WebResult {
  int num = 0;
  int status = 0;
  std::vector<RecommendList> invitelist;
};

struct RecommendGetRwardResult : WebResult {
  std::int64_t money = 0;
};
using RecommendVerifyResult = RecommendGetRwardResult;

struct RecommendCumulateResult : WebResult {
  int num = 0;
  std::int64_t rewardedmoney = 0;
};

struct RecommendStatusResult : WebResult {
  int status = 0;  ///< Whether this device has entered an invitation code.
};

struct MoreGameResult : WebResult {
  std::vector<ZZMOREGAME> games;
};

struct JoinQQGroupResult : WebResult {
  std::string info;  ///< The address that joins the group.
};
