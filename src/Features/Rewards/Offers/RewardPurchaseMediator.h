// Opens the dialog of the offer that the server has let the player buy, for the whole run.
#pragma once

#include "Core/Mediator.h"
#include "Features/Rewards/Offers/RewardPurchaseLayer.h"

class RewardPurchaseMediator : public Mediator {
 public:
  static constexpr char NAME[] = "RewardPurchaseMediator";
  /// The relief offer's dialog comes with the relief money; the offers open it by this name.
  static constexpr char RELIEF_OFFER[] = "InfiniteGiftFreeCharge";

  RewardPurchaseLayer* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;
  void onOpen(int type);

  WindowSlot<RewardPurchaseLayer> dialog_{this, LAYER_WINDOW};
  WindowSlot<> relief_{this, LAYER_WINDOW};
};
