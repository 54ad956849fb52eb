// The dialogs that sell a reward offer: the bundle, its price, the time left and the buy button. The win-streak,
// level-up, small and broke offers share one dialog; what differs is a row of its table.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Features/Rewards/Offers/OfferPurchase.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine
class LabelButton;

/// One tile of a bundle; `firstCharge` marks what the first purchase adds to it.
struct ZZREWARDPURCHASEDISPLAY {
  ZAWARDPROPINFO prop;
  bool firstCharge = false;
};

/// The offer's items, or with `withFirstCharge` also those of the first purchase while it is open: the first
/// purchase's beans, the offer's beans, the first purchase's other items, then the offer's.
std::vector<ZZREWARDPURCHASEDISPLAY> bundleOf(const ZZREWARDPURCHASEINFO& offer, bool withFirstCharge);

class RewardPurchaseProp : public engine::Node {
 public:
  RewardPurchaseProp(const ZZREWARDPURCHASEDISPLAY& item, int index);

  int index() const { return index_; }

 private:
  int index_;
};

struct OfferLook;

class RewardPurchaseLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr char MEDIATOR[] = "RewardPurchaseMediator";

  /// Whether the dialog sells offers of that type.
  static bool sells(REWARDPURCHASE_TYPE type);
  /// `offer` is a copy: the model's list is replaced by every load.
  explicit RewardPurchaseLayer(ZZREWARDPURCHASEINFO offer);

  REWARDPURCHASE_TYPE type() const { return offer_.type; }
  LabelButton* buyButton() const { return buyButton_; }
  engine::Node* closeButton() const { return closeButton_; }
  std::string countdownText() const;
  const std::vector<RewardPurchaseProp*>& tiles() const { return tiles_; }
  engine::ScrollView* bundleView() const { return bundleView_; }

 private:
  void onEnter() override;
  void onExit() override;
  void addPriceLine();
  void addBundle();
  void tick();
  void buy(bool chooseWay);
  void close(bool resumeQueue);

  const OfferLook& look_;
  ZZREWARDPURCHASEINFO offer_;
  OfferCountdown countdown_;
  engine::Node* background_;
  engine::Label* countdownLabel_ = nullptr;
  LabelButton* buyButton_ = nullptr;
  engine::Node* closeButton_ = nullptr;
  engine::ScrollView* bundleView_ = nullptr;
  std::vector<RewardPurchaseProp*> tiles_;
};
