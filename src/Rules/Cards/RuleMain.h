// Naming the trump suit: by declaring, by frying the bottom, or by turning the bottom up.
#pragma once

#include "Records/Cards.h"

namespace RuleMain {

/// The suits that `seat` may declare now, ascending.
std::vector<CARD_SUIT> getAvailableSuits(CARD_SUIT mainSuit, MAIN_STATUS status, int declarerSeat,
                                         const ZZMAINCOUNT& counts, int seat);
/// The status after `seat` has declared `suit`, or MAIN_NONE when it may not.
MAIN_STATUS grabMain(MAIN_STATUS status, CARD_SUIT mainSuit, int declarerSeat, const ZZMAINCOUNT& counts, int seat,
                     CARD_SUIT suit);
/// The cards that a declaration shows.
CardIds getMainCardIds(CARD_SUIT suit, MAIN_STATUS status, CARD_FACE mainFace);

}  // namespace RuleMain

namespace RuleBottomUpMain {

/// Counts the level cards and jokers among card ids or seqs.
ZZMAINCOUNT getMainCount(const std::vector<int>& cards, CARD_FACE mainFace);
/// The suits whose pair may fry the bottom when the standing declaration shows `shownCount` cards, ascending.
std::vector<CARD_SUIT> getAvailableSuits(CARD_SUIT mainSuit, int shownCount, const ZZMAINCOUNT& counts);

}  // namespace RuleBottomUpMain

namespace RuleGetMainSuit {

/// The card of a turned-up bottom that names the trump suit: the first of the level face, else the first highest.
int getMainSuitBasedId(const CardIds& cardIds, CARD_FACE face);

}  // namespace RuleGetMainSuit
