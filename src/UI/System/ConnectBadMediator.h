// Tells a player who is not at a table that the game server's connection is lost, or that the
// account has logged in elsewhere.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"

class ConnectBadMediator : public CommonWindowMediator {
  void addObserver() override;
  void show(const DialogMessage& message);

  WindowSlot<BaseDialog> dialog_{this};
};
