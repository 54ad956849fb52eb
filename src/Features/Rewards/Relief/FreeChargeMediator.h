// Holds the relief dialog from its opening to its closing, whoever asks for either.
#pragma once

#include "Core/Mediator.h"
#include "Core/WindowSlot.h"
#include "Features/Rewards/Relief/FreeChargeDialog.h"

class FreeChargeMediator : public Mediator {
 public:
  static constexpr char NAME[] = "FreeChargeMediator";

  FreeChargeDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;

  WindowSlot<FreeChargeDialog> dialog_{this, LAYER_WINDOW};
};
