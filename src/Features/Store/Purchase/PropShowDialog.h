// The purchase of a number of one shop prop for coins, and the mediator of the purchase dialogs.
#pragma once

#include "Core/Mediator.h"
#include "Features/Store/Purchase/BuyVIPObtainDialog.h"
#include "Features/Store/Purchase/FirstBuyVIPDialog.h"
#include "Records/PropOffer.h"
#include "Records/Web/Shop.h"
#include "UI/Dialogs/CommonPopDialog.h"

class CoinPurchase;

class PropShowDialog : public CommonPopDialog {
 public:
  /// `item` is the shop's entry; `yearUpgrade` offers what is missing to a year membership.
  PropShowDialog(const ZZSHOPITEMINFO& item, int count, bool yearUpgrade);

  CoinPurchase* purchase() const { return purchase_; }

 private:
  void addProp();
  void buy(int count);
  void menuCloseCallBack() override;

  ZZSHOPITEMINFO item_;
  bool yearUpgrade_;
  std::int64_t coins_;
  CoinPurchase* purchase_;
};

class PropShowDialogMediator : public Mediator {
 public:
  static constexpr char NAME[] = "PropShowDialogMediator";

  PropShowDialog* propDialog() const { return prop_.get(); }
  FirstBuyVIPDialog* membershipDialog() const { return membership_.get(); }
  BuyVIPObtainDialog* giftPackDialog() const { return giftPack_.get(); }

 private:
  void addObserver() override;
  void openProp(const ZZSHOPITEMINFO& item, int count, bool yearUpgrade);
  void onClose();

  WindowSlot<PropShowDialog> prop_{this, LAYER_TIP};

  // The membership's purchases.
  void openMembership(const PropOffer& request);
  void openGiftPack(const ZZSHOPITEMINFO& item);
  WindowSlot<FirstBuyVIPDialog> membership_{this, LAYER_TIP};
  WindowSlot<BuyVIPObtainDialog> giftPack_{this, LAYER_TIP};
};
