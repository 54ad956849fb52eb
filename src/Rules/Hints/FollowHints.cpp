/*
 * Works out which cards can answer the lead. getCardSetsCue first drafts candidates from the
 * number of led-suit cards in the hand and the lead's pattern, then lets RuleFollow strike out the
 * illegal ones. getAutoCueCardSeqs and getDisabledCardSeqs answer the narrower questions of what
 * has to go and what is barred. In the lists called `pairs` one entry stands for two cards, hence
 * the doubling and halving of counts throughout. No state is kept between calls.
 */
#include "Rules/Hints/FollowHints.h"

#include <algorithm>

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"

using namespace game::CardUtil;

namespace RuleCardSet {
namespace {

using Hints = std::vector<ZZCARDSET>;

ZZCARDSET discardOf(const Seqs& singles, const Seqs& pairs = {}) {
  const int count = singles.size() + 2 * pairs.size();
  return {.pattern = PATTERN_ATTACH, .count = count, .singles = singles, .pairs = pairs};
}

// getCardSet fills in the set and only the pattern is overwritten, so cards that happen to form a
// pair or a run still go as a discard.
ZZCARDSET discardOfOneSuit(const Seqs& cards, CARD_SUIT mainSuit) {
  ZZCARDSET set = getCardSet(cards, mainSuit);
  set.pattern = PATTERN_ATTACH;
  return set;
}

template <class MakeHint>
Hints hintPerWindow(const Seqs& seqs, int count, MakeHint makeHint) {
  Hints hints;
  for (const Seqs& window : getAttachByNum(seqs, count)) hints.push_back(makeHint(window));
  return hints;
}

// The whole suit goes, and each window of other cards fills the rest: a lead of 4 against 1 suit
// card takes windows of 3. candidates has checked that the suit is shorter than count.
Hints hintsWhenShort(const Seqs& hand, const Seqs& suitCards, int count) {
  return hintPerWindow(getOtherSeqs(hand, suitCards), count - suitCards.size(), [&](Seqs cards) {
    append(cards, suitCards);
    return discardOf(cards);
  });
}

Hints hintsForPair(const Seqs& suitCards, const Seqs& pairs, CARD_SUIT mainSuit) {
  if (pairs.empty())
    return hintPerWindow(suitCards, 2, [&](const Seqs& two) { return discardOfOneSuit(two, mainSuit); });
  Hints hints;
  for (int pair : pairs) hints.push_back(getCardSet({pair, pair}, mainSuit));
  return hints;
}

Hints hintsForTractor(const Seqs& suitCards, const Seqs& pairs, int count, CARD_SUIT mainSuit) {
  if (const Seqs run = getTractorFromPairBySize(pairs, count / 2); !run.empty()) {
    return {getCardSet(getSeqsFromPair(run), mainSuit)};
  }
  const int pairCards = 2 * pairs.size();
  // Reached without a run or with too few pairs. A lead of 6 against two pairs takes both and 2
  // other cards; a lead of 4 against three pairs takes windows of two.
  if (pairCards <= count) return getAllAttachCardSets(suitCards, pairs, count - pairCards);
  return hintPerWindow(pairs, count / 2, [](const Seqs& window) { return discardOf({}, window); });
}

Hints hintsForThrow(const Seqs& suitCards, const Seqs& pairs, const ZZCARDSET& lead) {
  Seqs chosen;
  // Each led tractor claims its pairs from those still unclaimed, longest run first. The loose
  // pairs are appended after them, so the cut to the lead's number of pairs drops those first.
  for (const ZZCARDTRACTOR& tractor : lead.tractors) {
    append(chosen, getTractorFromPairBySize(getOtherSeqs(pairs, chosen), tractor.pairCount));
  }
  append(chosen, getOtherSeqs(pairs, chosen));
  chosen.resize(std::min<int>(chosen.size(), countAllPairs(lead)));
  return getAllAttachCardSets(suitCards, chosen, lead.count - 2 * chosen.size());
}

Hints candidates(const Seqs& hand, const ZZCARDSET& lead, CARD_SUIT mainSuit) {
  const Seqs suitCards = getSeqSameSuit(hand, lead.suit, mainSuit);
  if (std::ssize(suitCards) < lead.count) return hintsWhenShort(hand, suitCards, lead.count);
  if (std::ssize(suitCards) == lead.count) return {discardOfOneSuit(suitCards, mainSuit)};

  // From here on the suit holds more cards than were led, so the helpers find enough cards to fill
  // up a discard.
  const Seqs pairs = getSeqPair(suitCards);
  switch (lead.pattern) {
    case PATTERN_SINGLE:
      return hintPerWindow(suitCards, 1, [&](const Seqs& one) { return getCardSet(one, mainSuit); });
    case PATTERN_PAIR:
      return hintsForPair(suitCards, pairs, mainSuit);
    case PATTERN_TRACTOR:
      return hintsForTractor(suitCards, pairs, lead.count, mainSuit);
    case PATTERN_THROW:
      return hintsForThrow(suitCards, pairs, lead);
    default:
      return {};
  }
}

/// Whether some of the led tractors together are `length` pairs long.
bool addsUpTo(const Tractors& led, int length) {
  // Each tractor doubles the list: 2 and 3 give 0, 2, 3 and 5, so 5 is reached and 4 is not. The
  // inner loop walks a copy because push_back may move the storage.
  std::vector<int> sums{0};
  for (const ZZCARDTRACTOR& tractor : led) {
    for (int sum : std::vector(sums)) sums.push_back(sum + tractor.pairCount);
  }
  return std::ranges::count(sums, length) > 0;
}

// Both lists must be sorted from short to long. Against a led 2 and 4, a held 2 and 4 both go, 3
// and 4 lose the 4, 2 and 5 lose the 2, and 2 and 6 lose nothing, as 6 is not below the led total.
Tractors forcedOfTwoAgainstTwo(const Tractors& led, const Tractors& held) {
  const int shortLed = led[0].pairCount, longLed = led[1].pairCount;
  const int shortHeld = held[0].pairCount, longHeld = held[1].pairCount;
  if (shortHeld > shortLed) return longHeld == longLed && shortHeld < longLed ? Tractors{held[1]} : Tractors{};
  if (longHeld <= longLed) return held;
  return shortHeld == shortLed && longHeld < shortLed + longLed ? Tractors{held[0]} : Tractors{};
}

/// The held tractors that cannot stay in the hand.
Tractors forcedTractors(Tractors led, Tractors held) {
  constexpr std::size_t kMostLedTractors = 4;
  if (led.empty() || led.size() > kMostLedTractors || held.empty()) return {};
  std::ranges::stable_sort(led, {}, &ZZCARDTRACTOR::pairCount);
  std::ranges::stable_sort(held, {}, &ZZCARDTRACTOR::pairCount);
  const int longest = held.back().pairCount;

  if (held.size() == 1) {
    // One led tractor forces a held one up to its own length. Several force it only on an exact
    // sum, so a held 3 stays free against 2 and 2.
    const bool forced = led.size() == 1 ? longest <= led[0].pairCount : addsUpTo(led, longest);
    return forced ? held : Tractors{};
  }
  if (held.size() == 2 && led.size() == 2) return forcedOfTwoAgainstTwo(led, held);
  if (led.size() <= 2) {
    // With two longest tractors of equal length neither is named, since either could be the one to
    // stay.
    const bool aloneLongest = held[held.size() - 2].pairCount < longest;
    return aloneLongest && addsUpTo(led, longest) ? Tractors{held.back()} : Tractors{};
  }
  if (held.size() > 2 || held[0].pairCount > led[0].pairCount) return {};
  return longest <= led.back().pairCount ? held : Tractors{held[0]};
}

}  // namespace

std::vector<ZZCARDSET> getCardSetsCue(const Seqs& hand, const ZZCARDSET& lead, CARD_SUIT mainSuit) {
  if (lead.pattern <= PATTERN_ATTACH || std::ssize(hand) < lead.count) return {};
  const ZZHANDDECK deck = RuleDeck::getHandDeck(mainSuit, hand);
  Hints hints = candidates(hand, lead, mainSuit);
  std::erase_if(hints, [&](const ZZCARDSET& hint) {
    return !RuleFollow::isLegalFollow(lead, mainSuit, deck, getSeqsFromCardSet(hint));
  });
  // Reached when the pattern gave no candidate or none of them was legal.
  if (hints.empty()) hints.push_back(getCoverted(lead, mainSuit, RuleFollow::getPlainFollow(lead, mainSuit, deck)));
  return hints;
}

Seqs getAutoCueCardSeqs(const Seqs& hand, const ZZCARDSET& lead, CARD_SUIT mainSuit) {
  if (std::ssize(hand) <= lead.count) return {};
  const Seqs suitCards = getSeqSameSuit(hand, lead.suit, mainSuit);
  // The duties are tested from the widest to the narrowest: the whole suit, then all its pairs,
  // then just the tractors that forcedTractors names.
  if (std::ssize(suitCards) <= lead.count) return suitCards;
  const Seqs pairs = getSeqPair(suitCards);
  if (std::ssize(pairs) <= countAllPairs(lead)) return getSeqsFromPair(pairs);
  return getSeqsFromPair(getPairsOfTractors(forcedTractors(lead.tractors, getSeqTractorMain(pairs))));
}

Seqs getDisabledCardSeqs(const Seqs& hand, const ZZCARDSET& lead, CARD_SUIT mainSuit) {
  const Seqs suitCards = getSeqSameSuit(hand, lead.suit, mainSuit);
  if (std::ssize(suitCards) < lead.count) return {};
  const Seqs paired = getSeqsFromPair(getSeqPair(suitCards));
  // Singles of the suit are barred only when its pairs alone can fill the lead: for a tractor of 4
  // cards two pairs bar them, one pair does not.
  const bool onlyPairs =
      (lead.pattern == PATTERN_PAIR || lead.pattern == PATTERN_TRACTOR) && std::ssize(paired) >= lead.count;
  return getOtherSeqs(hand, onlyPairs ? paired : suitCards);
}

std::vector<Seqs> getAttachByNum(Seqs seqs, int count) {
  const int size = seqs.size();
  if (count <= 0 || size < count) return {};
  for (int i = size - 1; i > 0; --i) {
    if (seqs[i] == seqs[i - 1]) std::rotate(seqs.begin(), seqs.begin() + i - 1, seqs.begin() + i + 1);
  }
  std::vector<Seqs> windows;
  for (int last = size - 1; last >= count - 1; --last) {
    const bool onSecondCopy = last > 0 && seqs[last] == seqs[last - 1];
    // With a count of 1 both copies of a pair would give the same window, so the second is passed
    // over. A list of exactly `count` cards has a single window, which must stay.
    if (onSecondCopy && size > count) continue;
    const auto first = seqs.rend() - last - 1;
    windows.emplace_back(first, first + count);
  }
  return windows;
}

std::vector<ZZCARDSET> getAllAttachCardSets(const Seqs& suitCards, const Seqs& pairs, int count) {
  if (count < 1) return {discardOf({}, pairs)};
  const Seqs filler = getOtherSeqs(suitCards, getSeqsFromPair(pairs));
  return hintPerWindow(filler, count, [&](const Seqs& window) { return discardOf(window, pairs); });
}

Seqs getTractorFromPairBySize(const Seqs& pairs, int count) {
  const Tractors tractors = getSeqTractor(pairs);
  if (tractors.empty() || count <= 0 || std::ssize(pairs) < count) return {};
  Seqs run = std::ranges::max_element(tractors, {}, &ZZCARDTRACTOR::pairCount)->pairSeqs;
  // Loose pairs come after the run and are cut first: for a count of 3, a run of 2 gains one pair
  // and a run of 4 loses its last. The size check above keeps resize from padding with zeros.
  append(run, getOtherSeqs(pairs, run));
  run.resize(count);
  return run;
}

}  // namespace RuleCardSet
