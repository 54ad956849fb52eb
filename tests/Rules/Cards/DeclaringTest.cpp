/*
 * Checks who may declare trumps, with what, and over which earlier declaration, and also the later
 * frying and the choice by the turned-up bottom. Hands are reduced to counts of level cards and
 * jokers at level 2, and the rules answer from those counts. In the expected values 0 is diamonds,
 * 2 hearts, 3 spades, 4 the small jokers and 5 the big jokers.
 */
#include <gmock/gmock.h>

#include "Rules/Cards/RuleMain.h"
#include "Support/CardNotation.h"

namespace {

using support::cardIds;
using Suits = std::vector<CARD_SUIT>;

ZZMAINCOUNT counts(const char* hand) { return RuleBottomUpMain::getMainCount(cardIds(hand), FACE_2); }

TEST(Declaring, EachDeclarationIsOnlyBeatenByAStrongerOne) {
  constexpr int kDeclarer = 1, kOther = 2;
  const struct {
    MAIN_STATUS status;
    int seat;
    const char* hand;
    std::map<CARD_SUIT, MAIN_STATUS> allowed;
  } cases[] = {
      {MAIN_NONE, kOther, "D2 S22 H3 x XX", {{0, MAIN_SINGLE}, {3, MAIN_PAIR}, {5, MAIN_BIG_JOKERS}}},
      {MAIN_SINGLE, kDeclarer, "H22 S22 XX", {{2, MAIN_REINFORCED}}},
      {MAIN_SINGLE, kOther, "D2 S22 xx", {{3, MAIN_OVERTURNED}, {4, MAIN_SMALL_JOKERS}}},
      {MAIN_PAIR, kOther, "S22 xx", {{4, MAIN_SMALL_JOKERS}}},
      {MAIN_OVERTURNED, kDeclarer, "XX", {}},
      {MAIN_SMALL_JOKERS, kOther, "S22 X", {}},
      {MAIN_BIG_JOKERS, kOther, "S22 xx", {}},
  };
  for (const auto& c : cases) {
    const int declarer = c.status == MAIN_NONE ? -1 : kDeclarer;
    std::map<CARD_SUIT, MAIN_STATUS> granted;
    Suits suits;
    for (CARD_SUIT suit = SUIT_NONE; suit <= SUIT_BIG_JOKER; ++suit) {
      const MAIN_STATUS status = RuleMain::grabMain(c.status, SUIT_HEART, declarer, counts(c.hand), c.seat, suit);
      if (status == MAIN_NONE) continue;
      granted[suit] = status;
      suits.push_back(suit);
    }
    EXPECT_EQ(granted, c.allowed) << c.hand;
    // The list of available suits must name exactly those for which grabMain grants a status, in
    // ascending order.
    EXPECT_EQ(RuleMain::getAvailableSuits(SUIT_HEART, c.status, declarer, counts(c.hand), c.seat), suits) << c.hand;
  }
  EXPECT_EQ(RuleMain::grabMain(MAIN_SMALL_JOKERS, 4, 1, counts("XX"), 2, SUIT_BIG_JOKER), MAIN_BIG_JOKERS);
  EXPECT_EQ(RuleMain::getMainCardIds(SUIT_HEART, MAIN_SINGLE, FACE_9), cardIds("H9"));
  EXPECT_EQ(RuleMain::getMainCardIds(SUIT_BIG_JOKER, MAIN_BIG_JOKERS, FACE_9), cardIds("XX"));
}

TEST(Declaring, AFryNeedsAPairAndAgainstAPairAHigherSuit) {
  const ZZMAINCOUNT hand = counts("D22 C2 S22 xx X");
  // Against one shown card any pair will do, so D22, S22 and xx qualify. Against two, diamonds
  // drop out because they rank below hearts. The single C2 and X count in neither case.
  EXPECT_EQ(RuleBottomUpMain::getAvailableSuits(SUIT_HEART, 1, hand), (Suits{0, 3, 4}));
  EXPECT_EQ(RuleBottomUpMain::getAvailableSuits(SUIT_HEART, 2, hand), (Suits{3, 4}));
  EXPECT_EQ(RuleBottomUpMain::getAvailableSuits(SUIT_BIG_JOKER, 0, hand), Suits{});
}

TEST(Declaring, TheTurnedUpBottomNamesItsLevelCardOrItsFirstHighestCard) {
  // A level card decides even when a higher card lies before it. Without one the highest card
  // does, with the joker passed over and the first of two equal kings taken.
  EXPECT_EQ(RuleGetMainSuit::getMainSuitBasedId(cardIds("SA C7 H7"), FACE_7), cardIds("C7")[0]);
  EXPECT_EQ(RuleGetMainSuit::getMainSuitBasedId(cardIds("X D4 SK HK"), FACE_7), cardIds("SK")[0]);
}

}  // namespace
