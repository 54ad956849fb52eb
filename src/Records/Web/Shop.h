// The shop's items, and what a purchase with coins brings.
#pragma once

#include <string>
#include <vector>

#include "Records/Web/Goods.h"
#include "Records/Web/Membership.h"
#include "Records/Web/Props.h"
#include "Records/Web/WebResult.h"

struct ZZSHOPITEMINFO {
  SHOP_TYPE type = SHOP_TYPE::Beans;
  std::string id;  ///< The product id.
  std::string name;
  std::string desc;
  std::string cuxiao;  ///< The promotion's text.
  std::string firstdesc;
  int icon = 0;
  int style = 0;     ///< The badge: 1 hot, 2 best value.
  int cost = 0;      ///< Yuan for a package, coins for a prop.
  float zhekou = 0;  ///< The discount factor.
  int buypropid = 0;
  GoodsName goods = GoodsName::None;  ///< Only in the built-in packages.
  int amount = 0;
};

struct ZZSHOPCONFIG {
  int ver = 0;
  std::vector<ZZSHOPITEMINFO> content;
  std::string adurl;
  std::vector<GoodsName> double_reward;  ///< Goods whose first purchase is doubled.
};

struct ZZBUYRESULT {
  static constexpr int MembershipUnchanged = -1;

  int coin = 0;
  std::vector<ZZPROPINFO> props;
  bool hasCfg = false;
  ZZSHOPCONFIG cfg;
  ZZVIPINFO vipinfo{.viptype = MembershipUnchanged};
  std::vector<ZAWARDPROPINFO> xufei_reward;  ///< For renewing a membership.
  std::vector<ZAWARDPROPINFO> vippackage;
};

struct ShopInfoResult : WebResult {
  SHOP_TYPE type = SHOP_TYPE::Beans;
  ZZSHOPCONFIG config;
};

struct ShopBuyItemResult : WebResult {
  ZZBUYRESULT purchase;
};

/// The prop that is to be bought once the coins have arrived: only its `id` and `amount`.
struct GetAutoBuyPropInfoResult : WebResult {
  ZZSHOPITEMINFO item;
};
