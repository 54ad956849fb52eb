// The card of one online room: its name, stakes, limits and special rules.
#pragma once

#include "UI/Buttons/TintButton.h"

struct PKROOM;

class RoomLevelItem : public TintButton {
 public:
  /// Its `position` among `count` cards decides its colours and when the light passes over it, counted from the
  /// opening of its page `openedAgo` seconds ago.
  RoomLevelItem(const PKROOM& room, int position, int count, double openedAgo = 0);
};
