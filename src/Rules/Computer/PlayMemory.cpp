/*
 * Turns accepted follows into lasting notes on what a seat lacks, and answers questions from those
 * notes. Each follow is compared with the winning play, and the result is merged into the shared
 * table with |=, so a flag once set stays until initPlayInfo clears everything. Reading and
 * writing both check seat and group with isKnown before they index the table, and an unknown pair
 * reads as lacking nothing.
 */
#include "Rules/Computer/PlayMemory.h"

#include "Rules/Computer/Choosing.h"

namespace AIOpt {
namespace {

// The suit group that all cards of a play share; none when they are mixed.
CARD_SUIT getHandCardTypeByPattern(const ZZCARDSET& set, CARD_SUIT mainSuit) {
  return RuleCardSet::getCardSuit(RuleCardSet::getSeqsFromCardSet(set), mainSuit);
}

bool isTenOrKing(int seq) { return card::points(seq) == 10; }

}  // namespace

void PlayMemory::updatePlayedInfo(const ZZCARDSET& largest, int largestSeat, const ZZCARDSET& follow, int seat,
                                  CARD_SUIT mainSuit) {
  const CARD_SUIT winningGroup = getHandCardTypeByPattern(largest, mainSuit);
  const bool sameGroup = getHandCardTypeByPattern(follow, mainSuit) == winningGroup;
  const CARD_SUIT group = sameGroup ? largest.suit : winningGroup;
  if (!isKnown(seat, group)) return;

  // A follow that missed the led shape lists its pairs among its singles.
  Seqs singles = follow.singles;
  const int pairs = RuleCardSet::countAllPairs(follow) + countOf(game::CardUtil::getSeqPairWithModify(singles));
  const bool leftTheSuit = !sameGroup || winningGroup != largest.suit;
  const bool gaveUpHonour = firstOf(singles, isAce) || (!isParter(seat, largestSeat) && firstOf(singles, isTenOrKing));

  SuitInfo& info = playInfos_[seat][group];
  info.lackSuit |= leftTheSuit || gaveUpHonour;
  // Being out of a group includes being out of its pairs, so lackSuit has to be updated first.
  // Otherwise showing one pair against a winner with two, 1 < 2, is enough.
  info.lackPair |= info.lackSuit || pairs < RuleCardSet::countAllPairs(largest);
}

bool PlayMemory::judgeTwoOppoMainLack(int seat, CARD_SUIT group) const {
  return lackSuit(getNextSeatId(seat), group) && lackSuit(getPreSeatId(seat), group);
}

bool PlayMemory::isKnown(int seat, CARD_SUIT group) {
  return seat >= 0 && seat < card::kSeats && group >= SUIT_DIAMOND && group <= SUIT_BIG_JOKER;
}

PlayMemory::SuitInfo PlayMemory::find(int seat, CARD_SUIT group) const {
  return isKnown(seat, group) ? playInfos_[seat][group] : SuitInfo{};
}

}  // namespace AIOpt
