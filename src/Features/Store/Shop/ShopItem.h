// The cells of the shop's grid: a package or a prop, and an offer that runs for a while.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Offers.h"
#include "Records/Web/Shop.h"

class PropIcon;
namespace engine {
class Label;
}

/// A package for money or a prop for coins, as the tab shows it.
class ShopItem : public engine::Node {
 public:
  static constexpr engine::Size SIZE{236, 258};

  ShopItem(const ZZSHOPITEMINFO& item, SHOP_TYPE tab);

  ZZSHOPITEMINFO getItemInfo() const { return item_; }
  PropIcon* getPropIcon() const { return icon_; }

 private:
  void addBadges();
  void addMembersBonus();

  ZZSHOPITEMINFO item_;
  SHOP_TYPE tab_;
  PropIcon* icon_;
};

/// An offer of the beans tab, with the time left until it ends. The small-purchase offer's cell stops at the
/// end; the others also tell that the offers have changed.
class ShopDiscoutItem : public engine::Node, public EventWrapper {
 public:
  explicit ShopDiscoutItem(REWARDPURCHASE_TYPE type);

  REWARDPURCHASE_TYPE type() const { return type_; }
  /// The countdown's text, empty when the offer shows none.
  std::string countdown() const;

 private:
  /// Returns the seconds left, below 0 once the end has passed.
  int showTime();
  void updateTime();

  REWARDPURCHASE_TYPE type_;
  int endTime_ = 0;
  engine::Label* clock_ = nullptr;
};

/// The title that each kind of offer goes by.
std::string offerTitle(REWARDPURCHASE_TYPE type);
