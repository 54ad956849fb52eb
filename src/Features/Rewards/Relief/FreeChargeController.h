// Relief for a player who has run out of beans: whether one is left today, and taking it.
#pragma once

#include "Core/Controller.h"

class FreeChargeController : public Controller {
 public:
  FreeChargeController();

 private:
  /// Opens the relief dialog while one is left, else the store's offer of beans.
  void onGetFreeChargeInfo();
  void onGetFreeCharge();
};
