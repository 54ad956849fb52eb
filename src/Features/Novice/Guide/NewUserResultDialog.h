// What closes the guide: a win, and the way back to the hall.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/ModalLayer.h"

class NewUserResultDialog : public util::ModalLayer {
 public:
  NewUserResultDialog();
};

class NewUserResultMediator : public CommonWindowMediator {
 private:
  void onOpen() override { dialog_.open(); }

  WindowSlot<NewUserResultDialog> dialog_{this, LAYER_DIALOG};
};
