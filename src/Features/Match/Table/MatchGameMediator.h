// Binds the tournament table to the online hand flow and to the match: the table's presses become requests, leaving
// asks the match, and the notice that the match cannot be left now opens over the table.
#pragma once

#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Game/TableMediator.h"

class MatchGameLayer;

class MatchGameMediator : public TableMediator {
 public:
  static constexpr char NAME[] = "MatchGameMediator";

 private:
  void addObserver() override;
  void onRegister() override;
  void onOption(OPTION_TYPE option) override;
  void onMenuClick(BUTTON_TYPE button) override;

  /// Gets ready at this table, or asks for one while the game server is away.
  void gameReady();
  void gameExit();

  MatchGameLayer* layer_ = nullptr;
  WindowSlot<EscapeSecondMatchDialog> leaveDialog_{this, LAYER_WINDOW};
};
