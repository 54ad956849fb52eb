// Asks before the application quits.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"

class ExitAppMediator : public CommonWindowMediator {
  void addObserver() override;
  void onOpen() override;

  WindowSlot<BaseDialog> dialog_{this, LAYER_DIALOG};
};
