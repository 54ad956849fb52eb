// Builds the offline room, the screen between the hall and an offline table, and acts on its buttons.
#pragma once

#include "Core/Mediator.h"
#include "Game/Offline/Room/OfflineRoomMenu.h"
#include "Table/Widgets/Panels/GameExpPanel.h"

class OfflineRoomMediator : public Mediator {
  void addObserver() override;
  void onRegister() override;

  void showRounds();
  void onMenuClick(RoomMenuId id);
  void onChangeScene();

  WindowSlot<OfflineRoomMenu> menu_{this, LAYER_NAVIGATE};
  WindowSlot<GameExpPanel> expPanel_{this, LAYER_NOTICE};
  WindowSlot<> roundsBar_{this, LAYER_NOTICE};
};
