// The relief for a player who has run out of beans, as the web server last reported it.
#pragma once

#include "Core/Model.h"
#include "Records/Web/FreeMoney.h"

class FreeChargeModel : public Model {
 public:
  FreeChargeModel() : Model("FreeChargeModel") {}

  ZZCHARGEINFO getChargeInfo() const { return chargeInfo_; }
  void setChargeInfo(ZZCHARGEINFO value) { chargeInfo_ = std::move(value); }

 private:
  ZZCHARGEINFO chargeInfo_;
};
