// What any view may ask of the store.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Goods.h"

/// An item of the coin shop, and how many of it.
struct ShopOrder {
  std::string itemId;
  int num = 0;
  static constexpr auto keys() {
    return std::tuple(key("itemid", &ShopOrder::itemId), key("num", &ShopOrder::num, 1, INT32_MAX));
  }
};
inline constexpr Event<ShopOrder> EVT_BUY_PROPS{"EVT_BUY_PROPS"};
inline constexpr Event<ShopOrder> EVT_AUTO_BUY_PROP{
    "EVT_AUTO_BUY_PROP"};                                          // the same, after buying the coins that are lacking
inline constexpr Event<GoodsName> EVT_PAY_GOODS{"EVT_PAY_GOODS"};  // pays for a package with money
