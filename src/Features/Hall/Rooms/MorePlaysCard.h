// The card of one of the further ways to play.
#pragma once

#include "Models/Config/RoomCells.h"
#include "UI/Buttons/TintButton.h"

class MorePlaysCard : public TintButton {
 public:
  MorePlaysCard(const RoomSelectCellInfoBig& info, engine::TapHandler onTap);
};
