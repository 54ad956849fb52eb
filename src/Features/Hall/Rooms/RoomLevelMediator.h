// Turns a tap on a room's card into the search for a table, and blocks the page while a room is entered.
#pragma once

#include "Features/Hall/Entry/PlayEntries.h"
#include "Features/Hall/Rooms/RoomLevelLayer.h"

class RoomLevelMediator : public PlayEntryMediator {
 public:
  RoomLevelMediator() : PlayEntryMediator(RoomLevelLayer::NAME) {}

 private:
  void addObserver() override;
  void onRegister() override { view_.open(); }

  WindowSlot<RoomLevelLayer> view_{this, LAYER_SCENE};
};
