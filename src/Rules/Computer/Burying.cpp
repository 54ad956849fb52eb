// What the computer player buries: a search as the banker of two decks, fixed preferences after a fry and with one
// deck.
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Computer/Choosing.h"
#include "Rules/Computer/Power.h"
#include "Rules/Computer/Tractors.h"

namespace AIOpt {
namespace {

constexpr int kBottomSize = RuleDeal::bottomSize(card::kTwoDecks);
constexpr int kOneDeckBottomSize = RuleDeal::bottomSize(card::kOneDeck);
constexpr int kOneDeckPointLimit = 25;
constexpr int kSearchedUnits = 20;

// A single or a pair, buried as one.
struct PatternContainer {
  int seq;
  int copies;
};
using Containers = std::vector<PatternContainer>;

// Singles before pairs, each from the lowest face.
Containers inBuryingOrder(const Seqs& singles, const Seqs& pairs) {
  Containers units;
  for (int seq : sortedByFace(singles)) units.push_back({seq, 1});
  for (int seq : sortedByFace(pairs)) units.push_back({seq, 2});
  return units;
}

Seqs getCardSeqsByContainer(const Containers& units) {
  Seqs cards;
  for (const PatternContainer& unit : units) cards.insert(cards.end(), unit.copies, unit.seq);
  return cards;
}

bool isHighPair(int seq) { return card::face(seq) >= FACE_10; }

// The side cards that a hand can spare: neither aces nor high pairs nor tractors.
Containers weakUnits(const Units& side) {
  return inBuryingOrder(only(side.singles, std::not_fn(isAce)), only(side.pairs, std::not_fn(isHighPair)));
}

// Tries the ways of burying eight cards from the weak units and keeps the one that leaves the strongest hand.
//
// Burials of one shape (as many singles, pairs and kings from each suit) count as one, and only the lowest of them is
// weighed. So a unit is never taken once a lower one of its kind was left, which leaves hundreds of sets, not 125,970.
class CoverSearch {
 public:
  CoverSearch(const ZZHANDDECK& hand, CARD_SUIT mainSuit, CARD_FACE mainFace)
      : hand_(hand),
        mainSuit_(mainSuit),
        mainFace_(mainFace),
        units_(weakUnits(sideUnitsOf(hand, mainSuit))),
        trumpPower_(calMainPower(getCardMapByHandCardType(hand, mainSuit), mainSuit, mainFace)),
        holdsBigJoker_(isBigJoker(highestOf(getCardMapByHandCardType(hand, mainSuit)))) {
    if (countOf(units_) > kSearchedUnits) units_.resize(kSearchedUnits);
  }

  // Empty when no burial is acceptable.
  Seqs run() {
    recursiveCoverTool(0, 0);
    return best_;
  }

 private:
  // The shape of what is buried from one suit is the sum of its units' steps.
  static constexpr std::array kShapeStep{1, 2, 10};  // at most one king, four pairs and eight singles
  static constexpr int kShapes = 90;

  static int kindOf(const PatternContainer& unit) {
    if (unit.copies == 2) return 1;
    return card::face(unit.seq) == FACE_K ? 0 : 2;
  }

  void recursiveCoverTool(int from, unsigned closedKinds) {
    if (countOf(chosen_) == kBottomSize) return weighChosen();
    for (int index = from; index < countOf(units_); ++index) {
      const PatternContainer& unit = units_[index];
      const int suit = card::suit(unit.seq);
      const int kind = kindOf(unit);
      const unsigned kindBit = 1u << (suit * countOf(kShapeStep) + kind);
      if ((closedKinds & kindBit) || countOf(chosen_) + unit.copies > kBottomSize) continue;

      chosen_.insert(chosen_.end(), unit.copies, unit.seq);
      shapes_[suit] += kShapeStep[kind];
      recursiveCoverTool(index + 1, closedKinds);
      shapes_[suit] -= kShapeStep[kind];
      chosen_.resize(chosen_.size() - unit.copies);
      closedKinds |= kindBit;
    }
  }

  void weighChosen() {
    SidePower side(mainSuit_);
    for (CARD_SUIT suit : kPlainSuits)
      if (suit != mainSuit_) side.add(powerLeftIn(suit));
    const float total = trumpPower_.total() + side.total();
    if (total <= bestTotal_ || !canGuardPoints(side)) return;
    bestTotal_ = total;
    best_ = chosen_;
  }

  bool canGuardPoints(const SidePower& side) const {
    const float guard = calScorePower(trumpPower_, side.length(), mainSuit_, holdsBigJoker_);
    return guard >= 5 || calSeqsScore(chosen_) <= (guard >= 3 ? 20 : 10);
  }

  const SuitPower& powerLeftIn(CARD_SUIT suit) {
    std::optional<SuitPower>& power = powerByShape_[suit][shapes_[suit]];
    if (!power) {
      CardCounts left = getCardMapByHandCardType(hand_, suit);
      for (int seq : chosen_) left.erase(seq);
      power = calSecondaryPower(left, mainSuit_, mainFace_);
    }
    return *power;
  }

  const ZZHANDDECK& hand_;
  const CARD_SUIT mainSuit_;
  const CARD_FACE mainFace_;
  Containers units_;
  const Power trumpPower_;
  const bool holdsBigJoker_;
  std::array<int, 4> shapes_{};
  std::array<std::array<std::optional<SuitPower>, kShapes>, 4> powerByShape_{};
  Seqs chosen_;
  Seqs best_;
  float bestTotal_ = 0;
};

// The suits with which another seat may still fry.
std::vector<CARD_SUIT> threatSuits(const Seqs& trumps, const DeclareSituation& table) {
  std::vector<CARD_SUIT> suits;
  for (CARD_SUIT suit : kPlainSuits) {
    const bool held =
        firstOf(trumps, [&](int seq) { return card::id(seq) == card::makeId(suit, table.mainFace); }).has_value();
    if (suit > table.mainSuit && !held && std::ranges::count(table.shownSuits, suit) == 0) suits.push_back(suit);
  }
  return suits;
}

// How many point cards a defender dares to bury: fewer, the likelier it is that the bottom is fried again.
int pointCardBudget(const Seqs& trumps, const DeclareSituation& table) {
  const bool bigJoker = firstOf(trumps, isBigJoker).has_value();
  if (noMain(table.mainSuit)) return bigJoker ? 5 : 4;
  const bool smallJoker = firstOf(trumps, allOf(isJoker, std::not_fn(isBigJoker))).has_value();
  const int threats = !smallJoker + !bigJoker + countOf(threatSuits(trumps, table));
  return threats == 0 ? 5 : threats <= 2 ? 4 : 3;
}

// A defender hopes to dig its points out again. The half of a pair that the budget splits goes last.
Seqs pointCardsFirst(const Seqs& weak, int budget) {
  const Seqs points = firstCards(only(weak, checkScoreCardBySeq), budget);
  Seqs rest = game::CardUtil::getOtherSeqs(weak, points);
  std::ranges::stable_partition(rest, [&](int seq) { return seq != lastOf(points); });
  return joined({points, rest});
}

// The banker's side empties whole suits, except those that may yet become trump.
Seqs shortSuitsFirst(const Seqs& weak, const std::vector<CARD_SUIT>& threats) {
  Seqs voided;
  for (CARD_SUIT suit : kPlainSuits) {
    const Seqs cards = only(weak, [suit](int seq) { return card::suit(seq) == suit; });
    if (std::ranges::count(threats, suit) == 0 && countOf(voided) + countOf(cards) <= kBottomSize)
      append(voided, cards);
  }
  return joined({voided, getDifferVector(voided, weak)});
}

Seqs weakCardsAfterFry(const Units& side, const Seqs& trumps, const DeclareSituation& table) {
  const Seqs weak = getCardSeqsByContainer(weakUnits(side));
  if (table.banker >= 0 && !isParter(table.seat, table.banker))
    return pointCardsFirst(weak, pointCardBudget(trumps, table));
  return noMain(table.mainSuit) ? weak : shortSuitsFirst(weak, threatSuits(trumps, table));
}

Seqs reserveCards(const Units& side, const Units& trumps) {
  return getCardSeqsByContainer(inBuryingOrder(joined({trumps.singles, only(side.singles, isAce)}),
                                               joined({trumps.pairs, only(side.pairs, isHighPair)})));
}

Seqs tractorCards(const Units& side, const Units& trumps) {
  Seqs cards = joined({cardsOf(side.tractors), cardsOf(trumps.tractors)});
  if (!trumps.tractors.empty()) std::ranges::sort(cards);
  return cards;
}

// Adds the weakest of the candidates to a one-deck burial, passing over those that would break the point limit.
void CheckAICoverFromDefineSeqs(Seqs& buried, Seqs candidates) {
  std::ranges::stable_sort(candidates, {}, [](int seq) { return card::weight(seq); });
  for (int seq : candidates)
    if (countOf(buried) < kOneDeckBottomSize && calSeqsScore(buried) + card::points(seq) <= kOneDeckPointLimit)
      buried.push_back(seq);
}

}  // namespace

CardIds AICover(const ZZHANDDECK& hand, CARD_SUIT mainSuit, CARD_FACE mainFace, const CardIds& bottomIds) {
  const ZZHANDDECK all = addCardIdsDeck(hand, mainSuit, mainFace, bottomIds);
  const Seqs best = CoverSearch(all, mainSuit, mainFace).run();
  return game::CardUtil::getCardIdsFromSeqs(best.empty() ? bottomIds : best);
}

CardIds AIBottomCover(const ZZHANDDECK& hand, const DeclareSituation& situation, const CardIds& bottomIds) {
  const ZZHANDDECK all = addCardIdsDeck(hand, situation.mainSuit, situation.mainFace, bottomIds);
  const CardCounts& trumpGroup = getCardMapByHandCardType(all, situation.mainSuit);
  const Units side = sideUnitsOf(all, situation.mainSuit);
  const Units trumps = unitsOf(trumpGroup);
  const Seqs preference = joined({weakCardsAfterFry(side, RuleDeck::getSeqsFromCountMap(trumpGroup), situation),
                                  reserveCards(side, trumps), tractorCards(side, trumps)});
  return game::CardUtil::getCardIdsFromSeqs(firstCards(preference, kBottomSize));
}

Seqs AIOneDeckCover(const ZZHANDDECK& hand, const Seqs& preferredSeqs) {
  using game::CardUtil::getOtherSeqs;
  const Seqs held = RuleDeck::getSeqsAllFromDeck(hand);
  const Seqs others = getOtherSeqs(held, preferredSeqs);
  Seqs buried;
  CheckAICoverFromDefineSeqs(buried, getOtherSeqs(held, others));
  CheckAICoverFromDefineSeqs(buried, others);

  // A hand of nearly all point cards has to break the limit.
  Seqs skipped = getOtherSeqs(held, buried);
  std::ranges::sort(skipped, {}, [](int seq) { return std::pair(card::points(seq), seq); });
  return firstCards(joined({buried, skipped}), kOneDeckBottomSize);
}

}  // namespace AIOpt
