// The follow that the table makes for a player whose time ran out: the led shape, tractors first, then pairs,
// then single cards, keeping as many of the raised cards as it can and otherwise spending the cheapest.
#pragma once

#include "Records/Cards.h"

namespace OvertimeFollow {

/// `lead` is the card set that is winning the trick, `hand` what the player holds and `selected` the raised cards
/// that the player may still play. The result has as many cards as the lead whenever the hand does.
Seqs compose(const ZZCARDSET& lead, Seqs hand, Seqs selected, CARD_SUIT mainSuit);

/// The composed follow when the rules allow it, and otherwise the plain legal follow. `deck` is `hand` grouped.
Seqs choose(const ZZCARDSET& lead, const Seqs& hand, const ZZHANDDECK& deck, const Seqs& selected, CARD_SUIT mainSuit);

/// The `count` cheapest cards, cheapest first: side cards before trumps, and cards without points before those with.
Seqs cheapest(Seqs cards, std::size_t count);

}  // namespace OvertimeFollow
