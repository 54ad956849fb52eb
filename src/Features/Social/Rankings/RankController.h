// The boards, the talents and the recharge board's prizes over the web, into the rank model.
#pragma once

#include "Core/Controller.h"

class RankController : public Controller {
 public:
  RankController();

 private:
  void doGetRankList(int kind);
  void doGetTarentoRank();
  void doRechargeAwardConfig();
  void doGetRechargeAward();
};
