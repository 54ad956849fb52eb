// What is sold for money: the goods as the payment kits know them, and the shop's bean and coin packages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Records/Web/Shop.h"

struct GoodsInfo {
  std::string name;
  std::string productId;
  int price = 0;  ///< In fen.
  GoodsName goodsName = GoodsName::None;
};

/// What the lookups give for unknown goods.
inline const GoodsInfo oDefaultGood;

GoodsInfo getGoodsInfo(GoodsName name);
GoodsInfo getGoodsInfo(std::string_view productId);

/// The amount of a package, split into what is paid for and what is given on top.
struct ShopItemExtraInfo {
  GoodsName goods = GoodsName::None;
  int amount = 0;
  int bonus = 0;
};

struct FirstChargeConfig {
  int price = 0;  ///< In yuan.
  int beans = 0;
  int bonusBeans = 0;
  int days = 0;
};

namespace config {

/// The bean packages and the coin packages, the cheapest first.
std::vector<ZZSHOPITEMINFO> getMoneyShopConfig();
std::vector<ZZSHOPITEMINFO> getZemLoShopConfig();
inline std::vector<ZZSHOPITEMINFO> getSortMoneyShopConfig() { return getMoneyShopConfig(); }
inline std::vector<ZZSHOPITEMINFO> getSortZemLoShopConfig() { return getZemLoShopConfig(); }

/// Also finds the smallest bean package, which the shop does not list.
ZZSHOPITEMINFO getShopItemInfo(GoodsName goods);
ShopItemExtraInfo getShopItemExtraInfo(GoodsName goods);
ZZSHOPITEMINFO getLargestZemLo();
/// The cheapest coin package that lifts `current` coins to `needed`; the largest when none does.
ZZSHOPITEMINFO getInviteZemLo(std::int64_t current, std::int64_t needed);

FirstChargeConfig getFirstChargeConfig();
std::string getVipRewardPackageRes(std::string_view productId);

}  // namespace config
