// The shop's membership tab: the cards for sale, a notice of what each brings, and the way to the membership's pages.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Props.h"
#include "Records/Web/Shop.h"

namespace engine {
class ScrollView;
}

/// A row of gifts that goes at the next touch anywhere.
class VipRewardNode : public engine::Node {
 public:
  static constexpr char ADD_ON[] = "VipRewardNode";

  VipRewardNode();

  /// An empty list shows nothing. The year card's tip points the other way.
  void setInfo(const std::vector<ZZPROPINFO>& props, bool yearCard);
  void hide() { remove(); }

 private:
  static RefPtr<Node> getAwardProp(int propId, int count);
};

/// One membership card.
class ShopVipItem : public engine::Node, public EventWrapper {
 public:
  explicit ShopVipItem(const ZZSHOPITEMINFO& item);

  ZZSHOPITEMINFO getItemData() const { return item_; }

 private:
  ZZSHOPITEMINFO item_;
  engine::Node* icon_;
};

class ShopVipNode : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size SIZE{1025, 557};

  ShopVipNode();

  /// Rebuilds the cards from the shop's membership items.
  void reSetList();
  void showGiftReward(const ZZSHOPITEMINFO& item);

  const std::vector<RefPtr<ShopVipItem>>& cards() const { return cards_; }
  engine::ScrollView* list() const { return list_; }
  engine::Node* tipLayer() const { return tips_; }

 private:
  void addNotice();

  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  engine::ScrollView* list_;
  engine::Node* tips_;
  std::vector<RefPtr<ShopVipItem>> cards_;
};

/// What the notice says of one membership item.
std::string membershipNotice(const ZZSHOPITEMINFO& item);
