// Beans that cost nothing: small rewards, and the relief for a player who has none left.
#pragma once

#include <cstdint>
#include <vector>

#include "Records/Web/WebResult.h"

/// A way to earn free beans.
struct ZZGETMONETITENINFO {
  static constexpr int Share = 1005;
  /// The values of `status`.
  static constexpr int NotTaken = 0, Taken = 1;

  int id = 0;
  int status = NotTaken;
  std::int64_t money = 0;
  std::int64_t extra_reward = 0;
};

/// The state of the relief.
struct ZZCHARGEINFO {
  int timeleft = 0;           ///< Seconds until the next take.
  std::uint64_t gettime = 0;  ///< When the last one was.
  bool canget = false;
  int times = 0;
  std::uint64_t freemoney = 0;
  std::uint64_t vipprsent = 0;  ///< The beans of a member's take.
  bool haschance = false;
  bool vipcuttime = false;    ///< A membership shortens the wait.
  bool sharecuttime = false;  ///< Sharing shortens the wait.
  int waittime = 0;
  int maxtime = 0;  ///< Takes allowed.

  // The offer of unlimited relief; `status` says that it was bought.
  int total_times = 0;
  std::int64_t total_money = 0;
  bool status = false;
};

struct GetMoneyResult : WebResult {
  std::vector<ZZGETMONETITENINFO> frees;
};

struct CommentAppResult : WebResult {
  int money = 0;
};

struct ShareRewardsResult : WebResult {
  int money = 0;
  bool iscuttime = false;
};

/// The reward for the day's first top-up.
struct ChargeRewardsResult : WebResult {
  int money = 0;
};

struct ChargeInfoResult : WebResult {
  ZZCHARGEINFO info;
};

struct GetFreeChargeResult : WebResult {
  std::uint64_t freemoney = 0;
  int nexttime = 0;
};
