#include "Game/TableModes.h"

#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"

TableMode roomTableMode() {
  const RoomModel* room = models().getRoomModel();
  const GameVideoModel* record = models().getGameVideoModel();
  TableMode mode{.replay = record->isVideoGame(), .staked = !room->isPractice()};
  mode.namesHidden = mode.replay && record->getOtherVideo();
  if (room->isMatch()) {
    // A tournament's rules: points in place of beans, the server seats the players and nobody is kicked.
    mode.countsPoints = true;
    mode.trusteeshipPenalty = "被淘汰并取消比赛奖励";
    mode.memberTools = mode.kick = mode.memberEntrance = false;
    mode.menu = TableMenu::Ranking;
    mode.handMenuFromStart = mode.serverSeats = mode.serverFillsSeats = true;
  }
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
