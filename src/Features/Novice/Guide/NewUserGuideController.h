// The guide for new players: whether to invite the player, entering and leaving its table, the hand that it plays,
// the steps that the player's taps and first touches start, and its award.
#pragma once

#include "Core/Controller.h"
#include "Features/Novice/Guide/NewUserGuideGame.h"

class NewUserGuideController : public Controller {
 public:
  NewUserGuideController();

 private:
  void doGetNewUserGuideConfig();
  void onEnterNewUserGuideGame();
  void createNewUserGuideGame(int run);
  void doClickStep();
  void doAutoUpStep();
  void updateParameters();
  void doGetNewUserGuideAward();
  void onExitNewUserGuideGame();
  /// Ends the hand, and one that is still to be made.
  void dropGame();

  int clicks_ = 0;
  int raises_ = 0;
  /// Counts the entries, so that a hand asked for before the guide was left is never made.
  int runs_ = 0;
  /// A game asked for while the guide's answer was awaited.
  bool gameAsked_ = false;
  RefPtr<NewUserGuideGame> game_;
};
