// The paid offer of unlimited relief for a day: its price, the beans that come with it, and the button to buy it.
#pragma once

#include "Core/EventWrapper.h"
#include "Records/Web/Offers.h"
#include "UI/Dialogs/ModalLayer.h"

class TintButton;

class InfiniteGiftFreeCharge : public util::ModalLayer, public EventWrapper {
 public:
  /// The name that the reward offers ask for it by, with the offer's type.
  static constexpr char NAME[] = "InfiniteGiftFreeCharge";
  /// The offers' mediator, which closes it.
  static constexpr char OFFERS_MEDIATOR[] = "RewardPurchaseMediator";

  /// Null when the server has sent no offer of that type.
  static RefPtr<InfiniteGiftFreeCharge> create(REWARDPURCHASE_TYPE type);
  InfiniteGiftFreeCharge(REWARDPURCHASE_TYPE type, ZZREWARDPURCHASEINFO offer);

  TintButton* buyButton() const { return buyButton_; }

 private:
  void onEnter() override;
  void buy();

  REWARDPURCHASE_TYPE type_;
  /// What was on offer when it opened; the purchase looks the offer up again.
  ZZREWARDPURCHASEINFO offer_;
  engine::Node* content_;
  TintButton* buyButton_;
};
