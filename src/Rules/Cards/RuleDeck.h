// Moves between lists of seqs and hands grouped by suit.
#pragma once

#include "Records/Cards.h"

namespace RuleDeck {

ZZHANDDECK getHandDeck(CARD_SUIT mainSuit, const Seqs& seqs);
/// Ascending; empty for a void suit.
Seqs getSeqsFromHandDeck(const ZZHANDDECK& deck, CARD_SUIT suit);
Seqs getSeqsFromCountMap(const CardCounts& counts);
Seqs getSeqsAllFromDeck(const ZZHANDDECK& deck);

}  // namespace RuleDeck
