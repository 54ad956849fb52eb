// How membership shows on a player: the nameplate and the colour of the name. Levels run from 1 to 7.
#pragma once

#include <string>

#include "Platform/Engine/Base/Geometry.h"

namespace config {

std::string getVIPYearNameplate(int level);
std::string getVIPMonthNameplate(int level);
std::string getVIPInvalidYearNameplate(int level);
std::string getVIPInvalidMonthNameplate(int level);
/// Empty when the player gets none. `privileged`: the nameplate privilege is on trial.
std::string getVIPNameplate(int type, int level, int yearStatus, bool privileged);
engine::Color getVIPNickColor(int type, bool redName);

}  // namespace config
