// Opens, redraws and closes the returning player's gifts.
#pragma once

#include "Core/Mediator.h"
#include "Core/WindowSlot.h"
#include "Features/Rewards/Activities/UserComebackDialog.h"

class UserComebackMediator : public Mediator {
 public:
  static constexpr char NAME[] = "UserComebackMediator";

  UserComebackDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;

  // Empty while no dialog is open, so the update handler tests it before use; opening and closing
  // go through it too.
  WindowSlot<UserComebackDialog> dialog_{this, LAYER_DIALOG};
};
