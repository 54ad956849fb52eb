/*
 * Finds runs of neighbouring pairs and fits them to the led tractors. Pair lists are sorted
 * upwards before they are scanned, while a tractor keeps its own pairs from the strongest down, so
 * pairsOf reverses them on the way back. Matching is an exhaustive search with backtracking, in
 * which one long tractor may be cut to serve several led ones.
 */
#include "Rules/Computer/Tractors.h"

#include "Rules/Computer/Choosing.h"

namespace AIOpt {
namespace {

using game::CardUtil::makeTractor;
using game::CardUtil::RunStep;
using game::CardUtil::scanRuns;

struct Assignment {
  const Tractors& led;
  std::vector<Seqs> available{};  // what is left of each tractor, strongest pair first
  Tractors chosen{};
  Tractors best{};

  void search() {
    if (chosen.size() == led.size()) return keepIfStronger();
    const int length = led[chosen.size()].pairCount;
    // Tries every remaining run for the next led tractor. With one run of four pairs against two
    // led tractors of two, the top two pairs serve the first and the recursion takes the other
    // two. Restoring the run and popping the choice afterwards lets the next candidate start from
    // the same state.
    for (Seqs& run : available) {
      if (countOf(run) < length) continue;
      const Seqs whole = run;
      chosen.push_back(makeTractor(firstCards(whole, length)));
      run.erase(run.begin(), run.begin() + length);
      search();
      run = whole;
      chosen.pop_back();
    }
  }

  void keepIfStronger() {
    Tractors sorted = chosen;
    sortTractor(sorted);
    // Candidates are compared by the top card of their first tractor after sorting alone, and on a
    // tie the one found earlier stays. The sort works on a copy, because chosen must keep the led
    // order for the search.
    if (best.empty() || sorted.front().firstSeq > best.front().firstSeq) best = std::move(sorted);
  }
};

}  // namespace

Units unitsOf(const CardCounts& group) {
  Units units{.singles = getSinglesFromCardMap(group), .pairs = getPairsFromCardMap(group)};
  units.tractors = takeTractorsFromPairs(units.pairs);
  return units;
}

Units sideUnitsOf(const ZZHANDDECK& deck, CARD_SUIT mainSuit) {
  std::vector<Units> suits;
  for (CARD_SUIT suit : sideSuitsOf(deck, mainSuit)) suits.push_back(unitsOf(getCardMapByHandCardType(deck, suit)));
  // Orders the suits by their weakest pair, counting pairs inside tractors; a suit without pairs
  // gets 0, which avoids taking the minimum of an empty list.
  std::ranges::sort(suits, {}, [](const Units& suit) {
    const Seqs pairs = joined({suit.pairs, pairsOf(suit.tractors)});
    return pairs.empty() ? 0 : std::ranges::min(pairs);
  });

  Units all;
  for (const Units& suit : suits) {
    append(all.singles, suit.singles);
    append(all.pairs, suit.pairs);
    all.tractors.insert(all.tractors.end(), suit.tractors.begin(), suit.tractors.end());
  }
  std::ranges::sort(all.singles);
  std::ranges::sort(all.pairs);
  return all;
}

// Takes the list by value, so the sorting and removal below do not reach the caller's pairs.
Tractors getTractorsFromPairs(Seqs pairs) { return takeTractorsFromPairs(pairs); }

Tractors takeTractorsFromPairs(Seqs& pairs) {
  std::ranges::sort(pairs);
  Tractors tractors;
  for (Seqs& run : scanRuns(pairs, RunStep::Up))
    if (run.size() >= 2) tractors.push_back(makeTractor(std::move(run)));
  // Keeps just the pairs outside tractors; the caller's list is left sorted as well as shortened.
  pairs = getDifferVector(pairsOf(tractors), pairs);
  return tractors;
}

Seqs pairsOf(const Tractors& tractors) {
  Seqs pairs;
  for (const ZZCARDTRACTOR& tractor : tractors) append(pairs, reversed(tractor.pairSeqs));
  return pairs;
}

Seqs cardsOf(const Tractors& tractors) { return RuleCardSet::getSeqsFromPair(pairsOf(tractors)); }

void sortTractor(Tractors& tractors) { std::ranges::sort(tractors, ZZCARDTRACTOR::compute); }

Tractors orgTractorsTransformDstTractors(Tractors available, const Tractors& led) {
  if (led.empty()) return {};
  // The last led tractor is read as the shortest, so led must come longest first. Anything shorter
  // than that could fill no place and would only widen the search.
  std::erase_if(available, [&](const ZZCARDTRACTOR& tractor) { return tractor.pairCount < led.back().pairCount; });
  sortTractor(available);
  Assignment assignment{led};
  for (const ZZCARDTRACTOR& tractor : available) assignment.available.push_back(tractor.pairSeqs);
  assignment.search();
  return assignment.best;
}

std::optional<ZZCARDTRACTOR> includeSpecialTractorBylen(const Seqs& pairs, int length) {
  for (Seqs& run : scanRuns(pairs, RunStep::Up, length))
    if (countOf(run) == length) return makeTractor(std::move(run));
  return std::nullopt;
}

}  // namespace AIOpt
