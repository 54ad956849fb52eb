// Posts the computer's burials to a debug collector. Nothing is sent unless the settings name one.
#pragma once

#include "Records/Cards.h"

namespace GameLogger {

/// Four lines: the hand as ids and readable, the bottom before, the bottom after.
void writeBurial(const ZZHANDDECK& hand, const CardIds& bottomBefore, const CardIds& bottomAfter);

}  // namespace GameLogger
