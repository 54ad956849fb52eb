// Binds the table of an online room to its hand flow, to the search for a table, and to the hall's features.
#pragma once

#include "Game/TableMediator.h"

class OnlineGameLayer;

class OnlineGameMediator : public TableMediator {
 private:
  void addObserver() override;
  void onRegister() override;
  void onOption(OPTION_TYPE option) override;
  void onMenuClick(BUTTON_TYPE button) override;
  void onNotShowMain() override { declineMainAndWait(); }

  /// Gets ready at this table, or looks for one.
  void gameReady();
  void gameExit();
  void playAgain();
  void changeTable();
  void closeResult();

  OnlineGameLayer* layer_ = nullptr;
  WindowSlot<> guessCards_{this, LAYER_SCENE};
  WindowSlot<> exitTip_{this};
};
