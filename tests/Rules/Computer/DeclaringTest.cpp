/*
 * Checks how the computer values a hand and when it declares, overturns or fries. getHandcardPower
 * gives one figure for trumps and one for the side suits; AIAboutMain is asked after each dealt
 * card and AIBottomUp once the bottom can be fried. The computer sits in seat 1 in both tests of
 * its decisions, so seat 3 is its partner and seats 0 and 2 are opponents. Hands come in groups
 * that differ in one respect, which puts the threshold between them.
 */
#include <gtest/gtest.h>

#include "Rules/Computer/AIOpt.h"
#include "Rules/Computer/Hands.h"

namespace {

using namespace AIOpt;
using namespace support;

TEST(ComputerPower, WeighsTrumpsAndSideSuits) {
  const struct {
    const char* hand;
    CARD_SUIT mainSuit;
    float main, side;
  } cases[] = {
      {"", SUIT_HEART, -3, 16},                            // no trumps, three voids
      {"H3344", SUIT_HEART, -1 + 6, 16},                   // a plain tractor counts 3 a pair
      {"xxXX", SUIT_BIG_JOKER, 9, 8},                      // no length without a trump suit
      {"H2 S2 x X H99", SUIT_HEART, -2 + 4.2f + 1, 16},    //
      {"SAK C34 D34", SUIT_HEART, -3, 3 + 0.8f},           // a king counts beside its ace
      {"SK3 C34 D34", SUIT_HEART, -3, 3},                  //
      {"SQQKK C3 D34", SUIT_HEART, -3, 4.5f + 1 + 1 + 4},  // two one-unit suits, one of them top
      {"SJJQQ C3 D34", SUIT_HEART, -3, 4.5f + 1 + 1 + 2},  // neither is top
  };
  for (const auto& c : cases) {
    const HandPower power = getHandcardPower(cardIds(c.hand), c.mainSuit, FACE_2);
    // The fractions such as 0.8 and 4.2 have no exact float value, hence the comparison with a
    // tolerance.
    EXPECT_FLOAT_EQ(power.main, c.main) << c.hand;
    EXPECT_FLOAT_EQ(power.secondary, c.side) << c.hand;
  }
}

TEST(ComputerDeclaring, DeclaresReinforcesAndOverturnsByItsThresholds) {
  const auto shown = [](MAIN_STATUS status, int declarer, int banker, bool frying = false) {
    return DeclareSituation{.seat = 1,
                            .banker = banker,
                            .declarer = declarer,
                            .mainSuit = SUIT_HEART,
                            .status = status,
                            .bottomFrying = frying};
  };
  const char* strongNoTrump = "SAAKKQQ CAAKK DAA93 H3 S2 C2 xx XX";
  const struct {
    const char* why;
    const char* dealt;  // the last card has just come
    DeclareSituation table;
    bool declares;
  } cases[] = {
      {"first hand, a quarter of the suit", "S34 C345 S2", {.seat = 1}, true},
      {"too little of the suit", "S3 C3456 S2", {.seat = 1}, false},
      {"too few cards", "S3456 S2", {.seat = 1}, false},
      {"a plain card", "S23456 S7", {.seat = 1}, false},
      {"jokers never open", "S345678 XX", {.seat = 1}, false},
      {"the banker waits for ten cards", "S3456789T S2", {.seat = 1, .banker = 1}, false},
      {"the banker at ten cards", "S3456 C34567 S2", {.seat = 1, .banker = 1}, true},
      {"its partner needs half", "S3456 C34567 S2", {.seat = 1, .banker = 3}, false},
      {"the banker reinforces", "H345 C345 H22", shown(MAIN_SINGLE, 1, 1), true},
      {"nobody else does", "H345 C345 H22", shown(MAIN_SINGLE, 1, -1), false},
      {"a defender overturns the banker", "S34 C345678 S22", shown(MAIN_SINGLE, 0, 0), true},
      {"but not its partner so cheaply", "S34 C345678 S22", shown(MAIN_SINGLE, 2, 0), false},
      {"and keeps the pair for frying", "S34 C345678 S22", shown(MAIN_SINGLE, 0, 0, true), false},
      {"a level pair does not beat a pair", "S34 C345678 S22", shown(MAIN_PAIR, 0, 0), false},
      {"jokers beat an opponent's pair", strongNoTrump, shown(MAIN_PAIR, 0, 0), true},
      {"but never the partner's", strongNoTrump, shown(MAIN_PAIR, 3, 0), false},
  };
  for (const auto& c : cases) {
    const CardIds dealt = cardIds(c.dealt);
    // A declaration has to be in the suit of the card that has just come, for jokers as well. No
    // answer is read as SUIT_NONE.
    EXPECT_EQ(AIAboutMain(dealt, dealt.back(), c.table).value_or(SUIT_NONE),
              c.declares ? card::suit(dealt.back()) : SUIT_NONE)
        << c.why;
  }
}

TEST(ComputerDeclaring, FriesWithItsBestPairThatOutranksTheDeclaration) {
  const struct {
    const char* hand;
    int declarer, shownCount;
    const char* shows;
  } cases[] = {
      {"S22 S3579JQKA C35 D35", 0, 2, "S22"},
      {"S22 S3579JQKA C35 D35", 3, 2, ""},  // too weak to take it from the partner
      {"S22 S3579JQKA C35 D35", 0, 0, ""},  // nobody declared
      {"D22 D3579JQKA C35 S35", 0, 2, ""},  // diamonds rank below hearts
      {"D22 D3579JQKA C35 S35", 0, 1, "D22"},
      {"xx XX SAA CAA D35 H35", 0, 2, "xx"},
  };
  for (const auto& c : cases) {
    const ZZMAINSTATUS fry = AIBottomUp(
        handOf(c.hand),
        {.seat = 1, .banker = 0, .declarer = c.declarer, .mainSuit = SUIT_HEART, .shownCount = c.shownCount});
    EXPECT_EQ(cardText(fry.cardIds), c.shows) << c.hand;
    // The seat is filled in even when nothing is shown, so the status is what tells a fry from a
    // pass.
    EXPECT_EQ(fry.status, *c.shows ? MAIN_BOTTOM_UP : MAIN_NONE) << c.hand;
    EXPECT_EQ(fry.seatId, 1);
  }
}

}  // namespace
