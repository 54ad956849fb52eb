// Shows the update tip, and keeps the game paused for as long as it is open.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/System/UpdateTipLayer.h"

class UpdateMediator : public CommonWindowMediator {
  void addObserver() override;
  void onOpen() override;
  void onClose() override;

  WindowSlot<UpdateTipLayer> tip_{this, LAYER_UPDATE};
  bool paused_ = false;
};
