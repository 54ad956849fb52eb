/*
 * Gathers what a computer seat can work out before it plays. The unseen cards are one full deck
 * minus what was played, what the seat holds and, if it buried the bottom, those cards too.
 * Situation, memory and the winning play are held by reference, so they must outlive the turn.
 */
#include "Rules/Computer/Turn.h"

namespace AIOpt {
namespace {

const Seqs& oneDeck() {
  static const Seqs ids = [] {
    Seqs all{CARD_SMALL_JOKER, CARD_BIG_JOKER};
    for (CARD_SUIT suit : kPlainSuits)
      for (CARD_FACE face = FACE_2; face <= FACE_A; ++face) all.push_back(card::makeId(suit, face));
    return all;
  }();
  return ids;
}

// The points that two decks hold in a side suit: level cards are trump.
int pointsInSuit(CARD_FACE mainFace) { return 50 - 2 * card::points(card::makeId(SUIT_DIAMOND, mainFace)); }

}  // namespace

ZZHANDDECK getLeftDeck(const PlaySituation& situation, bool bottomSeen) {
  Seqs seen = joined({situation.played, RuleDeck::getSeqsAllFromDeck(situation.hand)});
  if (bottomSeen) append(seen, situation.bottom);
  return cardIdsTransformDeck(getDifferVector(game::CardUtil::getCardIdsFromSeqs(seen), oneDeck()), situation.mainSuit,
                              situation.mainFace);
}

Turn::Turn(const PlaySituation& situation, const PlayMemory& memory)
    : situation(situation),
      memory(memory),
      seat(situation.seat),
      mainSuit(situation.mainSuit),
      mainFace(situation.mainFace),
      unseenDeck(getLeftDeck(situation, situation.buriedBottom)) {}

// Members are set in the order of their declaration, and nextLacksLed relies on led and playsLast
// being ready. The partner sits two seats back, so it has played unless the previous seat led.
FollowTurn::FollowTurn(const PlaySituation& situation, const Trick& trick, const PlayMemory& memory)
    : Turn(situation, memory),
      largest(trick.largest),
      led(largest.suit),
      points(calSeqsScore(trick.cards)),
      playsLast(getNextSeatId(seat) == trick.leader),
      partnerPlayed(getPreSeatId(seat) != trick.leader),
      nextLacksLed(!playsLast && nextLacks(led)) {}

float FollowTurn::calNextAttachScoreRate() const {
  if (playsLast) return 0;
  if (nextLacksLed) return 0.5f;
  // If tens are level cards, a side suit holds 50 - 20 = 30 points; with its king and five unseen
  // the rate is 15 / 30 = 0.5.
  return float(calSeqsScore(RuleDeck::getSeqsFromCountMap(unseen(led)))) / float(pointsInSuit(mainFace));
}

}  // namespace AIOpt
