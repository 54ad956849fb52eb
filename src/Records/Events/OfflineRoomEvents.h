// What the offline room's views tell its mediator.
#pragma once

#include "Records/Event.h"

enum class RoomMenuId {
  Setting = 0,
  Feedback = 3,
  Leave = 4,
  StartClassic = 5,
  StartBottomUp = 6,
  StartOneSet = 7,
  ResetRecord = 9,
  UserInfo = 14,
};

inline constexpr Event<RoomMenuId> VIEW_ROOM_MENU{"VIEW_ROOM_MENU"};
