/*
 * Builds the card order for a local deal, either as one even shuffle or as four prepared hands
 * followed by the bottom. The prepared deal sets pairs aside, takes the bottom and the hands from
 * the remainder, and puts the pairs back at the head of each hand. Random choices go through draw,
 * which steps state_; shuffle resets that state, so seed and arguments settle the result.
 */
#include "Rules/Cards/RuleShuffle.h"

#include <algorithm>
#include <cstdlib>

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeal.h"

using game::CardUtil::append;

namespace {

template <class List>
void moveFront(List& from, int count, List& to) {
  // Clamping turns a negative count into nothing and a large one into all that is left.
  const auto end = from.begin() + std::clamp<int>(count, 0, from.size());
  to.insert(to.end(), from.begin(), end);
  from.erase(from.begin(), end);
}

void appendPairs(CardIds& to, const std::vector<RuleShuffle::Pair>& pairs) {
  for (const RuleShuffle::Pair& pair : pairs) to.insert(to.end(), pair.begin(), pair.end());
}

}  // namespace

// nrand48 yields a non-negative number and advances state_, so the result lies in 0 to bound - 1;
// bound must be above zero.
int RuleShuffle::draw(int bound) { return nrand48(state_.data()) % bound; }

template <class List>
void RuleShuffle::shuffle(List& list) {
  // The state that srand48 would set, kept here so that no other user of the C generator is disturbed.
  state_ = {0x330E, static_cast<unsigned short>(seed_), static_cast<unsigned short>(seed_ >> 16)};
  // With the state just reset, two lists of equal length are rearranged in the same way.
  for (auto& element : list) {
    auto& other = list[draw(list.size())];
    if (&other != &element) std::swap(element, other);
  }
}

CardIds RuleShuffle::getNoMacthingCardIds() {
  CardIds ids;
  for (int deck = 0; deck < deckCount_; ++deck) {
    // FACE_NONE excludes no face, so one card from each pair gives 52, and the jokers make it 54 a
    // deck.
    for (const Pair& pair : getAllNoMainFacePairs(FACE_NONE)) ids.push_back(pair.front());
    append(ids, {CARD_SMALL_JOKER, CARD_BIG_JOKER});
  }
  shuffle(ids);
  return ids;
}

CardIds RuleShuffle::getMatchingCardIds(CARD_FACE mainFace, int mainPairs, int totalPairs, int lackHands,
                                        int lackRarity) {
  // Whole pairs stand for two decks, whatever deckCount_ is: 6 + 48 pairs for a plain level face,
  // or 108 cards.
  std::vector<Pair> levelPairs = getAllMainFacePairs(mainFace), otherPairs = getAllNoMainFacePairs(mainFace), surePairs;
  shuffle(levelPairs);
  shuffle(otherPairs);
  moveFront(levelPairs, mainPairs, surePairs);
  moveFront(otherPairs, totalPairs - mainPairs, surePairs);
  shuffle(surePairs);

  CardIds rest;
  appendPairs(rest, levelPairs);
  appendPairs(rest, otherPairs);
  shuffle(rest);
  // The bottom has to leave rest before the hands are cut. With four sure pairs 100 cards remain,
  // then 92, so a hand gets 23 and its sure pair makes 25.
  const CardIds bottom = RuleDeal::getBottomCard(rest, card::kTwoDecks);
  std::vector<CardIds> hands = getSuitLackUserCardIds(rest, lackHands, lackRarity);
  shuffle(hands);

  CardIds ids;
  for (const CardIds& hand : hands) {
    std::vector<Pair> share;
    moveFront(surePairs, totalPairs / card::kSeats, share);
    appendPairs(ids, share);
    append(ids, hand);
  }
  append(ids, bottom);
  return ids;
}

std::vector<CardIds> RuleShuffle::getSuitLackUserCardIds(CardIds& ids, int lackHands, int lackRarity) {
  const int size = ids.size() / card::kSeats;
  std::array suits{SUIT_DIAMOND, SUIT_CLUB, SUIT_HEART, SUIT_SPADE};
  shuffle(suits);

  std::vector<CardIds> hands(card::kSeats);
  int hand = 0;
  for (; hand < std::min(lackHands, card::kSeats); ++hand) {
    while (std::ssize(hands[hand]) < size) {
      // With a rarity of 18 one draw in 18 asks for the lacking suit; with 1 or less each draw
      // does. If no card of the wanted kind is left, the front one fills the place.
      const bool wantsLacking = draw(std::max(lackRarity, 1)) == 0;
      auto pick = std::ranges::find_if(ids, [&](int id) { return (card::suit(id) == suits[hand]) == wantsLacking; });
      if (pick == ids.end()) pick = ids.begin();
      hands[hand].push_back(*pick);
      ids.erase(pick);
    }
  }
  // The cards passed over have gathered at the front, so the rest is mixed again before it is cut
  // in blocks.
  shuffle(ids);
  for (; hand < card::kSeats; ++hand) moveFront(ids, size, hands[hand]);
  return hands;
}

std::vector<RuleShuffle::Pair> RuleShuffle::getAllMainFacePairs(CARD_FACE mainFace) {
  std::vector<Pair> pairs;
  for (int id :
       {card::makeId(SUIT_DIAMOND, mainFace), card::makeId(SUIT_CLUB, mainFace), card::makeId(SUIT_HEART, mainFace),
        card::makeId(SUIT_SPADE, mainFace), CARD_SMALL_JOKER, CARD_BIG_JOKER}) {
    pairs.push_back({id, id});
  }
  return pairs;
}

std::vector<RuleShuffle::Pair> RuleShuffle::getAllNoMainFacePairs(CARD_FACE mainFace) {
  std::vector<Pair> pairs;
  for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_SPADE; ++suit) {
    for (CARD_FACE face = FACE_2; face <= FACE_A; ++face) {
      if (face != mainFace) pairs.push_back({card::makeId(suit, face), card::makeId(suit, face)});
    }
  }
  return pairs;
}

CardIds RuleShuffle::getNewUserGuideFirstCardIds() {
  return {1,   1,   5,   260, 266, 266, 777, 777,  // the bottom, then a line a seat
          523, 522, 519, 518, 517, 517, 512,       //
          776, 776, 772, 772, 770, 770, 512,       //
          780, 779, 779, 775, 774, 774, 769,       //
          773, 773, 771, 771, 780, 524, 515};
}

CardIds RuleShuffle::getNewUseGuideSecondCardIds() {
  // A line a seat; there is no bottom.
  return {523, 519, 518, 524, 778, 778, 775, 769, 264, 262, 260, 258, 7,   7, 6,  6,  1037, 1037,  //
          522, 516, 515, 514, 513, 256, 263, 262, 261, 261, 259, 259, 0,   0, 12, 12, 5,    4,     //
          768, 768, 521, 521, 520, 520, 516, 513, 265, 265, 258, 257, 257, 4, 3,  3,  2,    2,     //
          514, 268, 268, 267, 267, 264, 263, 256, 11,  11,  10,  10,  9,   9, 8,  8,  1294, 1294};
}
