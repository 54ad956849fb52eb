#include "Rules/Computer/Evaluation.h"

#include "Rules/Cards/RuleSeq.h"
#include "Rules/Computer/Choosing.h"

namespace AIOpt {
namespace {

constexpr std::array kLevelThresholds{80, 120, 160};

Seqs heldExactly(const CardCounts& group, int copies) {
  Seqs seqs;
  for (const auto& [seq, held] : group)
    if (held == copies) seqs.push_back(seq);
  return seqs;
}

}  // namespace

int getCardSeqByCardId(int cardId, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  return RuleSeq(mainSuit, mainFace).getSeq(card::id(cardId));
}

Seqs getDifferVector(const Seqs& unwanted, Seqs from) {
  std::erase_if(from, [&](int seq) { return std::ranges::find(unwanted, seq) != unwanted.end(); });
  return from;
}

bool checkScoreIsClear(int grabbed, int thrown) {
  return std::ranges::any_of(kLevelThresholds, [score = grabbed + thrown](int threshold) {
    return score == threshold - 5 || score == threshold - 10;
  });
}

bool checkScoreIsOtherLevel(int grabbed, int thrown, int more) {
  return std::ranges::any_of(kLevelThresholds, [score = grabbed + thrown, more](int threshold) {
    return score < threshold && score + more >= threshold;
  });
}

const CardCounts& getCardMapByHandCardType(const ZZHANDDECK& deck, CARD_SUIT group) {
  static const CardCounts none;
  const auto found = deck.groups.find(group);
  return found == deck.groups.end() ? none : found->second;
}

std::vector<CARD_SUIT> sideSuitsOf(const ZZHANDDECK& deck, CARD_SUIT mainSuit) {
  std::vector<CARD_SUIT> suits;
  for (const auto& [suit, group] : deck.groups)
    if (suit != mainSuit && !group.empty()) suits.push_back(suit);
  return suits;
}

int countCardMap(const CardCounts& group) {
  int count = 0;
  for (const auto& [seq, copies] : group) count += copies;
  return count;
}

Seqs getPairsFromCardMap(const CardCounts& group) { return heldExactly(group, 2); }
Seqs getSinglesFromCardMap(const CardCounts& group) { return heldExactly(group, 1); }

ZZHANDDECK cardIdsTransformDeck(const CardIds& cardIds, CARD_SUIT mainSuit, CARD_FACE mainFace) {
  Seqs seqs = cardIds;
  for (int& seq : seqs) seq = getCardSeqByCardId(seq, mainSuit, mainFace);
  return RuleDeck::getHandDeck(mainSuit, seqs);
}

ZZHANDDECK addCardIdsDeck(const ZZHANDDECK& deck, CARD_SUIT mainSuit, CARD_FACE mainFace, const CardIds& cardIds) {
  return cardIdsTransformDeck(joined({RuleDeck::getSeqsAllFromDeck(deck), cardIds}), mainSuit, mainFace);
}

Seqs removeSeqsDeck(ZZHANDDECK& deck, CARD_SUIT mainSuit, const Seqs& seqs) {
  Seqs removed;
  for (int seq : seqs) {
    CardCounts& group = deck.groups[card::group(seq, mainSuit)];
    const auto held = group.find(seq);
    if (held == group.end()) continue;
    if (--held->second == 0) group.erase(held);
    --deck.count;
    removed.push_back(seq);
  }
  return removed;
}

bool checkSuitMaxPattern(int seq, int copies, const CardCounts& group) {
  return std::none_of(group.upper_bound(seq), group.end(),
                      [copies](const auto& held) { return held.second >= copies; });
}

float calPairIsBeaten(const CardCounts& group, int pair) {
  constexpr std::array kChanceByThrees{0.0f, 0.2f, 0.5f, 0.8f, 0.9f};  // none, 1-3, 4-6, 7-9, more
  const int higher = countOf(only(getPairsFromCardMap(group), beats(pair)));
  return kChanceByThrees[std::min((higher + 2) / 3, countOf(kChanceByThrees) - 1)];
}

float calMainBeatedChance(const ZZCARDSET& set, const CardCounts& group) {
  const bool isPair = set.pattern == PATTERN_PAIR;
  if (group.empty() || (!isPair && set.pattern != PATTERN_SINGLE)) return 0;
  int higher = 0;
  for (auto held = group.upper_bound(isPair ? set.pairs.front() : set.singles.front()); held != group.end(); ++held)
    if (!isPair || held->second == 2) higher += held->second;
  return float(higher) / float(countCardMap(group));
}

}  // namespace AIOpt
