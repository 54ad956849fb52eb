/*
 * Cuts a list of card ids from front to back, first the bottom and then the hands.
 */
#include "Rules/Cards/RuleDeal.h"

#include <algorithm>

CardIds RuleDeal::getBottomCard(CardIds& ids, int deckCount) {
  // A list shorter than the bottom is taken whole.
  const auto end = ids.begin() + std::min<int>(bottomSize(deckCount), ids.size());
  CardIds bottom(ids.begin(), end);
  ids.erase(ids.begin(), end);
  return bottom;
}

std::vector<CardIds> RuleDeal::getCardIds(const CardIds& ids, int handCount) {
  std::vector<CardIds> hands;
  for (int hand = 0; hand < handCount; ++hand) {
    // With 10 ids and 4 hands the size is 2, and the last two ids go to nobody.
    const auto size = std::ssize(ids) / handCount;
    hands.emplace_back(ids.begin() + hand * size, ids.begin() + (hand + 1) * size);
  }
  return hands;
}
