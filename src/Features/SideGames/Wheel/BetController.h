// The web work of the betting wheel: its configuration, each spin, the prize records, the free spin's due time,
// and the announcement of a prize won while the wheel was minimised.
#pragma once

#include "Core/Controller.h"

struct BetResult;

class BetController : public Controller {
 public:
  static constexpr float ANNOUNCE_FALLBACK = 6, RED_DOT_CHECK = 300;

  BetController();

 private:
  void onGetBetConfig();
  void onGetBet(int type, int mult);
  void onGetBetRecord();
  void doGetBetAbstract();
  void onGetBetResult(const BetResult& result);
  void checkBet();
  void checkBetAdd() { onBetAdd(true); }
  /// The prize of the last spin, once, by whichever of the window and the fallback comes first.
  void onBetAdd(bool fromTimer);

  bool betAddDone_ = false;
};
