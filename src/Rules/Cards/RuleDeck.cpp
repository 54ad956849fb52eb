/*
 * Groups seqs by the suit they count as in play, keeping a number of copies for each seq, and
 * expands those counts into lists again.
 */
#include "Rules/Cards/RuleDeck.h"

#include <algorithm>

#include "Rules/Cards/CardUtil.h"

namespace RuleDeck {

ZZHANDDECK getHandDeck(CARD_SUIT mainSuit, const Seqs& seqs) {
  ZZHANDDECK deck{.count = static_cast<int>(seqs.size())};
  // The first card of a group creates its entry, so a void suit has none.
  for (int seq : seqs) ++deck.groups[card::group(seq, mainSuit)][seq];
  return deck;
}

Seqs getSeqsFromHandDeck(const ZZHANDDECK& deck, CARD_SUIT suit) {
  const auto group = deck.groups.find(suit);
  return group == deck.groups.end() ? Seqs{} : getSeqsFromCountMap(group->second);
}

Seqs getSeqsFromCountMap(const CardCounts& counts) {
  Seqs seqs;
  // A negative count would turn into a huge unsigned size, hence the clamp.
  for (const auto& [seq, copies] : counts) seqs.insert(seqs.end(), std::max(copies, 0), seq);
  return seqs;
}

Seqs getSeqsAllFromDeck(const ZZHANDDECK& deck) {
  Seqs seqs;
  for (const auto& [suit, counts] : deck.groups) game::CardUtil::append(seqs, getSeqsFromCountMap(counts));
  return seqs;
}

}  // namespace RuleDeck
