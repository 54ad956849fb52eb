// Membership time for coins: the card of the shop, the gifts that come with it, the weekly extra beans, the count
// and the coins that are lacking.
#pragma once

#include <vector>

#include "Records/Web/Props.h"
#include "Records/Web/Shop.h"
#include "UI/Dialogs/CommonPopDialog.h"

class CoinPurchase;

class FirstBuyVIPDialog : public CommonPopDialog {
 public:
  /// `item.amount` is the count asked for; `renewal` once the first purchase is over; `yearUpgrade` offers the
  /// time that a year membership lacks.
  FirstBuyVIPDialog(const ZZSHOPITEMINFO& item, bool renewal, bool yearUpgrade);

  CoinPurchase* purchase() const { return purchase_; }
  /// The gifts as the dialog lists them.
  const std::vector<ZZPROPINFO>& gifts() const { return gifts_; }

 private:
  void addGifts();
  void addCard();
  void buy(int count);
  void menuCloseCallBack() override;

  ZZSHOPITEMINFO item_;
  bool yearUpgrade_;
  std::int64_t coins_;
  std::vector<ZZPROPINFO> gifts_;
  CoinPurchase* purchase_ = nullptr;
};
