// The rules of the room, at the table; a new hand closes them.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Features/Hall/Help/PlayIntroductionLayer.h"

class PlayIntroductionMediator : public CommonWindowMediator {
  void addObserver() override;
  void onOpen() override { window_.open(); }

  WindowSlot<PlayIntroductionLayer> window_{this, LAYER_DIALOG};
};
