// Believable profiles and thinking times for the computer players of the novice course.
#pragma once

#include "Records/Profiles.h"

namespace config {

ZZUSERINFO getRandomUserInfo();
ZZGAMEINFO getRandomGameInfo();
ZZUSERSHOWINFO getRandomVipInfo();
/// In seconds.
int getAIplayTime();

}  // namespace config
