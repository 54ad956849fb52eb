// The events of the shop's page, its purchase dialogs and the prompts of a player short of money.
#pragma once

#include <string>

#include "Records/Event.h"
#include "Records/Web/Shop.h"

/// A shop item offered by its product id, with the number that the offer is for.
struct ProductOffer {
  std::string productId;
  int num = 0;
  /// As for a `PropOffer`.
  Value ghostYearVip;
  bool yearUpgrade() const { return !ghostYearVip.isNull(); }
  static constexpr auto keys() {
    return std::tuple(key("productid", &ProductOffer::productId), key("num", &ProductOffer::num, 0, INT32_MAX),
                      optionalKey("ghostyearvip", &ProductOffer::ghostYearVip));
  }
};

// The shop's page.
inline constexpr Event<> NTF_SHOP_HIDE_NEW{"NTF_SHOP_HIDE_NEW"};
/// A small-purchase offer's window, by its offer type.
inline constexpr Event<int> NTF_OPEN_REWARDPURCHASE_WINDOW{"NTF_OPEN_REWARDPURCHASE_WINDOW"};
/// A membership card's gifts, shown in a tip over the card.
inline constexpr Event<ZZSHOPITEMINFO> NTF_SHOW_SHOP_VIP_REWARD{"NTF_SHOW_SHOP_VIP_REWARD"};
/// The membership level dialog, opened on a page (1 the levels).
inline constexpr Event<int> NTF_SHOW_VIP_LEVEL_DIALOG{"NTF_SHOW_VIP_LEVEL_DIALOG"};

// Before and after a prop is bought.
inline constexpr Event<ZZSHOPITEMINFO> NTF_OPEN_BUY_CONFIRMATION_WINDOW{"NTF_OPEN_BUY_CONFIRMATION_WINDOW"};
inline constexpr Event<> NTF_CLOSE_BUY_CONFIRMATION_WINDOW{"NTF_CLOSE_BUY_CONFIRMATION_WINDOW"};
inline constexpr Event<> EVT_YES_TO_USE_PROP{"EVT_YES_TO_USE_PROP"};
/// Uses a prop that the player holds, by its id.
inline constexpr Event<int> EVT_CHECK_USE_PROP{"EVT_CHECK_USE_PROP"};

// The purchase dialogs of props and memberships.
inline constexpr Event<ProductOffer> NTF_BUYPROP_BYPRODUCTID{"NTF_BUYPROP_BYPRODUCTID"};
inline constexpr Event<> NTF_REMOVE_PROP_SHOW_DIALOG{"NTF_REMOVE_PROP_SHOW_DIALOG"};
inline constexpr Event<> NTF_REMOVE_BUY_VIP{"NTF_REMOVE_BUY_VIP"};
/// The membership gift pack of a shop item.
inline constexpr Event<ZZSHOPITEMINFO> VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG{"VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG"};
inline constexpr Event<> VIEW_REMOVE_BUY_VIP_OBTAIN{"VIEW_REMOVE_BUY_VIP_OBTAIN"};

// Short of money.
inline constexpr Event<> NTF_CLOSE_GAME_MONEY_NOT_ENOUGH{"NTF_CLOSE_GAME_MONEY_NOT_ENOUGH"};
inline constexpr Event<> NTF_SHOW_NOT_ENOUGH{"NTF_SHOW_NOT_ENOUGH"};
inline constexpr Event<> NTF_REMOVE_NOT_ENOUGH{"NTF_REMOVE_NOT_ENOUGH"};
/// The player agreed to buy coins, in the prompt of the mediator named.
inline constexpr Event<std::string> NTF_ZEMLO_YES{"NTF_ZEMLO_YES"};
inline constexpr Event<> NTF_REMOVE_NOTICE_DIALOG{"NTF_REMOVE_NOTICE_DIALOG"};

// The first-charge offer.
inline constexpr Event<> NTF_REMOVE_CONFIRM_PURCHASE{"NTF_REMOVE_CONFIRM_PURCHASE"};
