// Enters and leaves online tables: makes and ends the game channel, switches scenes, and turns a lost connection
// into rejoins or a time-out.
#pragma once

#include "Core/Controller.h"

class OnlineGameController : public Controller {
 public:
  OnlineGameController();

  int rejoinCount() const { return rejoinCount_; }

 private:
  void onDestoryGameChannel();
  void onCreateGameChannel();
  /// A table of hands played on this device, or a replay, is entered: the online table that the player left without
  /// leaving it, whose channel lives on, is left now, so that its server writes nothing into the hand that the two
  /// share.
  void endTableLeftBehind();
  void checkRestart();
  void onEnterGameOnline();
  void onEnterMatchGame();
  void tellOfNoHandFlow();
  void onMatchTableEnd();
  void onChangeTable();
  void onLeaveGame();
  void onLeaveGameComplete();
  void onExitGameOnline();
  void doEnterAttachedH5();
  void onEnterAttachedH5();
  void onConnectBad();
  void onConnectFailed();
  void rejoinGame();
  void giveUp();
  void onRejoinGameComplete(int result);
  void resetRejoin();

  /// The way back to the hall has begun: a lost connection no longer matters.
  bool exiting_ = false;
  /// Rejoin requests since the last success; two at most.
  int rejoinCount_ = 0;
  bool rejoinPending_ = false;
};
