// A month of membership as a gift pack: what the buyer gets at once, every week and every day, and the extra
// gifts of the first purchase, for one price.
#pragma once

#include <cstdint>

#include "Records/Web/Shop.h"
#include "UI/Dialogs/BoxDialog.h"

class BuyVIPObtainDialog : public BoxDialog {
 public:
  explicit BuyVIPObtainDialog(const ZZSHOPITEMINFO& item);

  /// The beans of the first purchase, the figure of the first badge.
  static std::int64_t firstPurchaseBeans();

 private:
  void onClose() override;
  void addBadges();
  void addExtraGifts();
  void addButtons();
  void buy();

  ZZSHOPITEMINFO item_;
};
