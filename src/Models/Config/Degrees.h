// The twenty degrees that a player climbs by score. A level outside 1 to 20 counts as the nearest.
#pragma once

#include <cstdint>
#include <string>

namespace config {

int getDegreeLevel(std::int64_t score);
/// The score at which the level begins.
std::int64_t getDegreeScore(int level);
std::string getDegreeName(int level);
int getMaxDegreeLevel();

}  // namespace config
