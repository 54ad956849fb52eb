// The invitation to the guide, offered in the hall to a player who has not taken it: start it, or skip it.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/ModalLayer.h"

class NewUserStartDialog : public util::ModalLayer {
 public:
  static constexpr char MEDIATOR[] = "NewUserStartMediator";

  NewUserStartDialog();

 private:
  void onStart();

  int presses_ = 0;
};

class NewUserStartMediator : public CommonWindowMediator {
 private:
  void onOpen() override;
  /// Reports the invitation's closing.
  void onClose() override;
  /// The hall is torn down with the invitation open: nothing to report.
  void onRemove() override { dialog_.close(); }

  WindowSlot<NewUserStartDialog> dialog_{this, LAYER_DIALOG};
};
