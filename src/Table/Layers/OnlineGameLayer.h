// The table of the online rooms, also of those in which the game server finds the other players after one has entered.
#pragma once

#include "Table/Layers/RoomTableLayer.h"

class OnlineGameLayer : public RoomTableLayer {
 public:
  explicit OnlineGameLayer(const TableMode& mode);

  void ready() override;
  void changeTable() override;

 private:
  void onEnter() override;
  void onGameStart() override;

  bool isMatchTable() const { return mode_.stakeFloats(currentRoom()); }
  void seatMyself();
  void onClearOther();
  void onMatchTableBegin();
  void onReadyFaild();
  void onUpdateWaitReadyLeftTime(int seconds);
  void countTimeClock();
  void delayShowHightRoomTip();
};
