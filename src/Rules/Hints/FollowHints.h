// Help with a follow: the candidates, the cards it must contain and the cards it may not.
// `hand` lies in display order; `lead` is the card set that is winning the trick.
#pragma once

#include "Records/Cards.h"

namespace RuleCardSet {

/// Candidate follows: all of them legal, and at least one when the hand has enough cards.
std::vector<ZZCARDSET> getCardSetsCue(const Seqs& hand, const ZZCARDSET& lead, CARD_SUIT mainSuit);
/// The cards that the player has no choice about.
Seqs getAutoCueCardSeqs(const Seqs& hand, const ZZCARDSET& lead, CARD_SUIT mainSuit);
Seqs getDisabledCardSeqs(const Seqs& hand, const ZZCARDSET& lead, CARD_SUIT mainSuit);

/// Windows of `count` cards that slide from the weak end of the list; pairs are reached last.
std::vector<Seqs> getAttachByNum(Seqs seqs, int count);
/// Discards made of `pairs` and each window of `count` other cards.
std::vector<ZZCARDSET> getAllAttachCardSets(const Seqs& suitCards, const Seqs& pairs, int count);
/// `count` pairs that hold the longest run there is; nothing when there is no run or there are too few pairs.
Seqs getTractorFromPairBySize(const Seqs& pairs, int count);

}  // namespace RuleCardSet
