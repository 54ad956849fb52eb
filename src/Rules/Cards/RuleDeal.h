// Cuts a shuffled order of cards into the bottom and the hands.
#pragma once

#include "Records/Cards.h"

namespace RuleDeal {

constexpr int bottomSize(int deckCount) { return deckCount == card::kOneDeck ? 6 : 8; }
/// The cards that each seat is dealt: a deck holds 54, and the bottom is set aside.
constexpr int handSize(int deckCount) { return (deckCount * 54 - bottomSize(deckCount)) / card::kSeats; }
/// Takes the bottom off the front of `ids`.
CardIds getBottomCard(CardIds& ids, int deckCount);
/// Equal blocks in seat order; a remainder is dropped.
std::vector<CardIds> getCardIds(const CardIds& ids, int handCount = card::kSeats);

}  // namespace RuleDeal
