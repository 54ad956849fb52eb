// Where a completed payment becomes visible: deliveries and the first-charge offer.
#pragma once

#include "Core/Controller.h"
#include "Records/Web/Goods.h"

class PayController : public Controller {
 public:
  PayController();

 private:
  void doUpdateInfo(int productType);
  void doCheckDeliver();
  void doCheckFirstCharge();
  void onCheckFirstCharge(const struct CheckFirstChargeResult& result);
  void delayShowReward();
};
