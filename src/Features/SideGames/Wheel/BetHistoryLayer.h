// The wheel's history: the player's prizes, with the way from won coupons to the exchange, and what every prize is.
#pragma once

#include "UI/Dialogs/CommonPopDialog.h"

class TitleBtns;

class BetHistoryLayer : public CommonPopDialog {
 public:
  static constexpr engine::Size SIZE{828, 626};
  static constexpr engine::Size PAGE{796, 538};

  BetHistoryLayer();

  void showTag(int tab);
  int tab() const { return tab_; }

 private:
  void onEnter() override;
  void onExit() override;
  void showRecords();
  void showPage(RefPtr<engine::Node> page);

  TitleBtns* tabs_;
  engine::Node* content_;
  int tab_ = -65535;
};
