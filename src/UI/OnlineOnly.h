// What the buttons that need a login share.
#pragma once

#include "Records/Web/Goods.h"

/// Whether the player is logged in. One who is not is told so.
bool requireLogin();

/// Opens the shop at a tab, with its button for the bag.
void openShop(SHOP_TYPE tab);
