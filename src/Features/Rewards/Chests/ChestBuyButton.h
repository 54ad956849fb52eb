// A button of the chest shop: the coin, the price and the offer's name on a green skin for one chest, a yellow one
// for more.
#pragma once

#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Web/Chests.h"

class TintButton;

struct ChestButtonLook {
  bool alwaysYellow = false;
  /// Between the coin and the price, and between the price and the name.
  float costGap = 3;
  float nameGap = 8;
};

RefPtr<TintButton> chestBuyButton(const ZZCHESTCONFIG& config, const ChestButtonLook& look, engine::TapHandler onTap);
