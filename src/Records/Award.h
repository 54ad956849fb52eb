// What the player has just received, as the award overlay shows it.
#pragma once

#include <vector>

#include "Records/Web/Props.h"

struct KAWARDINFO {
  int money = 0;  ///< Beans.
  std::vector<ZAWARDPROPINFO> awardList;
  int extraType = 0;
  int delaySeconds = 0;  ///< Of a delayed opening.
};
