// Loads the reward offers, asks whether the player may buy one now, and says which to open and which to advertise.
#pragma once

#include "Core/Controller.h"

class RewardPurchaseController : public Controller {
 public:
  RewardPurchaseController();

 private:
  /// `requested` 5 comes from the hall's pop-up queue, which waits for the adventure gift.
  void doGetConfig(int requested);
  void doCheck(int type);
};
