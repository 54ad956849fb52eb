// The events of payments, of the shop and of the membership.
#pragma once

#include "Records/Award.h"
#include "Records/Event.h"
#include "Records/Web/Goods.h"
#include "Records/Web/Props.h"

inline constexpr Event<> EVT_CHECK_FIRSTCHARGE{"EVT_CHECK_FIRSTCHARGE"};
inline constexpr Event<SHOP_TYPE> EVT_GET_SHOP_CONFIG_INFO{"EVT_GET_SHOP_CONFIG_INFO"};
inline constexpr Event<> EVT_GET_AUTOBUY_PROP_INFO{"EVT_GET_AUTOBUY_PROP_INFO"};
inline constexpr Event<> EVT_GET_VIP_CONFIG{"EVT_GET_VIP_CONFIG"};
inline constexpr Event<> EVT_GET_MY_PRIVILEGES_INFO{"EVT_GET_MY_PRIVILEGES_INFO"};

/// A paid order has been delivered: its product type, 0 for beans and 1 for coins.
inline constexpr Event<int> NTF_DELIVER_SUCCESS{"NTF_DELIVER_SUCCESS"};
inline constexpr Event<> EVT_GET_VIP_INFO{"EVT_GET_VIP_INFO"};
inline constexpr Event<> NTF_GET_FIRSTVIP_CONFIG_COMPLETE{"NTF_GET_FIRSTVIP_CONFIG_COMPLETE"};
inline constexpr Event<> NTF_BUY_VIP_FINISH{"NTF_BUY_VIP_FINISH"};
inline constexpr Event<> EVT_UPDATE_VIDEO_ABSTRACT{"EVT_UPDATE_VIDEO_ABSTRACT"};
inline constexpr Event<int> NTF_BUY_PROP_FINISH{"NTF_BUY_PROP_FINISH"};  // the prop id
inline constexpr Event<> NTF_UPDATE_HORN_COUNT{"NTF_UPDATE_HORN_COUNT"};
/// A timed prop has been bought.
inline constexpr Event<ZZPROPINFO> NTF_OPEN_BUY_SUCCESS_WINDOW{"NTF_OPEN_BUY_SUCCESS_WINDOW"};
/// What the player has received, for the congratulation window.
inline constexpr Event<KAWARDINFO> NTF_OPEN_CONGRADULATE_AWARD{"NTF_OPEN_CONGRADULATE_AWARD"};
