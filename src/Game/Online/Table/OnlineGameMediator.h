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
  /// Clears the table for the next one.
  void clearForTheNextTable();
  void closeResult();

  OnlineGameLayer* layer_ = nullptr;
  /// A change of table asked of the game server, which lets the player go or refuses while it plays a hand here.
  bool leavingForAnother_ = false;
  WindowSlot<> guessCards_{this, LAYER_SCENE};
  WindowSlot<> exitTip_{this};
};
