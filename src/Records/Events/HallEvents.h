// The events of the hall.
#pragma once

#include "Records/Event.h"
#include "Records/HallCells.h"

inline constexpr Event<Value> NTF_UPDATE_NAVIGATE_MODULE_REDDOT{
    "NTF_UPDATE_NAVIGATE_MODULE_REDDOT"};                                    // "type": a NavigateCellType, "bView"
inline constexpr Event<Value> NTF_OPEN_SHOP_WINDOW{"NTF_OPEN_SHOP_WINDOW"};  // "E_S_SHOP_TYPE", "E_S_SHOP_BAG_VISIBLE"
inline constexpr Event<> NTF_UPDATE_NAVIGATE_TTEM{"NTF_UPDATE_NAVIGATE_TTEM"};
inline constexpr Event<Value> NTF_WEBVIEW_SHOW{"NTF_WEBVIEW_SHOW"};  // "url", "title"
