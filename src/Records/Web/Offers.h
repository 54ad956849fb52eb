// Purchase offers that are open for a while.
#pragma once

#include <string>
#include <vector>

#include "Records/Web/Goods.h"
#include "Records/Web/Props.h"
#include "Records/Web/WebResult.h"

enum class REWARDPURCHASE_TYPE {
  None = -1,
  WinStreak = 1,
  LevelUp = 2,
  Small = 3,
  Broke = 4,
  Adventure = 5,
  UnlimitedRelief = 6,
};

/// An offer's product id in one payment channel.
struct ZZCHNNELIDINFO {
  std::string channel;
  std::string productid;
};

struct ZZREWARDPURCHASEINFO {
  static constexpr int NotOpen = -1;

  REWARDPURCHASE_TYPE type{};
  int timeleft = 0;  ///< `NotOpen` when it is not open.
  int dueTime = 0;   ///< Set by the model.
  std::string desc;
  int streakwin = 0;
  bool longtime = false;
  std::string productid;
  std::vector<ZZCHNNELIDINFO> productid1;
  GoodsName goods = GoodsName::None;  ///< Set by the model.
  int price = 0;
  std::vector<ZAWARDPROPINFO> reward;
};

struct RewardPurchaseInfoResult : WebResult {
  std::vector<ZZREWARDPURCHASEINFO> offers;
};

struct RewardPurchaseCheckResult : WebResult {
  REWARDPURCHASE_TYPE type{};
  int timeleft = 0;
  bool isBuy = false;  ///< The player may buy it now.
};
