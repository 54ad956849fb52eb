// Owns the windows on the road to a login, and turns a login's outcome into a tip and the home scene.
#pragma once

#include <map>

#include "Core/Mediator.h"

class LoginManageMediator : public Mediator {
  void addObserver() override;
  void showDialogById(int id);
  void removeDialogById(int id);

  std::map<int, WindowSlot<>> dialogs_;
  WindowSlot<> feedback_{this};
  WindowSlot<> updatePrompt_{this};
  WindowSlot<> loginPanel_{this, LAYER_DIALOG};
  WindowSlot<> guestTip_{this};
  WindowSlot<> serverAddress_{this, LAYER_TIP};
};
