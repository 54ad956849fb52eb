// Who is winning a trick, and whether a throw stands.
#pragma once

#include <span>

#include "Records/Cards.h"

namespace RulePlay {

/// How the classified follow `play` relates to `max`, which is winning the trick and was recorded as `maxPlayType`.
PLAY_TYPE getPlayType(const ZZCARDSET& max, PLAY_TYPE maxPlayType, const ZZCARDSET& play, CARD_SUIT mainSuit);

/// `thrown` itself when no other seat can beat a component of it, and otherwise the one component that must be
/// played in its place. `handDecks` are in seat order.
ZZCARDSET getThrowResult(const ZZCARDSET& thrown, int seat, std::span<const ZZHANDDECK> handDecks);

}  // namespace RulePlay
