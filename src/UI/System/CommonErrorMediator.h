// Shows the failure of a web request, with the button that starts the recovery. A new error replaces the old.
#pragma once

#include "Core/Mediator.h"
#include "UI/Dialogs/BaseDialog.h"

class CommonErrorMediator : public Mediator {
  void addObserver() override;
  void show(int code, std::string text);

  WindowSlot<BaseDialog> dialog_{this, LAYER_ERROR};
  /// Of the error last shown, while its dialog may still be open.
  int shownCode_ = 0;
};
