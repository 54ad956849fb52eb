// Classifies a play: its suit group, its shape and its components.
#pragma once

#include "Records/Cards.h"

namespace RuleCardSet {

inline ZZCARDSET getUnknown() { return {}; }
/// CARD_TYPE_MIXED when trumps and side cards are mixed or there is no card.
int getCardType(const Seqs& seqs);
/// SUIT_NONE unless all the cards are of one suit group.
CARD_SUIT getCardSuit(const Seqs& seqs, CARD_SUIT mainSuit);
ZZCARDSET getCardSet(const Seqs& seqs, CARD_SUIT mainSuit);
/// A follow, split the way the lead is when it has the lead's shape, and a discard otherwise.
ZZCARDSET getCoverted(const ZZCARDSET& lead, CARD_SUIT mainSuit, const Seqs& seqs);

/// Whether the set is a play that can be winning a trick: of one suit group, with the parts that its pattern names
/// and no others, and as many cards in them as it counts.
bool isWholePlay(const ZZCARDSET& set);

/// Tractors, then pairs, then singles.
Seqs getSeqsFromCardSet(const ZZCARDSET& set);
int CalCardSetSeqsNum(const ZZCARDSET& set);
/// The pairs inside and outside its tractors.
int countAllPairs(const ZZCARDSET& set);
/// The cards that count as `suit` in play.
Seqs getSeqSameSuit(const Seqs& seqs, CARD_SUIT suit, CARD_SUIT mainSuit);
/// Both cards of each pair.
Seqs getSeqsFromPair(const Seqs& pairs);

}  // namespace RuleCardSet
