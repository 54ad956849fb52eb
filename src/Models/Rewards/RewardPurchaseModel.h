// Discounted offers that are open for a while, and the choice of the one to advertise.
#pragma once

#include <optional>
#include <vector>

#include "Core/Model.h"
#include "Records/Places.h"
#include "Records/Web/Offers.h"

class RewardPurchaseModel : public Model {
 public:
  RewardPurchaseModel() : Model("RewardPurchaseModel") {}
  void reset() override { offers_.clear(); }

  /// Starts the countdown of each offer and finds the goods that sell it.
  void setRewardPurchase(std::vector<ZZREWARDPURCHASEINFO> offers);
  std::optional<ZZREWARDPURCHASEINFO> getRewardPurchase(REWARDPURCHASE_TYPE type) const;
  /// -1 seconds closes the offer.
  void updateDueTime(REWARDPURCHASE_TYPE type, int seconds);
  /// Also true for an offer that the server did not send.
  bool checkIsOverDue(REWARDPURCHASE_TYPE type) const;
  REWARDPURCHASE_TYPE getShowPurchaseType(SCENE_TYPE scene) const;

 private:
  void setDueTime();
  void setPayName();
  std::optional<REWARDPURCHASE_TYPE> laterOfTableOffers() const;
  bool showsSmallPurchase(SCENE_TYPE scene) const;

  std::vector<ZZREWARDPURCHASEINFO> offers_;
};
