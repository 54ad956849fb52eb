// The window of the publisher's other games.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Features/Hall/MoreGames/MoreGameLayer.h"

class MoreGameMediator : public CommonWindowMediator {
  void onOpen() override { window_.open(); }

  WindowSlot<MoreGameLayer> window_{this, LAYER_WINDOW};
};
