// A month of membership as a gift pack: what the buyer gets at once, every week and every day, and the extra
// gifts of the first purchase, for one price.
#pragma once

#include "Records/Web/Shop.h"
#include "UI/Dialogs/BoxDialog.h"

class BuyVIPObtainDialog : public BoxDialog {
 public:
  explicit BuyVIPObtainDialog(const ZZSHOPITEMINFO& item);

  /// The figure of the first badge: the beans of the first purchase, in ten thousands.
  static int firstPurchaseTenThousands();

 private:
  void onClose() override;
  void addBadges();
  void addExtraGifts();
  void addButtons();
  void buy();

  ZZSHOPITEMINFO item_;
};
