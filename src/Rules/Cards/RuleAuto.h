// What a hand does for a player without asking: the last trick, and a burial whose time has run out.
#pragma once

#include "Records/Cards.h"

namespace RuleAutoLast {

inline bool isAutoPlay(const ZZHANDDECK& leaderDeck) { return leaderDeck.count == 1; }
/// `leaderDeck` is what the leader holds after the lead.
inline bool isAutoFollow(const ZZHANDDECK& leaderDeck) { return leaderDeck.count == 0; }

}  // namespace RuleAutoLast

namespace RuleAutoCover {

/// Eight cards: the weakest of `selected`, made up from the end of `rest`, the other cards in display order.
Seqs getAutoCoverSeqs(const Seqs& selected, const Seqs& rest);

}  // namespace RuleAutoCover
