/*
 * Builds a follow by moving cards out of the held pairs and singles into the given ones while
 * counting down what the lead still needs. Tractors are given pair by pair through givePair, so
 * both counters stay in step with the cards. The led tractors are kept by reference, so the led
 * set must outlive the selection.
 */
#include "Rules/Computer/Selection.h"

namespace AIOpt {

Selection::Selection(const CardCounts& group, const ZZCARDSET& led)
    : pairs(getPairsFromCardMap(group)),
      singles(getSinglesFromCardMap(group)),
      cardsNeeded(led.count),
      pairsNeeded(RuleCardSet::countAllPairs(led)),
      ledTractors_(led.tractors) {}

bool Selection::givePair(Pick pair) {
  if (!giveFromPair(pair)) return false;
  --pairsNeeded;
  return true;
}

bool Selection::giveSingle(Pick single) {
  if (!single) return false;
  std::erase(singles, *single);
  cards.push_back(*single);
  --cardsNeeded;
  return true;
}

bool Selection::giveFromPair(Pick pair) {
  if (!pair) return false;
  const int copies = std::min(cardsNeeded, 2);
  // The pair leaves the list even when one copy is given, and its other card does not join the
  // singles.
  std::erase(pairs, *pair);
  cards.insert(cards.end(), copies, *pair);
  cardsNeeded -= copies;
  return true;
}

void Selection::giveTractor(const ZZCARDTRACTOR& tractor) {
  for (int pair : tractor.pairSeqs) givePair(pair);
}

bool Selection::giveMatchingTractors() {
  if (ledTractors_.empty()) return true;
  const Tractors matching = orgTractorsTransformDstTractors(getTractorsFromPairs(pairs), ledTractors_);
  for (const ZZCARDTRACTOR& tractor : matching) giveTractor(tractor);
  return !matching.empty();
}

void Selection::normalBeatTractor() {
  if (giveMatchingTractors()) return;
  int unmatched = 0;
  for (const ZZCARDTRACTOR& led : ledTractors_) {
    // Each search sees only the pairs left by the gifts before it, so no pair serves two led
    // tractors.
    if (const auto run = includeSpecialTractorBylen(pairs, led.pairCount)) {
      giveTractor(*run);
    } else {
      ++unmatched;
    }
  }
  Tractors shorter = getTractorsFromPairs(pairs);
  sortTractor(shorter);
  // Each led tractor without a match is answered by at most one of the remaining tractors, longest
  // first.
  for (int i = 0; i < std::min(unmatched, countOf(shorter)); ++i) giveTractor(shorter[i]);
}

void Selection::spareTractors() {
  const Tractors tractors = takeTractorsFromPairs(pairs);
  append(pairs, pairsOf(tractors));
}

}  // namespace AIOpt
