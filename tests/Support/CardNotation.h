// Cards written as text: a word is a suit (D, C, H or S) and its faces, T being the 10; x and X are the jokers.
// "SAAK H5 xx" is a pair of spade aces, the spade king, the heart 5 and both small jokers.
#pragma once

#include <string>
#include <string_view>

#include "Rules/Cards/RuleSeq.h"

namespace support {

inline constexpr std::string_view kSuitLetters = "DCHS", kFaceLetters = "23456789TJQKAxX";

inline CardIds cardIds(std::string_view text) {
  CardIds ids;
  CARD_SUIT suit = SUIT_NONE;
  for (char letter : text) {
    if (letter == 'x' || letter == 'X') {
      ids.push_back(letter == 'x' ? CARD_SMALL_JOKER : CARD_BIG_JOKER);
    } else if (kSuitLetters.find(letter) != std::string_view::npos) {
      suit = kSuitLetters.find(letter);
    } else if (letter != ' ') {
      ids.push_back(card::makeId(suit, kFaceLetters.find(letter)));
    }
  }
  return ids;
}

/// Unless told otherwise, hearts are trump and the level is 2.
inline Seqs cardSeqs(std::string_view text, CARD_SUIT mainSuit = SUIT_HEART, CARD_FACE mainFace = FACE_2) {
  return RuleSeq(mainSuit, mainFace).getMappedSeq(cardIds(text));
}

/// Card ids or seqs, in their order.
inline std::string cardText(const std::vector<int>& cards) {
  std::string text;
  CARD_SUIT suit = SUIT_NONE;
  for (int each : cards) {
    if (card::suit(each) != suit) {
      suit = card::suit(each);
      if (!text.empty()) text += ' ';
      if (card::isPlainSuit(suit)) text += kSuitLetters[suit];
    }
    text += kFaceLetters[card::face(each)];
  }
  return text;
}

}  // namespace support
