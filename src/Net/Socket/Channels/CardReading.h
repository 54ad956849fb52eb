// Cards and declarations as they come from the server, whose card ids may be anything.
#pragma once

#include <string>
#include <vector>

#include "Records/Cards.h"

/// The suit declared is that of the last card shown.
ZZMAINSTATUS declarationOf(const std::vector<int>& cardIds, int mainStatus, int seat);

namespace game {

/// For the log. A suit or face that does not exist has an empty name.
std::string getCardNameById(int id);
std::string getCardNamesByIds(const std::vector<int>& ids);

}  // namespace game
