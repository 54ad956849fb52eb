#include "Game/TableModes.h"

#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"

TableMode roomTableMode() {
  const RoomModel* room = models().getRoomModel();
  const GameVideoModel* record = models().getGameVideoModel();
  TableMode mode{.replay = record->isVideoGame(), .staked = !room->isPractice()};
  mode.namesHidden = mode.replay && record->getOtherVideo();
  mode.floatingStake = &PKROOM::floatingStake;
  return mode;
}

TableMode localTableMode(std::string exitText) {
  TableMode mode = roomTableMode();
  mode.local = true;
  mode.attachedGames = mode.guessing = mode.playersComeAndGo = false;
  mode.bankerMarkDelay = 0;
  mode.mainSuitTipDelay = 1.6f;
  mode.exitText = std::move(exitText);
  return mode;
}
