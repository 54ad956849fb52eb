#include "Rules/Cards/RuleFollow.h"

#include <algorithm>

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"

using namespace game::CardUtil;

namespace RuleFollow {
namespace {

/// What some cards of the led suit can set against the led tractors.
struct Answer {
  Tractors full;      ///< tractors of the led lengths
  Seqs otherPairs;    ///< every pair outside `full`
  Tractors unserved;  ///< the led tractors still open after `full`
  Tractors shorter;   ///< tractors that are one pair short of those
};

Answer answerTo(const ZZCARDSET& lead, const Seqs& cards) {
  Answer answer{.otherPairs = getSeqPair(cards)};
  answer.full = getSizeUpTractorsWithModify(lead.tractors, answer.otherPairs);
  answer.unserved = getUnSizeUpTemplateTractors(lead.tractors, answer.full);
  Seqs pairs = answer.otherPairs;
  answer.shorter = getSizeUpTractorsWithModify(getLackOneMinPairTractors(answer.unserved), pairs);
  return answer;
}

bool givesWhatIsOwed(const ZZCARDSET& lead, const Seqs& suitCards, const Seqs& follow) {
  const Answer held = answerTo(lead, suitCards), given = answerTo(lead, follow);
  // `unserved` can keep a tractor that was served. Nobody owes more pairs than were led: no follow could hold them.
  const std::size_t pairsAsked = std::min<int>(lead.pairs.size() + getTotalPairsFromTractors(held.unserved),
                                               RuleCardSet::countAllPairs(lead) - getTotalPairsFromTractors(held.full));
  return given.full.size() >= held.full.size() && given.shorter.size() >= held.shorter.size() &&
         given.otherPairs.size() >= std::min(pairsAsked, held.otherPairs.size());
}

/// Adds the weakest of the other cards of `pool` until there are `count`; pairs are broken last.
Seqs filledFrom(const Seqs& pool, Seqs chosen, int count) {
  Seqs singles = getOtherSeqs(pool, chosen);
  Seqs spare = RuleCardSet::getSeqsFromPair(getSeqPairWithModify(singles));
  append(spare, sortedDescending(singles));
  for (; std::ssize(chosen) < count && !spare.empty(); spare.pop_back()) chosen.push_back(spare.back());
  return chosen;
}

/// The pairs in the order in which they are owed: those of the tractors first, then the others from the weakest up.
Seqs pairsByObligation(const ZZCARDSET& lead, const Seqs& suitCards) {
  const Answer held = answerTo(lead, suitCards);
  Seqs pairs = getPairsOfTractors(held.full);
  append(pairs, getPairsOfTractors(held.shorter));
  const Seqs loose = getOtherSeqs(held.otherPairs, pairs);
  pairs.insert(pairs.end(), loose.rbegin(), loose.rend());
  return pairs;
}

}  // namespace

ZZCARDSET getFollowResult(const ZZCARDSET& lead, CARD_SUIT mainSuit, const ZZHANDDECK& handDeck, const Seqs& follow) {
  ZZCARDSET illegal{.count = static_cast<int>(follow.size())};
  if (illegal.count != lead.count) return illegal;
  illegal.singles = follow;

  const Seqs suitCards = RuleDeck::getSeqsFromHandDeck(handDeck, lead.suit);
  const Seqs followed = RuleCardSet::getSeqSameSuit(follow, lead.suit, mainSuit);
  if (followed.size() < std::min(follow.size(), suitCards.size())) return illegal;

  ZZCARDSET result = RuleCardSet::getCoverted(lead, mainSuit, follow);
  if (suitCards.empty() || result.pattern == lead.pattern || result.suit == SUIT_NONE) return result;
  result.pattern = givesWhatIsOwed(lead, suitCards, follow) ? PATTERN_ATTACH : PATTERN_INVALID;
  return result;
}

bool isLegalFollow(const ZZCARDSET& lead, CARD_SUIT mainSuit, const ZZHANDDECK& handDeck, const Seqs& follow) {
  return holds(RuleDeck::getSeqsAllFromDeck(handDeck), follow) &&
         getFollowResult(lead, mainSuit, handDeck, follow).pattern != PATTERN_INVALID;
}

Seqs getPlainFollow(const ZZCARDSET& lead, CARD_SUIT mainSuit, const ZZHANDDECK& handDeck) {
  const Seqs suitCards = RuleDeck::getSeqsFromHandDeck(handDeck, lead.suit);
  if (std::ssize(suitCards) <= lead.count)
    return filledFrom(RuleDeck::getSeqsAllFromDeck(handDeck), suitCards, lead.count);

  // The first choice of pairs is nearly always legal. Only where level pairs of equal weight make the follow fall
  // into other runs than the hand does are the further choices needed.
  const Seqs pairs = pairsByObligation(lead, suitCards);
  std::vector<char> taken(pairs.size());
  std::fill_n(taken.begin(), std::min<int>(RuleCardSet::countAllPairs(lead), pairs.size()), true);
  const auto followOfTaken = [&] {
    Seqs chosen;
    for (std::size_t i = 0; i < pairs.size(); ++i) chosen.insert(chosen.end(), taken[i] ? 2 : 0, pairs[i]);
    return filledFrom(suitCards, std::move(chosen), lead.count);
  };
  while (getFollowResult(lead, mainSuit, handDeck, followOfTaken()).pattern == PATTERN_INVALID) {
    if (!std::prev_permutation(taken.begin(), taken.end())) break;
  }
  return followOfTaken();
}

}  // namespace RuleFollow
