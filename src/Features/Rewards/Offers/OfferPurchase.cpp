/*
 * Starts the payment for an offer and runs the countdown that offer windows show. A purchase looks
 * the offer up in the model by type at the moment of paying, so a window's older copy never
 * decides which goods are bought.
 */
#include "Features/Rewards/Offers/OfferPurchase.h"

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/LocalStorageModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/PurchaseEvents.h"

namespace offer {

void buy(REWARDPURCHASE_TYPE type, bool chooseWay) {
  // The list may have been loaded again since the window opened.
  const auto record = models().getRewardPurchaseModel()->getRewardPurchase(type);
  if (!record) return;
  const PayType last = models().getLocalStorageModel()->getPayType();
  // A stored PayType::Kavrel counts as having no last way to pay, so it goes the same way as an
  // explicit choice.
  if (chooseWay || last == PayType::Kavrel) return dispatchEvent(EVT_PAY_GOODS, record->goods);
  dispatchEvent(EVT_QUICK_PAY_GOODS, {record->goods, last});
}

bool offersOtherWays() {
  return AppProtection::getInstance()->isShowMorePayType() &&
         models().getLocalStorageModel()->getPayType() != PayType::Kavrel;
}

}  // namespace offer

OfferCountdown::OfferCountdown(std::int64_t end)
    : end_(end), stamp_(engine::clock().seconds()), shown_(std::max<std::int64_t>(0, end - stamp_)) {}

// Each change shows the time left at the previous stamp. With an end of 100, started at 90, it
// shows 10 at first, still 10 at 91 and 9 at 92. At 100 it shows 1, and the next call ends it at
// 0.
OfferCountdown::Step OfferCountdown::step() {
  if (stamp_ >= end_) {
    shown_ = 0;
    return Step::Ended;
  }
  const std::int64_t now = engine::clock().seconds();
  // Also covers a clock that was set back: nothing changes until it has passed the last stamp.
  if (now - stamp_ <= 0) return Step::Same;
  shown_ = end_ - stamp_;
  stamp_ = now;
  return Step::Changed;
}
