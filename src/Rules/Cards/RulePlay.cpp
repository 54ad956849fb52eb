/*
 * Ranks a classified follow against the play that holds the trick, and tests a throw against the
 * other hands. Ranking looks at the front of a component list and the throw test at its back, so
 * the lists must run from strongest to weakest. The outcome of one ranking matters to the next,
 * because `maxPlayType` tells a first ruff from a later one.
 */
#include "Rules/Cards/RulePlay.h"

#include <algorithm>

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeck.h"

using namespace game::CardUtil;

namespace RulePlay {
namespace {

bool outweighs(const Seqs& cards, int seq) {
  return std::ranges::any_of(cards, [seq](int other) { return game::weightCompareDESC(other, seq); });
}

/// Only the leading components are compared, and of two equal plays the earlier keeps the trick.
bool beats(const ZZCARDSET& play, const ZZCARDSET& max) {
  if (!play.tractors.empty()) {
    return !max.tractors.empty() && game::tractorCompareDESC(play.tractors.front(), max.tractors.front());
  }
  // The kind compared is the highest that `play` contains; if `max` has none of that kind, `play`
  // does not win.
  const auto component = play.pairs.empty() ? &ZZCARDSET::singles : &ZZCARDSET::pairs;
  const Seqs &mine = play.*component, &theirs = max.*component;
  return !mine.empty() && !theirs.empty() && game::weightCompareDESC(mine.front(), theirs.front());
}

// The set must have at least one component, since front() on an empty list is undefined.
int firstSeqOf(const ZZCARDSET& set) {
  if (!set.tractors.empty()) return set.tractors.front().firstSeq;
  return set.pairs.empty() ? set.singles.front() : set.pairs.front();
}

bool beatsLastTractor(const Seqs& cards, const Tractors& thrown) {
  Seqs pairs = getSeqPair(cards);
  return std::ranges::any_of(getSizeUpTractorsWithModify(thrown, pairs), [&](const ZZCARDTRACTOR& tractor) {
    return game::tractorCompareDESC(tractor, thrown.back());
  });
}

}  // namespace

PLAY_TYPE getPlayType(const ZZCARDSET& max, PLAY_TYPE maxPlayType, const ZZCARDSET& play, CARD_SUIT mainSuit) {
  if (play.count != max.count || play.pattern == PATTERN_INVALID) return PLAY_INVALID;
  if (play.pattern == PATTERN_ATTACH) return PLAY_ATTACH;
  // A side play after a ruff cannot win, whatever its weight. The ruff carries the led suit, so a
  // play of that suit and shape is a follow and others are discards.
  if (play.type < max.type) return play.pattern == max.pattern && play.suit == max.suit ? PLAY_FOLLOW : PLAY_ATTACH;
  if (!beats(play, max)) return PLAY_FOLLOW;
  // On a side lead recorded as PLAY_BIGGER, the first winning trump is PLAY_SHOOT; a higher trump
  // after it becomes PLAY_COVER_SHOOT, as does the next.
  if (maxPlayType == PLAY_BIGGER && max.suit != mainSuit && card::isTrump(firstSeqOf(play))) return PLAY_SHOOT;
  return maxPlayType == PLAY_SHOOT || maxPlayType == PLAY_COVER_SHOOT ? PLAY_COVER_SHOOT : PLAY_BIGGER;
}

ZZCARDSET getThrowResult(const ZZCARDSET& thrown, int seat, std::span<const ZZHANDDECK> handDecks) {
  std::vector<Seqs> others;
  for (int other = 0; other < std::ssize(handDecks); ++other) {
    // Only cards of the thrown suit are gathered, so a void seat cannot upset a side-suit throw
    // with trumps.
    if (other != seat) others.push_back(RuleDeck::getSeqsFromHandDeck(handDecks[other], thrown.suit));
  }
  const auto anyOther = [&](auto test) { return std::ranges::any_of(others, test); };

  // The weakest single stands for them all: if nobody beats it, nobody beats a stronger one.
  // Throwing an ace and a nine while another seat holds a ten leaves just the nine. Singles are
  // tried first, then pairs, then tractors.
  if (!thrown.singles.empty() && anyOther([&](const Seqs& cards) { return outweighs(cards, thrown.singles.back()); })) {
    return {.type = thrown.type,
            .suit = thrown.suit,
            .pattern = PATTERN_SINGLE,
            .count = 1,
            .singles = {thrown.singles.back()}};
  }
  if (!thrown.pairs.empty() &&
      anyOther([&](const Seqs& cards) { return outweighs(getSeqPair(cards), thrown.pairs.back()); })) {
    return {
        .type = thrown.type, .suit = thrown.suit, .pattern = PATTERN_PAIR, .count = 2, .pairs = {thrown.pairs.back()}};
  }
  if (!thrown.tractors.empty() &&
      anyOther([&](const Seqs& cards) { return beatsLastTractor(cards, thrown.tractors); })) {
    const ZZCARDTRACTOR& last = thrown.tractors.back();
    return {.type = thrown.type,
            .suit = thrown.suit,
            .pattern = PATTERN_TRACTOR,
            .count = 2 * last.pairCount,
            .tractors = {last}};
  }
  return thrown;
}

}  // namespace RulePlay
