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
/// Pays with the way that the player used last.
struct QuickPayment {
  GoodsName goods = GoodsName::None;
  PayType payType = PayType::Kavrel;
  static constexpr auto keys() {
    return std::tuple(key("goods", &QuickPayment::goods), key("paytype", &QuickPayment::payType));
  }
};
inline constexpr Event<QuickPayment> EVT_QUICK_PAY_GOODS{"EVT_QUICK_PAY_GOODS"};
