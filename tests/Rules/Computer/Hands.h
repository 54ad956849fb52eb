// Hands for the computer player's tests. Unless a test says otherwise, hearts are trump and the level is 2.
#pragma once

#include <algorithm>

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeck.h"
#include "Support/CardNotation.h"

namespace support {

inline ZZHANDDECK handOf(std::string_view text, CARD_SUIT mainSuit = SUIT_HEART) {
  return RuleDeck::getHandDeck(mainSuit, cardSeqs(text, mainSuit));
}

// Card ids or seqs as text that does not depend on their order.
inline std::string sortedText(const std::vector<int>& cards) {
  CardIds ids = game::CardUtil::getCardIdsFromSeqs(cards);
  std::ranges::sort(ids);
  return cardText(ids);
}
inline std::string sortedText(std::string_view text) { return sortedText(cardIds(text)); }

}  // namespace support
