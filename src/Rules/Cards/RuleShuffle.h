// The order of the cards in a hand that is dealt on the device.
#pragma once

#include <array>
#include <cstdint>

#include "Records/Cards.h"

class RuleShuffle {
 public:
  using Pair = std::array<int, 2>;

  /// Every shuffling pass starts again from `seed`, which is the clock in whole seconds.
  RuleShuffle(int deckCount, std::int64_t seed) : deckCount_(deckCount), seed_(seed) {}

  /// A plain shuffle.
  CardIds getNoMacthingCardIds();
  /// The matching order that the two-deck games use.
  CardIds getCardIds(CARD_FACE mainFace) { return getMatchingCardIds(mainFace, 2, 4, 2, 18); }
  /// Four blocks of 25 and then 8 cards. The blocks share `totalPairs` sure pairs, `mainPairs` of them level cards or
  /// jokers, and `lackHands` of the blocks are short of a suit.
  CardIds getMatchingCardIds(CARD_FACE mainFace, int mainPairs, int totalPairs, int lackHands, int lackRarity);
  /// Cuts four hands from `ids`; in the first `lackHands` only about one card in `lackRarity` is of a certain suit.
  std::vector<CardIds> getSuitLackUserCardIds(CardIds& ids, int lackHands, int lackRarity);

  static std::vector<Pair> getAllMainFacePairs(CARD_FACE mainFace);
  static std::vector<Pair> getAllNoMainFacePairs(CARD_FACE mainFace);
  /// The scripted deals of the guide.
  static CardIds getNewUserGuideFirstCardIds();
  static CardIds getNewUseGuideSecondCardIds();

 private:
  template <class List>
  void shuffle(List& list);
  int draw(int bound);

  int deckCount_;
  std::int64_t seed_;
  std::array<unsigned short, 3> state_{};
};
