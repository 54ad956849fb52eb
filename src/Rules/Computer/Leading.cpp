// What the computer player leads: trumps when the hand is nearly played out, else a side suit, else whatever is cheap.
#include "Rules/Computer/Tractors.h"
#include "Rules/Computer/Turn.h"

namespace AIOpt {
namespace {

// One suit group of the leader's hand beside the unseen cards of that group.
struct Holding {
  Holding(const Turn& turn, CARD_SUIT suit)
      : suit(suit),
        own(turn.own(suit)),
        unseen(turn.unseen(suit)),
        cards(RuleDeck::getSeqsFromCountMap(own)),
        pairs(getPairsFromCardMap(own)),
        units(unitsOf(own)) {}

  Seqs allCopiesOf(Pick seq) const { return seq ? Seqs(own.at(*seq), *seq) : Seqs{}; }
  int highestUnseenPair() const { return lastOf(getPairsFromCardMap(unseen)).value_or(-1); }
  bool isTop(int seq, int copies) const { return checkSuitMaxPattern(seq, copies, unseen); }

  // The singles and pairs that no unseen unit of the group beats.
  Seqs topUnits() const {
    const Seqs topPairs = only(pairs, [limit = highestUnseenPair()](int seq) { return seq >= limit; });
    return joined(
        {only(units.singles, [&](int seq) { return isTop(seq, 1); }), RuleCardSet::getSeqsFromPair(topPairs)});
  }

  // The number of leads that it takes to play the group out, all top units going together.
  int countSuitPattern() const {
    if (own.empty()) return 0;
    if (unseen.empty()) return 1;
    const int top = countOf(only(units.pairs, [limit = highestUnseenPair()](int seq) { return seq > limit; })) +
                    countOf(only(units.singles, [&](int seq) { return seq > highestOf(unseen); }));
    return units.count() - top + (top > 0 ? 1 : 0);
  }

  CARD_SUIT suit;
  const CardCounts& own;
  const CardCounts& unseen;
  Seqs cards;
  Seqs pairs;  // those in tractors too
  Units units;
};

struct LeadTurn : Turn {
  LeadTurn(const PlaySituation& situation, const PlayMemory& memory)
      : Turn(situation, memory), trumps(*this, mainSuit) {
    for (CARD_SUIT suit : sideSuitsOf(situation.hand, mainSuit)) sides.emplace_back(*this, suit);
  }

  bool scoreAtThreshold() const { return checkScoreIsClear(situation.scoreGrabbed, situation.scoreThrow); }
  bool noOpponentLacks(CARD_SUIT suit) const { return !nextLacks(suit) && !previousLacks(suit); }

  Holding trumps;
  std::vector<Holding> sides;
};

// Makes a strategy of the whole hand from one of a side suit: the first suit for which it has an answer is led.
auto inFirstSideSuit(Seqs (*strategy)(const LeadTurn&, const Holding&)) {
  return [strategy](const LeadTurn& turn) {
    for (const Holding& side : turn.sides)
      if (Seqs lead = strategy(turn, side); !lead.empty()) return lead;
    return Seqs{};
  };
}

// Trump leads

Seqs trumpTractorsBelowUnseen(const LeadTurn& turn) {
  Tractors tractors = turn.trumps.units.tractors;
  std::erase_if(tractors,
                [&](const ZZCARDTRACTOR& tractor) { return tractor.firstSeq > highestOf(turn.trumps.unseen); });
  return cardsOf(tractors);
}

Seqs lowerOfTrumpPairs(const LeadTurn& turn) {
  const Seqs& pairs = turn.trumps.units.pairs;
  return pairs.size() >= 2 ? asPair(pairs.front()) : Seqs{};
}

Seqs tractorsOfAllTrumpHand(const LeadTurn& turn) {
  return turn.sides.empty() ? cardsOf(turn.trumps.units.tractors) : Seqs{};
}

bool defenderMustCashTrump(const LeadTurn& turn) {
  int distinctSideCards = 0;
  for (const Holding& side : turn.sides) distinctSideCards += countOf(side.own);
  return distinctSideCards > 2 && turn.partnerLacks(turn.mainSuit) && turn.scoreAtThreshold() &&
         checkCurrSeatGetScore(turn.seat, turn.situation.banker);
}

// Low trumps go first, so that the high ones are there for the last trick.
Seqs trumpByBestSingle(const LeadTurn& turn) {
  const Holding& trumps = turn.trumps;
  if (trumps.units.singles.empty()) return {};
  if (trumps.isTop(trumps.units.singles.back(), 1)) {
    if (defenderMustCashTrump(turn)) return trumps.allCopiesOf(trumps.cards.back());
    return trumps.own.size() > 1 ? trumps.allCopiesOf(trumps.cards.front()) : Seqs{};
  }
  const Pick pair = lastOf(trumps.units.pairs);
  if (!pair || !trumps.isTop(*pair, 1)) return trumps.allCopiesOf(firstOf(trumps.cards, isPlain, anyCard));
  const Pick pointCard = firstOf(trumps.cards, checkScoreCardBySeq);
  return pointCard ? trumps.allCopiesOf(pointCard) : trumps.cards;
}

Seqs analyseTrumps(const LeadTurn& turn) {
  return firstAnswer(turn, trumpTractorsBelowUnseen, lowerOfTrumpPairs, trumpByBestSingle, tractorsOfAllTrumpHand);
}

Seqs checkMainPlay(const LeadTurn& turn) {
  if (turn.trumps.own.empty() || turn.sides.size() > 1) return {};
  if (turn.sides.empty()) {
    const Seqs top = turn.trumps.topUnits();
    return top.size() == turn.trumps.cards.size() ? top : analyseTrumps(turn);
  }
  const Holding& side = turn.sides.front();
  if (turn.trumps.unseen.empty() && side.own.size() == 1) return side.cards;
  const bool sideCanWait = side.countSuitPattern() == 1 || turn.memory.judgeTwoOppoMainLack(turn.seat, side.suit);
  return side.units.tractors.empty() && sideCanWait ? analyseTrumps(turn) : Seqs{};
}

// Side-suit leads

Seqs tractorsWithTopUnits(const LeadTurn&, const Holding& side) {
  if (side.units.tractors.empty()) return {};
  const Seqs tractors = cardsOf(side.units.tractors);
  return joined({tractors, getDifferVector(tractors, side.topUnits())});
}

Seqs topUnitsUnlikelyToBeRuffed(const LeadTurn& turn, const Holding& side) {
  const Seqs top = side.topUnits();
  const int count = countOf(top);
  // Two cards outlast four unseen trumps, and every further card five more.
  const bool tooLongToRuff = count >= 6 || (count >= 2 && countCardMap(turn.trumps.unseen) < 5 * (count - 1));
  const bool wholeHand = count == countOf(side.cards) && turn.sides.size() == 1 && turn.trumps.own.empty();
  const bool opponentsFollow =
      !turn.previousLacks(side.suit) && (turn.partnerLacks(side.suit) || !turn.nextLacks(side.suit));
  return tooLongToRuff || wholeHand || (count <= 3 && opponentsFollow) ? top : Seqs{};
}

Seqs safeHighestPair(const LeadTurn& turn, const Holding& side) {
  if (side.unseen.empty() || side.pairs.empty()) return {};
  const auto ruffsPairs = [&](int seat) {
    return turn.memory.lackSuit(seat, side.suit) && !turn.memory.lackPair(seat, turn.mainSuit);
  };
  if (ruffsPairs(getPreSeatId(turn.seat))) return {};
  if (ruffsPairs(getNextSeatId(turn.seat)) && !turn.partnerLacks(side.suit)) return {};
  const float chance = calPairIsBeaten(side.unseen, side.pairs.back());
  const bool tooRisky = noMain(turn.mainSuit) ? chance > 0.8f : chance >= 0.7f;
  return tooRisky ? Seqs{} : asPair(side.pairs.back());
}

// Points when both opponents must follow, else a low card. What one suit has shown holds for the suits after it.
Seqs intoPartnersVoid(const LeadTurn& turn) {
  struct Lacking {
    bool next, previous;
  };
  bool leadPoints = false;
  bool leadLow = false;
  for (const Lacking pass : {Lacking{false, false}, Lacking{true, false}, Lacking{false, true}}) {
    for (const Holding& side : turn.sides) {
      if (!turn.partnerLacks(side.suit)) continue;
      if (side.unseen.empty() && turn.trumps.cards.size() < 4) return side.cards;
      if (turn.nextLacks(side.suit) == pass.next && turn.previousLacks(side.suit) == pass.previous)
        (pass.next || pass.previous ? leadLow : leadPoints) = true;

      const Seqs points = singleElsePair(side.units.singles, side.pairs, checkScoreCardBySeq);
      if (leadPoints && !points.empty()) return points;
      if (leadLow) return singleElsePair(side.units.singles, side.pairs, anyCard);
    }
  }
  return {};
}

Seqs loneLowUnit(const LeadTurn& turn, const Holding& side) {
  if (side.own.size() != 1 || !turn.noOpponentLacks(side.suit) || turn.scoreAtThreshold()) return {};
  const int seq = side.cards.front();
  const bool cheap = side.pairs.empty() ? card::face(seq) <= FACE_7 : isPlain(seq);
  return cheap ? side.cards : Seqs{};
}

Seqs checkSubPlay(const LeadTurn& turn) {
  return firstAnswer(turn, inFirstSideSuit(tractorsWithTopUnits), inFirstSideSuit(topUnitsUnlikelyToBeRuffed),
                     inFirstSideSuit(safeHighestPair), intoPartnersVoid, inFirstSideSuit(loneLowUnit));
}

// When nothing is worth leading

template <class Test>
Seqs losingTrump(const Holding& trumps, Test test) {
  if (const Pick single = firstOf(trumps.units.singles, [&](int seq) { return test(seq) && !trumps.isTop(seq, 1); }))
    return asSingle(single);
  return asPair(firstOf(trumps.pairs, [&](int seq) { return test(seq) && !trumps.isTop(seq, 2); }));
}

Seqs drawTrumps(const LeadTurn& turn) {
  if (noMain(turn.mainSuit) || turn.memory.judgeTwoOppoMainLack(turn.seat, turn.mainSuit)) return {};
  const Seqs plain = losingTrump(turn.trumps, isPlain);
  return plain.empty() ? losingTrump(turn.trumps, anyCard) : plain;
}

bool longInNoTrumps(const LeadTurn& turn) {
  const int own = countOf(turn.trumps.cards);
  const int unseen = countCardMap(turn.trumps.unseen);
  return noMain(turn.mainSuit) && own > 0 && 100 * own >= 45 * unseen;
}

Seqs anyLosingTrump(const LeadTurn& turn) { return losingTrump(turn.trumps, anyCard); }
Seqs highestPair(const LeadTurn&, const Holding& side) { return asPair(lastOf(side.pairs)); }
Seqs highestSingle(const LeadTurn&, const Holding& side) { return asSingle(lastOf(side.units.singles)); }

Seqs highestSafeSingle(const LeadTurn& turn, const Holding& side) {
  return turn.partnerLacks(side.suit) || turn.noOpponentLacks(side.suit) ? highestSingle(turn, side) : Seqs{};
}

Seqs lowestTrump(const LeadTurn& turn) { return singleElsePair(turn.trumps.units.singles, turn.trumps.pairs, anyCard); }

Seqs fallbackLead(const LeadTurn& turn) {
  if (longInNoTrumps(turn)) return firstAnswer(turn, anyLosingTrump, inFirstSideSuit(highestSingle), lowestTrump);
  return firstAnswer(turn, drawTrumps, inFirstSideSuit(highestPair), inFirstSideSuit(highestSafeSingle),
                     inFirstSideSuit(highestSingle), lowestTrump);
}

}  // namespace

// Every strategy takes its cards from one holding and each card once, so a lead is always held and of one suit group.
Seqs AIPlay(const PlaySituation& situation, const PlayMemory& memory) {
  return firstAnswer(LeadTurn(situation, memory), checkMainPlay, checkSubPlay, fallbackLead);
}

}  // namespace AIOpt
