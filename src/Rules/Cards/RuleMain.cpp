/*
 * Decides who may name trumps and with what, working from counts of level cards and jokers by
 * suit. Those counts come from getMainCount; the offered suits and the resulting status both rest
 * on the same two tests, one for a challenger and one for the declarer. Frying the bottom and
 * reading a turned-up bottom follow rules of their own.
 */
#include "Rules/Cards/RuleMain.h"

namespace {

int countOf(const ZZMAINCOUNT& counts, CARD_SUIT suit) {
  const auto found = counts.find(suit);
  return found == counts.end() ? 0 : found->second;
}

/// Whether `count` cards of `suit` are enough against another player's declaration.
bool mayChallenge(MAIN_STATUS status, CARD_SUIT suit, int count) {
  const bool plain = card::isPlainSuit(suit);
  switch (status) {
    case MAIN_NONE:
      // One level card is enough to open, but jokers need a pair.
      return count >= (plain ? 1 : 2);
    case MAIN_SINGLE:
      return count >= 2;
    case MAIN_PAIR:
    case MAIN_REINFORCED:
    case MAIN_OVERTURNED:
      // Once a pair of level cards stands, only a pair of jokers goes over it.
      return !plain && count == 2;
    case MAIN_SMALL_JOKERS:
      return suit == SUIT_BIG_JOKER && count == 2;
    case MAIN_BIG_JOKERS:
      return false;
    default:
      return plain;
  }
}

// The declarer may add the second card of the suit already shown, and nothing else.
bool mayReinforce(MAIN_STATUS status, CARD_SUIT mainSuit, CARD_SUIT suit, int count) {
  return status == MAIN_SINGLE && suit == mainSuit && count == 2;
}

}  // namespace

std::vector<CARD_SUIT> RuleMain::getAvailableSuits(CARD_SUIT mainSuit, MAIN_STATUS status, int declarerSeat,
                                                   const ZZMAINCOUNT& counts, int seat) {
  std::vector<CARD_SUIT> suits;
  for (const auto& [suit, count] : counts) {
    if (seat == declarerSeat ? mayReinforce(status, mainSuit, suit, count) : mayChallenge(status, suit, count)) {
      suits.push_back(suit);
    }
  }
  return suits;
}

MAIN_STATUS RuleMain::grabMain(MAIN_STATUS status, CARD_SUIT mainSuit, int declarerSeat, const ZZMAINCOUNT& counts,
                               int seat, CARD_SUIT suit) {
  if (status == MAIN_SMALL_JOKERS) return countOf(counts, SUIT_BIG_JOKER) == 2 ? MAIN_BIG_JOKERS : MAIN_NONE;
  // Compares by the order of the MAIN_STATUS values, so new values must keep that order.
  if (status > MAIN_SMALL_JOKERS) return MAIN_NONE;

  const int count = countOf(counts, suit);
  // With no declaration standing, `declarerSeat` is ignored and any seat opens as a challenger.
  if (status != MAIN_NONE && seat == declarerSeat) {
    return mayReinforce(status, mainSuit, suit, count) ? MAIN_REINFORCED : MAIN_NONE;
  }
  if (!mayChallenge(status, suit, count)) return MAIN_NONE;
  // mayChallenge has already asked for two cards here, so a joker suit means a pair.
  if (!card::isPlainSuit(suit)) return suit == SUIT_SMALL_JOKER ? MAIN_SMALL_JOKERS : MAIN_BIG_JOKERS;
  if (status == MAIN_SINGLE) return MAIN_OVERTURNED;
  return count == 1 ? MAIN_SINGLE : MAIN_PAIR;
}

CardIds RuleMain::getMainCardIds(CARD_SUIT suit, MAIN_STATUS status, CARD_FACE mainFace) {
  if (status == MAIN_NONE) return {};
  int id = card::makeId(suit, mainFace);
  if (suit == SUIT_SMALL_JOKER) id = CARD_SMALL_JOKER;
  if (suit == SUIT_BIG_JOKER) id = CARD_BIG_JOKER;
  // The parentheses matter: they ask for one or two copies of `id`, where braces would list two
  // elements.
  return CardIds(status == MAIN_SINGLE ? 1 : 2, id);
}

ZZMAINCOUNT RuleBottomUpMain::getMainCount(const std::vector<int>& cards, CARD_FACE mainFace) {
  ZZMAINCOUNT counts;
  for (int each : cards) {
    if (card::isJoker(each) || card::face(each) == mainFace) ++counts[card::suit(each)];
  }
  return counts;
}

std::vector<CARD_SUIT> RuleBottomUpMain::getAvailableSuits(CARD_SUIT mainSuit, int shownCount,
                                                           const ZZMAINCOUNT& counts) {
  std::vector<CARD_SUIT> suits;
  if (mainSuit == SUIT_BIG_JOKER) return suits;
  for (const auto& [suit, count] : counts) {
    // A single shown card yields to any pair, even of a lower suit; a shown pair yields only to a
    // higher one in CARD_SUIT order.
    if (count == 2 && (shownCount <= 1 || suit > mainSuit)) suits.push_back(suit);
  }
  return suits;
}

int RuleGetMainSuit::getMainSuitBasedId(const CardIds& cardIds, CARD_FACE face) {
  int highest = 0;
  for (int id : cardIds) {
    if (card::face(id) == face) return id;
    // The strict comparison keeps the first of equal faces. Jokers are passed over, and an empty
    // list returns the starting id 0.
    if (!card::isJoker(id) && card::face(id) > card::face(highest)) highest = id;
  }
  return highest;
}
