// What any view may ask of the store.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Goods.h"

inline constexpr Event<Value> EVT_BUY_PROPS{"EVT_BUY_PROPS"};  // "itemid", "num"
inline constexpr Event<Value> EVT_AUTO_BUY_PROP{
    "EVT_AUTO_BUY_PROP"};                                          // the same, after buying the coins that are lacking
inline constexpr Event<GoodsName> EVT_PAY_GOODS{"EVT_PAY_GOODS"};  // pays for a package with money
