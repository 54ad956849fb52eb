// The requests of offline play: its room, its table, the next hand and the stored match.
#pragma once

#include "Core/Controller.h"
#include "Game/Offline/OfflineGame.h"

class OfflineController : public Controller {
 public:
  OfflineController();

 private:
  void enterGame(PLAYTYPE type);
  void createGame();
  void exitGame(const bool* senderChangesScene);
  void dropGame();
  void resetRecord();

  RefPtr<OfflineGame> game_;
};
