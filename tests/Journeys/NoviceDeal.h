// The web server's answer with a novice deal, for journeys that play a hand on cards of their own.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>
#include <string>
#include <vector>

#include "Support/CardNotation.h"

namespace support {

/// Every card of the decks, less those given.
inline CardIds allCardsBut(int decks, const std::vector<CardIds>& given) {
  std::multiset<int> left;
  for (int deck = 0; deck < decks; ++deck) {
    for (int suit = SUIT_DIAMOND; suit <= SUIT_SPADE; ++suit)
      for (int face = FACE_2; face <= FACE_A; ++face) left.insert(card::makeId(suit, face));
    left.insert({CARD_SMALL_JOKER, CARD_BIG_JOKER});
  }
  for (const CardIds& cards : given)
    for (int id : cards) left.erase(left.find(id));
  return {left.begin(), left.end()};
}

/// The answer with this deal; the hands without their full length are filled from what is left.
inline std::string noviceDeal(int playType, int decks, std::vector<CardIds> hands, const CardIds& bottom) {
  const std::size_t length = decks == card::kOneDeck ? 12 : 25;
  std::vector<CardIds> given = hands;
  given.push_back(bottom);
  CardIds left = allCardsBut(decks, given);
  for (CardIds& hand : hands) {
    while (hand.size() < length) {
      hand.insert(hand.begin(), left.back());
      left.pop_back();
    }
  }
  return fmt::format(R"({{"code":0,"paly_type":{},"main_card":0,"last_cards":[{}],"cardinfo":[{}]}})", playType,
                     fmt::join(bottom, ","), fmt::join(hands, ","));
}

}  // namespace support
