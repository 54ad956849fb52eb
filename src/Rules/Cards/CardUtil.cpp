/*
 * Finds pairs and tractors in a list of cards and lays a hand out for display.
 * getSeqPairWithModify splits cards into pairs and singles, then the tractor functions cut the
 * pairs into runs whose weight falls by one, and makeTractor turns a run into a record. Nothing is
 * kept between calls: the caller's list is the state, and the "WithModify" functions leave in it
 * what they did not use. Their plain twins take the list by value, so the caller's stays whole.
 */
#include "Rules/Cards/CardUtil.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

int game::getMainTotalFromSeqs(const Seqs& seqs) { return std::ranges::count_if(seqs, card::isTrump); }

namespace game::CardUtil {
namespace {

/// `pairs` must lie strongest first.
Tractors takeTractors(Seqs& pairs) {
  Tractors tractors;
  // The list is emptied first, so that runs of a single pair can go back into it: weights 9, 8, 6
  // give the tractor 9-8 and leave 6.
  for (Seqs& run : scanRuns(std::exchange(pairs, {}), RunStep::Down)) {
    if (run.size() > 1) {
      tractors.push_back(makeTractor(std::move(run)));
    } else {
      pairs.push_back(run.front());
    }
  }
  return tractors;
}

// Finds where the weights of `row` fall past `weight`: among 14, 12, 9 a tractor of weight 12 goes
// before the 12, one of weight 10 before the 9. Without such a gap it goes to the front if all is
// weaker there, else to the end.
Seqs::const_iterator placeOfTractor(const Seqs& row, int weight) {
  const auto gap = std::ranges::adjacent_find(row, [weight](int left, int right) {
    const int above = card::weight(left), below = card::weight(right);
    return (above >= weight && below < weight) || (above > weight && below <= weight);
  });
  if (gap != row.end()) return gap + 1;
  return !row.empty() && card::weight(row.front()) < weight ? row.begin() : row.end();
}

Seqs arrangeTrumps(Seqs row) {
  Seqs pairs = getSeqPairWithModify(row);
  const Tractors tractors = getSeqTractorWithModifyMain(pairs);
  for (int pair : pairs) row.insert(row.end(), 2, pair);
  std::ranges::sort(row, seqCompareDESC);
  for (const ZZCARDTRACTOR& tractor : tractors) {
    auto place = placeOfTractor(row, card::weight(tractor.firstSeq));
    // The insertion may move the row's storage, so the place is taken anew from its result, two
    // cards further on, which keeps the pairs in order.
    for (int pair : tractor.pairSeqs) place = row.insert(place, 2, pair) + 2;
  }
  return row;
}

}  // namespace

CardIds getCardIdsFromSeqs(const Seqs& seqs) {
  CardIds ids(seqs.size());
  std::ranges::transform(seqs, ids.begin(), card::id);
  return ids;
}

Seqs getOtherSeqs(Seqs seqs, const Seqs& removed) {
  for (int seq : removed) {
    if (const auto found = std::ranges::find(seqs, seq); found != seqs.end()) seqs.erase(found);
  }
  return seqs;
}

// The hand is taken away from the cards, not the reverse: 7, 7 against a hand with one 7 leaves a
// 7, so the answer is no.
bool holds(const Seqs& hand, const Seqs& cards) { return getOtherSeqs(cards, hand).empty(); }

void append(Seqs& to, const Seqs& more) { to.insert(to.end(), more.begin(), more.end()); }

Seqs sortedDescending(Seqs seqs) {
  std::ranges::sort(seqs, seqCompareDESC);
  return seqs;
}

std::map<CARD_SUIT, Seqs> getSeqsBySuit(const Seqs& seqs, CARD_SUIT mainSuit) {
  std::map<CARD_SUIT, Seqs> groups;
  for (int seq : seqs) groups[card::group(seq, mainSuit)].push_back(seq);
  return groups;
}

Seqs getSeqPair(Seqs seqs) { return getSeqPairWithModify(seqs); }

Seqs getSeqPairWithModify(Seqs& seqs) {
  Seqs pairs, unpaired;
  for (int seq : seqs) {
    // `unpaired` holds a seq at most once, so a second copy makes a pair and a third waits again:
    // 5, 5, 5 gives one pair and leaves one 5.
    if (std::erase(unpaired, seq) > 0) {
      pairs.push_back(seq);
    } else {
      unpaired.push_back(seq);
    }
  }
  seqs = std::move(unpaired);
  return sortedDescending(std::move(pairs));
}

std::vector<Seqs> scanRuns(const Seqs& pairs, RunStep step, int maxLength) {
  std::vector<Seqs> runs;
  for (int pair : pairs) {
    // An equal weight starts a new run: going down, 9, 8, 8, 7 is cut into 9-8 and 8-7.
    const bool continues = !runs.empty() && std::ssize(runs.back()) < maxLength &&
                           card::weight(pair) == card::weight(runs.back().back()) + static_cast<int>(step);
    if (!continues) runs.emplace_back();
    runs.back().push_back(pair);
  }
  return runs;
}

ZZCARDTRACTOR makeTractor(Seqs run) {
  std::ranges::sort(run, seqCompareDESC);
  const int first = run.front(), length = std::ssize(run);
  return {first, std::move(run), length};
}

Tractors getSeqTractor(Seqs pairs) { return getSeqTractorWithModify(pairs); }

Tractors getSeqTractorWithModify(Seqs& pairs) {
  std::ranges::sort(pairs, seqCompareDESC);
  return takeTractors(pairs);
}

Tractors getSeqTractorMain(Seqs pairs) { return getSeqTractorWithModifyMain(pairs); }

Tractors getSeqTractorWithModifyMain(Seqs& pairs) {
  std::ranges::sort(pairs, weightCompareWithSuitDESC);
  // With trump weights 16, 15, 15, 14 one 15 is set aside, so the run 16-15-14 stays whole; the
  // spare pair rejoins the leftovers afterwards.
  Seqs steppedOver;
  for (int pair : std::exchange(pairs, {})) {
    // The only trumps that share a weight are the level cards of the side suits.
    const bool repeats = card::isTrump(pair) && !pairs.empty() && card::weight(pairs.back()) == card::weight(pair);
    (repeats ? steppedOver : pairs).push_back(pair);
  }
  Tractors tractors = takeTractors(pairs);
  append(pairs, steppedOver);
  std::ranges::sort(pairs, weightCompareWithSuitDESC);
  return tractors;
}

Tractors getMyTractors(const Seqs& seqs, CARD_SUIT mainSuit) {
  Tractors tractors;
  // Runs are judged by weight alone, so each group is searched by itself to keep a tractor within
  // one group.
  for (const auto& [suit, cards] : getSeqsBySuit(seqs, mainSuit)) {
    std::ranges::move(getSeqTractorMain(getSeqPair(cards)), std::back_inserter(tractors));
  }
  return tractors;
}

ZZCARDTRACTOR getFirstSizeUpTractor(int length, Seqs pairs) { return getFirstSizeUpTractorWithModify(length, pairs); }

ZZCARDTRACTOR getFirstSizeUpTractorWithModify(int length, Seqs& pairs) {
  if (length <= 1 || std::ssize(pairs) < length) return {};
  // A run goes on past the pairs of its last weight that it cannot use, as the second level pair of a
  // side suit: those stay behind for the next run to start from.
  Seqs left = sortedDescending(std::move(pairs)), aside;
  // Each round takes at least the front pair out of `left`, so the loop ends. For length 3,
  // weights 14, 13, 11, 10, 9 first give 14-13, which is too short and put aside, then 11-10-9;
  // the pairs put aside return to the caller's list.
  while (!left.empty()) {
    Seqs run{left.front()}, passed;
    for (int pair : std::span(left).subspan(1)) {
      const bool next = std::ssize(run) < length && card::weight(pair) == card::weight(run.back()) - 1;
      (next ? run : passed).push_back(pair);
    }
    left = std::move(passed);
    if (std::ssize(run) == length) {
      append(left, aside);
      pairs = sortedDescending(std::move(left));
      return makeTractor(std::move(run));
    }
    append(aside, run);
  }
  pairs = sortedDescending(std::move(aside));
  return {};
}

Tractors getSizeUpTractorsWithModify(const Tractors& templates, Seqs& pairs) {
  Tractors found;
  // Earlier templates choose first: with lengths 2 and 3 and weights 9, 8, 7, the first takes 9-8
  // and the second finds nothing and is skipped.
  for (const ZZCARDTRACTOR& wanted : templates) {
    ZZCARDTRACTOR tractor = getFirstSizeUpTractorWithModify(wanted.pairCount, pairs);
    if (tractor.pairCount > 0) found.push_back(std::move(tractor));
  }
  return found;
}

Tractors getUnSizeUpTemplateTractors(const Tractors& templates, const Tractors& matched) {
  Tractors left = templates;
  for (std::size_t i = 0; i < matched.size() && !left.empty(); ++i) {
    const auto served = std::ranges::find(left, templates.front().pairCount, &ZZCARDTRACTOR::pairCount);
    if (served != left.end()) left.erase(served);
  }
  return left;
}

Tractors getLackOneMinPairTractors(const Tractors& tractors) {
  Tractors shorter;
  for (ZZCARDTRACTOR tractor : tractors) {
    if (tractor.pairCount <= 2) continue;
    // The weakest pair is the last, since makeTractor sorts the strongest first; `firstSeq`
    // therefore still holds.
    tractor.pairSeqs.resize(--tractor.pairCount);
    shorter.push_back(std::move(tractor));
  }
  return shorter;
}

int getTotalPairsFromTractors(const Tractors& tractors) {
  int total = 0;
  // A tractor that was not found has a pairCount of -1 and must not lower the sum.
  for (const ZZCARDTRACTOR& tractor : tractors) total += std::max(tractor.pairCount, 0);
  return total;
}

Seqs getPairsOfTractors(const Tractors& tractors) {
  Seqs pairs;
  for (const ZZCARDTRACTOR& tractor : tractors) append(pairs, tractor.pairSeqs);
  return pairs;
}

Seqs getSortSeqsInSuitNColor(const Seqs& seqs, CARD_SUIT mainSuit) {
  std::map<CARD_SUIT, Seqs> groups = getSeqsBySuit(seqs, mainSuit);
  Seqs row = arrangeTrumps(groups[mainSuit]);
  const CARD_SUIT start = card::isPlainSuit(mainSuit) ? mainSuit : SUIT_DIAMOND;
  for (int back = 1; back <= card::kPlainSuits; ++back) {
    // Counts backwards from `start` and reaches it last: with four suits and start 2 the order is
    // 1, 0, 3, 2. A plain trump suit is then skipped, as its group already leads the row.
    const CARD_SUIT suit = (start + card::kPlainSuits - back) % card::kPlainSuits;
    if (suit != mainSuit) append(row, sortedDescending(groups[suit]));
  }
  return row;
}

}  // namespace game::CardUtil
