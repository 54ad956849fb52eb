/*
 * Checks how a finished hand is scored, from the points to levels, experience, money and the next
 * banker, and how the last trick multiplies the bottom. Totals are run through the scales first,
 * then whole results are built from them. Seats 0 and 2 play against 1 and 3.
 */
#include <gtest/gtest.h>

#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleResult.h"
#include "Support/CardNotation.h"

namespace {

using Row = std::array<int, 5>;  // total, bank lost, the bank's levels, the defenders' levels, experience

void expectScale(const RuleResult& rules, std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    // The total is part of the compared row, so a failure shows which total it belongs to.
    const int total = row[0];
    EXPECT_EQ((Row{total, rules.getBankResult(total), rules.getLevelBank(total), rules.getLevelGrab(total),
                   rules.getExp(total)}),
              row);
  }
}

TEST(HandResult, ThePointsDecideLevelsAndExperience) {
  // The bank loses from 80 points on, and the defenders climb one level for each full 40 beyond
  // that: 120 gives 1, 160 gives 2 and 245 gives 4. Experience follows finer steps, since 80 and
  // 85 differ there but not in levels.
  expectScale(RuleResult(), {{-10, 0, 3, 0, 5},
                             {5, 0, 2, 0, 3},
                             {40, 0, 1, 0, 1},
                             {75, 0, 1, 0, 1},
                             {80, 1, 0, 0, 1},
                             {85, 1, 0, 0, 2},
                             {120, 1, 0, 1, 3},
                             {160, 1, 0, 2, 4},
                             {245, 1, 0, 4, 5}});
  // With one deck the bank already loses at 40, and 300 points still bring no more than 2 levels.
  expectScale(OneSetRuleResult(),
              {{0, 0, 2, 0, 3}, {35, 0, 1, 0, 1}, {40, 1, 0, 0, 1}, {80, 1, 0, 1, 3}, {300, 1, 0, 2, 5}});
}

TEST(HandResult, TheBottomAndFailedThrowsCountAndTheLosersPay) {
  const ZZGAMERESULT result = RuleResult().getResult({}, {.bankFace = FACE_5,
                                                          .grabFace = FACE_9,
                                                          .banker = 3,
                                                          .scoreGrabbed = 70,
                                                          .scoreEight = 15,
                                                          .scoreThrow = -10,
                                                          .multipleDigOut = 4,
                                                          .multipleMain = 2,
                                                          .base = 100});
  // 70 grabbed, plus the 15 of the bottom times 4, minus 10 for a failed throw, makes 120.
  EXPECT_EQ(result.scoreTotal, 120);
  // At 120 the defenders climb one level, from 9 to 10, the bank's side stays at 5, and the bank
  // passes from seat 3 to seat 0.
  EXPECT_EQ(std::tuple(result.bankerFace, result.otherFace, result.nextBankerSeat), std::tuple(FACE_5, FACE_10, 0));
  // The experience for 120 is 3, doubled by multipleMain to 6. Seat 1 is the banker's partner and
  // loses 6, and seat 2 wins 6 times the base of 100.
  EXPECT_EQ(std::tuple(result.items.at(1).lost, result.items.at(1).scoreChange), std::tuple(1, -6));
  EXPECT_EQ(std::tuple(result.items.at(2).lost, result.items.at(2).moneyPlayChange), std::tuple(0, 600));
}

TEST(HandResult, AClimbHeedsStopFacesAndTheCap) {
  const auto after = [](const ZZPLAYCONFIG& config, CARD_FACE bank, CARD_FACE grab, int points) {
    const ZZGAMERESULT r = RuleResult().getResult(config, {.bankFace = bank, .grabFace = grab, .scoreGrabbed = points});
    return std::tuple(r.bankerFace, r.otherFace, r.nextBankerSeat);
  };
  const ZZPLAYCONFIG stops{.mustFaces = {FACE_2, FACE_A}};
  // A stop face cannot be jumped over, so the king climbs no further than the ace, and the partner
  // in seat 2 becomes banker.
  EXPECT_EQ(after(stops, FACE_K, FACE_7, 0), std::tuple(FACE_A, FACE_7, 2));
  // Winning at the ace ends the match: both sides return to 2 and there is no next banker.
  EXPECT_EQ(after(stops, FACE_A, FACE_7, 75), std::tuple(FACE_2, FACE_2, -1));
  // 200 points are worth three levels, yet the defenders stay at 2 because it is a stop face.
  EXPECT_EQ(after(stops, FACE_7, FACE_2, 200), std::tuple(FACE_7, FACE_2, 1));
  EXPECT_EQ(after({.mustFaces = {}}, FACE_K, FACE_7, 0), std::tuple(FACE_2, FACE_2, -1));
  // With face set to 1 the climb is capped at one level, although 5 points already earn two.
  EXPECT_EQ(after({.face = 1}, FACE_3, FACE_7, 0), std::tuple(FACE_4, FACE_7, 2));
}

TEST(HandResult, TheBottomIsMultipliedByTheBestComponentOfTheLastTrick) {
  // The multiple is 2 to the power of the cards in the largest component: 1 card gives 2, a pair
  // 4, 8899 gives 16. In the last case the six cards of 334455 count, not the higher but shorter
  // AAKK.
  const std::pair<const char*, int> cases[] = {{"SA", 2}, {"SAKK", 4}, {"SA8899", 16}, {"SAAKK334455", 64}};
  for (const auto& [text, multiple] : cases) {
    EXPECT_EQ(RuleDigOut::getMultiple(RuleCardSet::getCardSet(support::cardSeqs(text), SUIT_HEART)), multiple) << text;
  }
}

}  // namespace
