// Believable profiles and thinking times for the computer players of the novice course.
#pragma once

#include "Records/Profiles.h"

namespace config {

ZZUSERINFO getRandomUserInfo();
ZZGAMEINFO getRandomGameInfo();
ZZUSERSHOWINFO getRandomVipInfo();
/// The partner of the new-user guide, as his seat and his card both show him: his figures, and his whole profile
/// with the face that his seat drew.
ZZGAMEINFO getGuidePartnerFigures();
ZZDISPLAYEDINFO getGuidePartnerProfile(int face);
/// In seconds.
int getAIplayTime();

}  // namespace config
