// Orders seqs and finds pairs and tractors among them. A list of pairs holds one seq for each pair.
#pragma once

#include <limits>

#include "Records/Cards.h"

namespace game {

constexpr bool seqCompareDESC(int a, int b) { return a > b; }
constexpr bool weightCompareDESC(int a, int b) { return card::weight(a) > card::weight(b); }
constexpr bool weightCompareWithSuitDESC(int a, int b) {
  return card::weight(a) != card::weight(b) ? weightCompareDESC(a, b) : card::suit(a) < card::suit(b);
}
/// More pairs first, then the greater weight.
inline bool tractorCompareDESC(const ZZCARDTRACTOR& x, const ZZCARDTRACTOR& y) {
  return x.pairCount != y.pairCount ? x.pairCount > y.pairCount : weightCompareDESC(x.firstSeq, y.firstSeq);
}

/// The points among card ids or seqs.
inline int getScore(const std::vector<int>& cards) { return card::points(cards); }
/// The number of trumps.
int getMainTotalFromSeqs(const Seqs& seqs);

/// The operations named "WithModify" take what they find out of their list.
namespace CardUtil {

CardIds getCardIdsFromSeqs(const Seqs& seqs);
/// `seqs` in their order, less one copy for each element of `removed`.
Seqs getOtherSeqs(Seqs seqs, const Seqs& removed);
/// Whether `hand` has every card of `cards`, each as often.
bool holds(const Seqs& hand, const Seqs& cards);
void append(Seqs& to, const Seqs& more);
Seqs sortedDescending(Seqs seqs);
std::map<CARD_SUIT, Seqs> getSeqsBySuit(const Seqs& seqs, CARD_SUIT mainSuit);

/// Strongest first.
Seqs getSeqPair(Seqs seqs);
Seqs getSeqPairWithModify(Seqs& seqs);

enum class RunStep { Down = -1, Up = 1 };
/// Cuts `pairs`, as they lie, into stretches whose weight moves by `step` from each pair to the next. Every pair is in
/// exactly one stretch; a stretch also ends when it has `maxLength` pairs.
std::vector<Seqs> scanRuns(const Seqs& pairs, RunStep step, int maxLength = std::numeric_limits<int>::max());
/// The tractor of a run that is not empty, in either direction.
ZZCARDTRACTOR makeTractor(Seqs run);

/// Strongest first. A second pair of the same weight (side-suit level cards) ends a run.
Tractors getSeqTractor(Seqs pairs);
Tractors getSeqTractorWithModify(Seqs& pairs);
/// The same, but of several side-suit level pairs one stands in the run and the others are stepped over.
Tractors getSeqTractorMain(Seqs pairs);
Tractors getSeqTractorWithModifyMain(Seqs& pairs);
/// Every tractor of a hand, group by group.
Tractors getMyTractors(const Seqs& seqs, CARD_SUIT mainSuit);

/// The strongest run of exactly `length` pairs; its pairCount is -1 when there is none.
ZZCARDTRACTOR getFirstSizeUpTractor(int length, Seqs pairs);
ZZCARDTRACTOR getFirstSizeUpTractorWithModify(int length, Seqs& pairs);
/// For each template in turn, the strongest run of its length that is left.
Tractors getSizeUpTractorsWithModify(const Tractors& templates, Seqs& pairs);
/// The templates less one for each match. What goes has the length of the first template, whatever was matched.
Tractors getUnSizeUpTemplateTractors(const Tractors& templates, const Tractors& matched);
/// Each tractor of three pairs or more, without its weakest pair.
Tractors getLackOneMinPairTractors(const Tractors& tractors);
int getTotalPairsFromTractors(const Tractors& tractors);
Seqs getPairsOfTractors(const Tractors& tractors);

/// The hand as it is shown: trumps with their tractors kept together, then the side suits in alternating colours.
Seqs getSortSeqsInSuitNColor(const Seqs& seqs, CARD_SUIT mainSuit);

}  // namespace CardUtil
}  // namespace game
