/*
 * Splits a play into singles, pairs and tractors, and turns such a split back into a flat list or
 * a count. Each splitting step takes its cards out of the list before it, pairs out of singles and
 * tractors out of pairs, so a card sits in one component and the component sizes add up to the
 * play. Leads are split freely, while follows are split by the components of the lead.
 */
#include "Rules/Cards/RuleCardSet.h"

#include <algorithm>
#include <iterator>

#include "Rules/Cards/CardUtil.h"

using namespace game::CardUtil;

namespace RuleCardSet {
namespace {

ZZCARDSET unsplitSet(const Seqs& seqs, CARD_SUIT mainSuit) {
  return {.type = getCardType(seqs), .suit = getCardSuit(seqs, mainSuit), .count = static_cast<int>(seqs.size())};
}

// Relies on the extraction having emptied the lists: cards left over beside a tractor or a pair
// make the play a throw.
CARD_PATTERN shapeOf(const ZZCARDSET& set) {
  if (set.singles.size() + set.pairs.size() + set.tractors.size() > 1) return PATTERN_THROW;
  if (!set.tractors.empty()) return PATTERN_TRACTOR;
  return set.pairs.empty() ? PATTERN_SINGLE : PATTERN_PAIR;
}

}  // namespace

int getCardType(const Seqs& seqs) {
  const auto trumps = std::ranges::count_if(seqs, card::isTrump);
  if (seqs.empty() || (trumps > 0 && trumps < std::ssize(seqs))) return CARD_TYPE_MIXED;
  return trumps > 0 ? CARD_TYPE_TRUMP : CARD_TYPE_SIDE;
}

CARD_SUIT getCardSuit(const Seqs& seqs, CARD_SUIT mainSuit) {
  if (seqs.empty()) return SUIT_NONE;
  const CARD_SUIT suit = card::group(seqs.front(), mainSuit);
  return std::ranges::all_of(seqs, [&](int seq) { return card::group(seq, mainSuit) == suit; }) ? suit : SUIT_NONE;
}

ZZCARDSET getCardSet(const Seqs& seqs, CARD_SUIT mainSuit) {
  ZZCARDSET set = unsplitSet(seqs, mainSuit);
  // Such a set keeps its count but has no components, so isWholePlay rejects it.
  if (set.type == CARD_TYPE_MIXED || set.suit == SUIT_NONE) return set;
  set.singles = sortedDescending(seqs);
  set.pairs = getSeqPairWithModify(set.singles);
  set.tractors = getSeqTractorWithModify(set.pairs);
  set.pattern = shapeOf(set);
  return set;
}

ZZCARDSET getCoverted(const ZZCARDSET& lead, CARD_SUIT mainSuit, const Seqs& seqs) {
  if (std::ssize(seqs) != lead.count) return getUnknown();
  ZZCARDSET set = unsplitSet(seqs, mainSuit);
  set.singles = seqs;
  set.pattern = PATTERN_ATTACH;
  // A discard leaves here with its cards as singles. Trumps go on even when a side suit was led,
  // since they may ruff.
  if (set.suit == SUIT_NONE || (set.suit != lead.suit && set.type != CARD_TYPE_TRUMP)) return set;

  Seqs singles = seqs;
  Seqs pairs = getSeqPairWithModify(singles);
  // Tractors are served before pairs because both draw on the same list; the test below sees only
  // the pairs that remain.
  Tractors tractors = getSizeUpTractorsWithModify(lead.tractors, pairs);
  if (tractors.size() < lead.tractors.size() || pairs.size() < lead.pairs.size()) return set;

  const auto firstSpare = pairs.begin() + std::ssize(lead.pairs);
  // Surplus pairs are broken up so that the split mirrors the lead. Against one pair and two
  // singles, 8 8 6 6 keeps one pair and gives the other two cards as singles.
  append(singles, getSeqsFromPair({firstSpare, pairs.end()}));
  set.singles = sortedDescending(std::move(singles));
  set.pairs.assign(pairs.begin(), firstSpare);
  set.tractors = std::move(tractors);
  // A ruff takes on the led suit; its type still marks it as trump, which RulePlay::getPlayType
  // depends on.
  set.suit = lead.suit;
  set.pattern = lead.pattern;
  return set;
}

bool isWholePlay(const ZZCARDSET& set) {
  if (set.type == CARD_TYPE_MIXED || set.suit < SUIT_DIAMOND || set.suit > SUIT_BIG_JOKER) return false;
  if (set.count <= 0 || set.count != CalCardSetSeqsNum(set)) return false;
  const bool tractorsWhole = std::ranges::all_of(set.tractors, [](const ZZCARDTRACTOR& tractor) {
    return tractor.pairCount >= 2 && tractor.pairCount == std::ssize(tractor.pairSeqs);
  });
  if (!tractorsWhole) return false;
  const std::size_t parts = set.singles.size() + set.pairs.size() + set.tractors.size();
  switch (set.pattern) {
    case PATTERN_SINGLE:
      return parts == 1 && set.singles.size() == 1;
    case PATTERN_PAIR:
      return parts == 1 && set.pairs.size() == 1;
    case PATTERN_TRACTOR:
      return parts == 1 && set.tractors.size() == 1;
    case PATTERN_THROW:
      return parts > 1;
    default:
      return false;
  }
}

Seqs getSeqsFromCardSet(const ZZCARDSET& set) {
  Seqs seqs = getSeqsFromPair(getPairsOfTractors(set.tractors));
  append(seqs, getSeqsFromPair(set.pairs));
  append(seqs, set.singles);
  return seqs;
}

// A tractor of two pairs, one pair and one single give 1 + 2 * (1 + 2) = 7.
int CalCardSetSeqsNum(const ZZCARDSET& set) { return std::ssize(set.singles) + 2 * countAllPairs(set); }

int countAllPairs(const ZZCARDSET& set) { return std::ssize(set.pairs) + getTotalPairsFromTractors(set.tractors); }

Seqs getSeqSameSuit(const Seqs& seqs, CARD_SUIT suit, CARD_SUIT mainSuit) {
  Seqs same;
  std::ranges::copy_if(seqs, std::back_inserter(same), [&](int seq) {
    // Trump is tested first, so a card that counts as trump is left out of its own side suit.
    return suit == mainSuit ? card::isTrump(seq) : !card::isTrump(seq) && card::suit(seq) == suit;
  });
  return same;
}

Seqs getSeqsFromPair(const Seqs& pairs) {
  Seqs seqs;
  seqs.reserve(2 * pairs.size());
  for (int pair : pairs) seqs.insert(seqs.end(), 2, pair);
  return seqs;
}

}  // namespace RuleCardSet
