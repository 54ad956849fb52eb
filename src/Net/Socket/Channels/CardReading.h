// Cards and declarations as they come from the server, whose card ids may be anything.
#pragma once

#include <string>
#include <vector>

#include "Records/Cards.h"
#include "Records/Names.h"

/// The suit declared is that of the last card shown.
ZZMAINSTATUS declarationOf(const std::vector<int>& cardIds, int mainStatus, int seat);
