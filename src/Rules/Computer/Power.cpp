/*
 * Rates cards as small floating-point scores that can be added up and compared between hands or
 * trump choices. Cards are split into singles, pairs and tractors, each unit is scored by whether
 * it is trump, and the sums become a strength beside a length term for the number of cards. Side
 * suits are rated one at a time and collected in a SidePower, which adds bonuses that depend on
 * several suits together. Having no trump suit changes many of the weights, so the same cards
 * score differently there.
 */
#include "Rules/Computer/Power.h"

#include "Rules/Computer/Choosing.h"
#include "Rules/Computer/Tractors.h"

namespace AIOpt {
namespace {

constexpr int kTopSideOrder = 11;
constexpr int kAverageSuitLength = 6;

struct TrumpValue {
  float single;
  float pair;
};

TrumpValue trumpValue(int seq, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  // Jokers are sorted out first, so that face and suit are asked of suited cards only.
  if (isJoker(seq)) return isBigJoker(seq) ? TrumpValue{2, 6} : TrumpValue{1, 3};
  if (card::face(seq) == mainFace) return card::suit(seq) == mainSuit ? TrumpValue{0.7f, 2} : TrumpValue{0.5f, 1.5f};
  return {0, 1};
}

bool isKing(int seq) { return card::face(seq) == FACE_K; }

float strengthOf(const Units& units, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  float strength = 0;
  for (const ZZCARDTRACTOR& tractor : units.tractors) strength += calTractorPower(tractor, mainSuit, mainFace);
  for (int pair : units.pairs) strength += calPairPower(pair, mainSuit, mainFace);
  for (int single : units.singles) strength += calSinglePower(single, mainSuit, mainFace);
  return strength;
}

// A lone king counts only beside its ace.
float sideStrengthOf(const Units& units, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  float strength = strengthOf(units, mainSuit, mainFace);
  if (!firstOf(units.singles, isAce)) return strength;
  // calSinglePower gives side singles nothing, so their worth is added here. Ace and king together
  // bring 0.5 + 0.3 = 0.8 with a trump suit and 1.0 + 0.5 = 1.5 without.
  strength += noMain(mainSuit) ? 1.0f : 0.5f;
  if (firstOf(units.singles, isKing)) strength += noMain(mainSuit) ? 0.5f : 0.3f;
  return strength;
}

// A suit of one unit is top when too few ranks are left above it to make a unit as long.
bool isTopUnit(const Units& units, const CardCounts& suit) {
  const int ranks = units.tractors.empty() ? 1 : units.tractors.front().pairCount;
  // With the highest card at order 9, 11 - 9 = 2 ranks lie above it. That is enough to beat a
  // single, a pair or a tractor of two pairs, but a tractor of three is top, since 2 < 3.
  return kTopSideOrder - card::order(highestOf(suit)) < ranks;
}

}  // namespace

void SidePower::add(const SuitPower& suit) {
  length_ += suit.length;
  sum_ += suit.total();
  voids_ += suit.isVoid;
  oneUnits_ += suit.oneUnit;
  topOneUnits_ += suit.topOneUnit;
}

float SidePower::total() const {
  constexpr std::array<float, 4> kVoidBonus{0, 4, 8, 16};
  constexpr std::array<float, 4> kNoTrumpVoidBonus{0, 4, 6, 8};
  // The tables end at three voids. Without a trump suit all plain suits are added and a fourth
  // void is possible, so the index is capped.
  const float voidBonus = (noTrump_ ? kNoTrumpVoidBonus : kVoidBonus)[std::min(voids_, 3)];
  // Two or more one-unit suits that can be beaten cut the bonus to a flat 2. Three such suits with
  // one of them top give 3 - 1 = 2 and so 2.0; with two of them top, 3 - 2 = 1 and the bonus is
  // 6.0.
  const float oneUnitBonus = oneUnits_ - topOneUnits_ > 1 ? 2.0f : 2.0f * float(oneUnits_);
  return sum_ + voidBonus + oneUnitBonus;
}

float calSinglePower(int seq, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  return isTrump(seq) ? trumpValue(seq, mainSuit, mainFace).single : 0;
}

float calPairPower(int seq, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  if (isTrump(seq)) return trumpValue(seq, mainSuit, mainFace).pair;
  const float power = isKing(seq) || isAce(seq) ? 1.0f : 0.5f;
  return noMain(mainSuit) ? 2 * power : power;
}

float calTractorPower(const ZZCARDTRACTOR& tractor, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  if (!isTrump(tractor.firstSeq)) return 2.0f * float(tractor.pairCount);
  float asPairs = 0;
  for (int pair : tractor.pairSeqs) asPairs += calPairPower(pair, mainSuit, mainFace);
  // Three per pair is the floor. Two ordinary trump pairs add up to 2 but count 6 as a tractor,
  // while a sum above the floor, such as 6 + 3 = 9 for both joker pairs, is kept.
  return std::max(asPairs, 3.0f * float(tractor.pairCount));
}

Power calMainPower(const CardCounts& trumps, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  int ofTheSuit = 0;
  for (const auto& [seq, copies] : trumps)
    if (!isJoker(seq) && card::face(seq) != mainFace) ofTheSuit += copies;
  // Jokers and level cards are left out of the count, as they are trump whatever the suit. Ten
  // cards of the suit give (10 - 6) * 0.5 = 2, four give -1.
  return {.length = noMain(mainSuit) ? 0 : float(ofTheSuit - kAverageSuitLength) * 0.5f,
          .strength = strengthOf(unitsOf(trumps), mainSuit, mainFace)};
}

SuitPower calSecondaryPower(const CardCounts& suit, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  SuitPower power;
  power.isVoid = suit.empty();
  // A void carries no length or strength of its own; its worth comes from the void bonus in
  // SidePower::total.
  if (power.isVoid) return power;

  // With a trump suit a short side suit is the asset: it is soon ruffed.
  const int surplus = (countCardMap(suit) - kAverageSuitLength) / 2;
  const Units units = unitsOf(suit);
  power.length = float(noMain(mainSuit) ? surplus : -surplus) * 0.5f;
  power.strength = sideStrengthOf(units, mainSuit, mainFace);
  power.oneUnit = units.count() == 1;
  power.topOneUnit = power.oneUnit && isTopUnit(units, suit);
  return power;
}

float calSecondarysPower(const ZZHANDDECK& deck, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  SidePower power(mainSuit);
  for (CARD_SUIT suit : kPlainSuits)
    if (suit != mainSuit) power.add(calSecondaryPower(getCardMapByHandCardType(deck, suit), mainSuit, mainFace));
  return power.total();
}

float calSubHandDeckStrengthPower(const ZZHANDDECK& deck, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  float strength = 0;
  for (CARD_SUIT suit : sideSuitsOf(deck, mainSuit))
    strength += sideStrengthOf(unitsOf(getCardMapByHandCardType(deck, suit)), mainSuit, mainFace);
  return strength;
}

float calScorePower(const Power& trumps, float sideLength, CARD_SUIT mainSuit, bool holdsBigJoker) {
  // Without the big joker the side length is ignored. For trump length 2, strength 10 and side
  // length 1 this gives 6.0, against 0.4 + 5 + 0.3 = 5.7 with the joker and a trump suit.
  if (!holdsBigJoker) return float(0.5 * trumps.length + 0.5 * trumps.strength);
  if (noMain(mainSuit)) return float(0.3 * trumps.length + 0.5 * trumps.strength + 0.2 * sideLength);
  return float(0.2 * trumps.length + 0.5 * trumps.strength + 0.3 * sideLength);
}

HandPower getHandcardPower(const CardIds& cardIds, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  const ZZHANDDECK deck = cardIdsTransformDeck(cardIds, mainSuit, mainFace);
  return {.main = calMainPower(getCardMapByHandCardType(deck, mainSuit), mainSuit, mainFace).total(),
          .secondary = calSecondarysPower(deck, mainSuit, mainFace)};
}

}  // namespace AIOpt
