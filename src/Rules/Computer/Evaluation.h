// What all decisions of the computer player share: seqs, seats, points, hand decks and the chances of being beaten.
#pragma once

#include <array>
#include <vector>

#include "Records/Cards.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"

namespace AIOpt {

using card::isJoker;
using card::isTrump;

inline constexpr std::array kPlainSuits{SUIT_DIAMOND, SUIT_CLUB, SUIT_HEART, SUIT_SPADE};

template <class List>
int countOf(const List& list) {
  return static_cast<int>(list.size());
}

// Cards

inline bool noMain(CARD_SUIT mainSuit) { return mainSuit > SUIT_SPADE; }
// The seq of a card id; a seq is renumbered for the given trump.
int getCardSeqByCardId(int cardId, CARD_SUIT mainSuit, CARD_FACE mainFace);
// Whether `a` beats `b`.
inline bool cmpSeq(int a, int b) { return card::weight(a) > card::weight(b); }
// `from` without every copy of the cards in `unwanted`.
Seqs getDifferVector(const Seqs& unwanted, Seqs from);

// Seats

inline int getNextSeatId(int seat) { return (seat + 1) % 4; }
inline int getOppoSeatId(int seat) { return (seat + 2) % 4; }
inline int getPreSeatId(int seat) { return (seat + 3) % 4; }
inline bool isParter(int a, int b) { return (a - b) % 2 == 0; }
// Whether the seat is a defender, whose side collects points.
inline bool checkCurrSeatGetScore(int seat, int banker) { return !isParter(seat, banker); }

// Points

inline bool checkScoreCardBySeq(int seq) { return card::points(seq) > 0; }
inline int calSeqsScore(const Seqs& seqs) { return card::points(seqs); }
// Whether one more point card could take the defenders to 80, 120 or 160.
bool checkScoreIsClear(int grabbed, int thrown);
// Whether `more` points do take them there.
bool checkScoreIsOtherLevel(int grabbed, int thrown, int more);

// Hand decks

// A group that the deck lacks reads as empty.
const CardCounts& getCardMapByHandCardType(const ZZHANDDECK& deck, CARD_SUIT group);
// The side suits in which the deck holds cards, ascending.
std::vector<CARD_SUIT> sideSuitsOf(const ZZHANDDECK& deck, CARD_SUIT mainSuit);
int countCardMap(const CardCounts& group);
Seqs getPairsFromCardMap(const CardCounts& group);
Seqs getSinglesFromCardMap(const CardCounts& group);
// The highest seq of a group, -1 when it is empty.
inline int highestOf(const CardCounts& group) { return group.empty() ? -1 : group.rbegin()->first; }

// Groups card ids under a trump; seqs of another trump are regrouped.
ZZHANDDECK cardIdsTransformDeck(const CardIds& cardIds, CARD_SUIT mainSuit, CARD_FACE mainFace);
// The deck's cards together with more, all grouped under the given trump.
ZZHANDDECK addCardIdsDeck(const ZZHANDDECK& deck, CARD_SUIT mainSuit, CARD_FACE mainFace, const CardIds& cardIds);
// Takes out one copy of each seq and answers those that were held.
Seqs removeSeqsDeck(ZZHANDDECK& deck, CARD_SUIT mainSuit, const Seqs& seqs);

// Chances

// Whether the group holds no higher seq with at least as many copies.
bool checkSuitMaxPattern(int seq, int copies, const CardCounts& group);
float calPairIsBeaten(const CardCounts& group, int pair);
// The share of the group's cards that beat a single or a pair; 0 for other shapes.
float calMainBeatedChance(const ZZCARDSET& set, const CardCounts& group);

}  // namespace AIOpt
