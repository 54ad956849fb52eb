// Binds the table of a private room to its hand flow and to the room's own requests: seats, leaving, invitations.
#pragma once

#include "Features/Privy/Table/PracticeTotalResultDialog.h"
#include "Game/TableMediator.h"

class PrivyGameLayer;

class PrivyGameMediator : public TableMediator {
 public:
  static constexpr char NAME[] = "PrivyGameMediator";

 private:
  void addObserver() override;
  void onRegister() override;
  void onOption(OPTION_TYPE option) override;
  void onMenuClick(BUTTON_TYPE button) override;
  void onNotShowMain() override { declineMainAndWait(); }

  void gameReady();
  void gameExit();

  PrivyGameLayer* layer_ = nullptr;
  WindowSlot<> guessCards_{this, LAYER_SCENE};
  WindowSlot<> exitTip_{this};
  WindowSlot<PracticeTotalResultDialog> totalResult_{this, LAYER_DIALOG};
};
