#include "Features/Rewards/Offers/RewardPurchaseMediator.h"

#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/ShopEvents.h"

void RewardPurchaseMediator::addObserver() {
  addEventListener(NTF_OPEN_REWARDPURCHASE_WINDOW, &RewardPurchaseMediator::onOpen);
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    if (name == getName()) closeWindows();
  });
}

void RewardPurchaseMediator::onOpen(int value) {
  closeWindows();
  const auto type = static_cast<REWARDPURCHASE_TYPE>(value);
  // The shop asks for the small purchase without knowing whether the server sent one.
  const auto offer = models().getRewardPurchaseModel()->getRewardPurchase(type);
  if (!offer) return;
  if (RewardPurchaseLayer::sells(type)) {
    dialog_.open(*offer);
  } else if (type == REWARDPURCHASE_TYPE::UnlimitedRelief && registry().has(RELIEF_OFFER)) {
    relief_.show(registry().createAddOn(RELIEF_OFFER, value).get());
  }
}
