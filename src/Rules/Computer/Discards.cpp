// What the computer player throws on a trick when it has run out of the led suit: the hand in order of preference.
#include "Rules/Computer/Following.h"

namespace AIOpt {
namespace {

using RuleCardSet::getSeqsFromPair;

constexpr int kTooManyHigherTrumps = 5;

ZZHANDDECK handWithout(const FollowTurn& turn, const Seqs& given) {
  ZZHANDDECK rest = turn.situation.hand;
  removeSeqsDeck(rest, turn.mainSuit, given);
  return rest;
}

// Takes the short suits without points out of the hand, to ruff them later.
Seqs takeVoidableSuits(ZZHANDDECK& hand, CARD_SUIT mainSuit, int needed) {
  Seqs voided;
  for (CARD_SUIT suit : sideSuitsOf(hand, mainSuit)) {
    const Seqs cards = RuleDeck::getSeqsFromHandDeck(hand, suit);
    if (countOf(voided) + countOf(cards) <= needed && calSeqsScore(cards) == 0)
      append(voided, removeSeqsDeck(hand, mainSuit, cards));
  }
  return voided;
}

Seqs cheapestFirst(const Units& side, const Units& trumps) {
  const auto belowTen = [](int seq) { return card::face(seq) < FACE_10; };
  const Seqs pairCards = getSeqsFromPair(side.pairs);
  return joined({
      only(side.singles, isPlain),
      only(pairCards, allOf(isPlain, belowTen)),
      only(side.singles, checkScoreCardBySeq),
      only(pairCards, allOf(isPlain, std::not_fn(belowTen))),
      only(pairCards, checkScoreCardBySeq),
      only(trumps.singles, std::not_fn(isBigJoker)),
      cardsOf(side.tractors),
      getSeqsFromPair(trumps.pairs),
      cardsOf(trumps.tractors),
      only(trumps.singles, isBigJoker),
  });
}

bool partnerWillHold(const FollowTurn& turn) {
  if (turn.playsLast || turn.nextLacks(turn.mainSuit)) return true;
  const int winner = RuleCardSet::getSeqsFromCardSet(turn.largest).back();
  if (!isTrump(winner)) return !turn.nextLacks(card::suit(winner));
  if (RuleCardSet::countAllPairs(turn.largest) > 0) return true;
  const Seqs unseen = RuleDeck::getSeqsFromHandDeck(getLeftDeck(turn.situation, true), turn.mainSuit);
  return countOf(only(unseen, beats(winner))) < kTooManyHigherTrumps;
}

Seqs sideCardsForPartner(const Units& side, bool pointsFirst) {
  const Seqs pairCards = getSeqsFromPair(side.pairs);
  const Seqs pointSingles = only(side.singles, checkScoreCardBySeq);
  const Seqs pointPairs = only(pairCards, checkScoreCardBySeq);
  const Seqs plainSingles = only(side.singles, isPlain);
  const Seqs plainPairs = only(pairCards, isPlain);
  return pointsFirst ? joined({pointSingles, pointPairs, plainSingles, plainPairs})
                     : joined({plainSingles, pointSingles, plainPairs, pointPairs});
}

Seqs goodCardsForPartner(const Units& side, const Units& trumps) {
  const Seqs pairCards = getSeqsFromPair(trumps.pairs);
  return joined({only(trumps.singles, notJoker), only(pairCards, notJoker), cardsOf(side.tractors),
                 cardsOf(trumps.tractors), only(trumps.singles, isJoker), only(pairCards, isJoker)});
}

}  // namespace

Seqs checkAttachOppo(const FollowTurn& turn, const Selection& selection) {
  if (selection.complete()) return selection.cards;
  ZZHANDDECK rest = handWithout(turn, selection.cards);
  const Seqs voided = takeVoidableSuits(rest, turn.mainSuit, selection.cardsNeeded);
  const Units trumps = unitsOf(getCardMapByHandCardType(rest, turn.mainSuit));
  return firstCards(joined({selection.cards, voided, cheapestFirst(sideUnitsOf(rest, turn.mainSuit), trumps)}),
                    turn.largest.count);
}

Seqs checkAttachParter(const FollowTurn& turn, const Selection& selection) {
  if (selection.complete()) return selection.cards;
  const ZZHANDDECK rest = handWithout(turn, selection.cards);
  const Units side = sideUnitsOf(rest, turn.mainSuit);
  const Units trumps = unitsOf(getCardMapByHandCardType(rest, turn.mainSuit));
  return firstCards(
      joined({selection.cards, sideCardsForPartner(side, partnerWillHold(turn)), goodCardsForPartner(side, trumps)}),
      turn.largest.count);
}

}  // namespace AIOpt
