// Asks which of the exclusive gifts the player can still claim, and claims one.
#pragma once

#include "Core/Controller.h"

class ExcusiveGiftController : public Controller {
 public:
  ExcusiveGiftController();

 private:
  void doCheck();
  void doClaim(int giftId);
};
