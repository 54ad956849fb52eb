/*
 * Checks how cards are ranked, searched for runs of pairs, sorted for display, classified as plays
 * and picked for burial. Text in card notation becomes seqs for a given trump suit and level, the
 * functions of CardUtil and the rule classes work on those, and the result is turned back into
 * text for comparison. Most cases use hearts as trumps and level 5, where the equal rank of the
 * off-suit fives makes the hard cases. Several searches take the cards they find out of the list
 * they are given, so the tests also check what is left.
 */
#include <gmock/gmock.h>

#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleAuto.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Support/CardNotation.h"

namespace {

using namespace game::CardUtil;
using support::cardIds;
using support::cardText;
using testing::ElementsAre;

// With 5 as the level, the fives leave their suits and join the trumps, which makes 4 and 6
// neighbours.
Seqs atLevelFive(std::string_view text) { return support::cardSeqs(text, SUIT_HEART, FACE_5); }

std::vector<int> weights(const RuleSeq& table, std::string_view text) {
  std::vector<int> result;
  for (int seq : table.getMappedSeq(cardIds(text))) result.push_back(card::weight(seq));
  return result;
}

TEST(CardOrder, LevelCardsAndJokersStandAboveTheTrumpSuit) {
  constexpr int T = 256;
  // The level leaves twelve ranks in a suit, 0 to 11, so C4 weighs 2, C6 3 and CA 11. Trumps add
  // T. The off-suit fives share T + 12 and the five of trumps stands above them at T + 13.
  EXPECT_THAT(weights(RuleSeq(SUIT_HEART, FACE_5), "C46A H2A S5 C5 H5 x X"),
              ElementsAre(2, 3, 11, T, T + 11, T + 12, T + 12, T + 13, T + 14, T + 15));
  // Without a trump suit no five is higher than another: S5 and H5 both weigh T + 12, and T + 13
  // stays empty. The ace of hearts is then a plain 11.
  for (CARD_SUIT noTrump : {SUIT_NONE, SUIT_SMALL_JOKER, SUIT_BIG_JOKER}) {
    EXPECT_THAT(weights(RuleSeq(noTrump, FACE_5), "HA S5 H5 x X"), ElementsAre(11, T + 12, T + 12, T + 13, T + 14));
  }
  // A table without a level keeps thirteen ranks, so the ace weighs 12, while the jokers keep
  // their places.
  EXPECT_THAT(weights(RuleSeq(), "D2A x X"), ElementsAre(0, 12, T + 14, T + 15));
}

TEST(CardOrder, WhatIsNoCardIsLeftOut) {
  EXPECT_EQ(cardText(RuleSeq(SUIT_CLUB, FACE_2).getMappedSeq({-1, 13, 0x400, 0x600, 0x10003, 3})), "D5");
}

TEST(CardOrder, ASecondLevelPairEndsThePlainSearchAndIsSteppedOverByTheOther) {
  // Each card here stands for a pair. S5 and C5 have the same weight, so H5, S5, C5, HA is no
  // strictly falling run until one of the two is set aside.
  const Seqs pairs = atLevelFive("H5 S5 C5 HA");
  EXPECT_EQ(getSeqTractor(pairs).size(), 2u);

  Seqs left = pairs;
  const Tractors stepping = getSeqTractorWithModifyMain(left);
  ASSERT_EQ(stepping.size(), 1u);
  EXPECT_EQ(cardText(stepping[0].pairSeqs), "H5 C5 HA");
  EXPECT_EQ(cardText(left), "S5");
  EXPECT_EQ(getMyTractors(atLevelFive("C4466 D77 S88 HAA S55"), SUIT_HEART).size(), 2u);
}

TEST(CardOrder, ARunOfAGivenLengthIsCutFromTheTop) {
  Seqs pairs = atLevelFive("S789QA");
  // The longest run is 7, 8, 9, so four pairs are not found and pairCount is -1. A run of two is
  // cut from its upper end, 9 and 8, and the 7 stays behind.
  EXPECT_EQ(getFirstSizeUpTractor(4, pairs).pairCount, -1);
  EXPECT_EQ(cardText(getFirstSizeUpTractorWithModify(2, pairs).pairSeqs), "S98");
  EXPECT_EQ(cardText(pairs), "SAQ7");

  Seqs trumps = atLevelFive("H5 S5 C5 HA");
  EXPECT_EQ(cardText(getFirstSizeUpTractorWithModify(3, trumps).pairSeqs), "H5 S5 HA");
  EXPECT_EQ(cardText(trumps), "C5");
  trumps = atLevelFive("H5 S5 C5 H3");
  EXPECT_EQ(getFirstSizeUpTractorWithModify(2, trumps).pairCount, 2);
  EXPECT_EQ(cardText(trumps), "C5 H3");
  // C5 and H3 are not neighbours, and a search that finds nothing must leave the list as it was.
  EXPECT_EQ(getFirstSizeUpTractorWithModify(2, trumps).pairCount, -1);
  EXPECT_EQ(cardText(trumps), "C5 H3");
}

TEST(CardOrder, TheHandShowsTrumpTractorsWholeAndAlternatesColours) {
  // C55 and HAA stay together as a tractor, which puts the lone S5 behind the aces although it
  // outranks them. The side suits follow as black, red, black.
  EXPECT_EQ(cardText(getSortSeqsInSuitNColor(atLevelFive("S3 D9K C7 H3AA5 S5 C55 X"), SUIT_HEART)),
            "X H5 C55 HAA S5 H3 C7 DK9 S3");
  EXPECT_EQ(cardText(getSortSeqsInSuitNColor(support::cardSeqs("D3 C3 H3 S3 D2 x", 5), 5)), "x D2 S3 H3 C3 D3");
}

TEST(CardOrder, PlaysAreClassifiedByShape) {
  const std::pair<const char*, CARD_PATTERN> cases[] = {
      {"", PATTERN_INVALID},
      {"S3 C3", PATTERN_INVALID},
      {"S5 S6", PATTERN_INVALID},
      {"S3", PATTERN_SINGLE},
      {"S33", PATTERN_PAIR},
      {"S5 C5", PATTERN_THROW},
      {"C4466", PATTERN_TRACTOR},
      {"H55 S55 HAA", PATTERN_TRACTOR},
      {"H55 S55 C55 HAA", PATTERN_THROW},
      {"S55 C55", PATTERN_THROW},
      {"S7799", PATTERN_THROW},
      {"S7788A", PATTERN_THROW},
  };
  for (const auto& [text, pattern] : cases) {
    EXPECT_EQ(RuleCardSet::getCardSet(atLevelFive(text), SUIT_HEART).pattern, pattern) << text;
  }
  // The components come back largest first: the tractor, the pair, then the singles from high to
  // low.
  const ZZCARDSET thrown = RuleCardSet::getCardSet(atLevelFive("S3AJJ7788"), SUIT_HEART);
  EXPECT_EQ(cardText(RuleCardSet::getSeqsFromCardSet(thrown)), "S8877JJA3");
  EXPECT_EQ(RuleCardSet::CalCardSetSeqsNum(thrown), 8);
}

TEST(CardOrder, AnAutomaticBurialKeepsTheWeakestSelectedAndFillsFromTheEndOfTheHand) {
  // Ten cards are selected for eight places, so the queen and jack drop out. In the next case two
  // are selected, and six more come from the end of the hand: D234, then C789.
  EXPECT_EQ(cardText(RuleAutoCover::getAutoCoverSeqs(atLevelFive("S2346789TJQ"), atLevelFive("D3"))), "ST9876432");
  EXPECT_EQ(cardText(RuleAutoCover::getAutoCoverSeqs(atLevelFive("S9K"), atLevelFive("X CA987 D432"))),
            "SK9 D234 C789");
}

}  // namespace
