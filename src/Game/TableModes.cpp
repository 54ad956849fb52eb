#include "Game/TableModes.h"

#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"

TableMode roomTableMode() {
  const RoomModel* room = models().getRoomModel();
  const GameVideoModel* record = models().getGameVideoModel();
  return {.tournamentRules = room->isMatch(),
          .staked = !room->isPractice(),
          .replay = record->isVideoGame(),
          .othersReplay = record->isVideoGame() && record->getOtherVideo()};
}
