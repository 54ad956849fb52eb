/*
 * Settles a burial by trimming a selection that is too long or topping up one that is too short.
 */
#include "Rules/Cards/RuleAuto.h"

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeal.h"

Seqs RuleAutoCover::getAutoCoverSeqs(const Seqs& selected, const Seqs& rest) {
  constexpr int kCount = RuleDeal::bottomSize(card::kTwoDecks);
  Seqs cover = game::CardUtil::sortedDescending(selected);
  // In descending order the surplus strong cards stand in front, so those go.
  if (std::ssize(cover) > kCount) cover.erase(cover.begin(), cover.end() - kCount);
  for (auto next = rest.rbegin(); next != rest.rend() && std::ssize(cover) < kCount; ++next) cover.push_back(*next);
  return cover;
}
