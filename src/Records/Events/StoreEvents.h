// The events of payments, of the shop and of the membership.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Goods.h"

inline constexpr Event<> EVT_CHECK_FIRSTCHARGE{"EVT_CHECK_FIRSTCHARGE"};
inline constexpr Event<SHOP_TYPE> EVT_GET_SHOP_CONFIG_INFO{"EVT_GET_SHOP_CONFIG_INFO"};
inline constexpr Event<> EVT_GET_AUTOBUY_PROP_INFO{"EVT_GET_AUTOBUY_PROP_INFO"};
inline constexpr Event<> EVT_GET_VIP_CONFIG{"EVT_GET_VIP_CONFIG"};
inline constexpr Event<> EVT_GET_MY_PRIVILEGES_INFO{"EVT_GET_MY_PRIVILEGES_INFO"};
