/*
 * Checks the state of one card hand in GameModel: level cards and declarations, the bottom cards,
 * tricks and points, hands held, and what a redeal keeps. Seats run from 0 to 3, and seats 0 and 2
 * play against 1 and 3. Each test drives the model through its update methods in the order of
 * play, since a trick is scored for the best seat known at that moment. Other cases feed it
 * numbers and seats outside the usual range, which must neither overflow nor leave a trace.
 */
#include "Models/GameModel.h"
#include "Models/SharedModelsTest.h"
#include "Models/TableModel.h"
#include "Records/WireRanges.h"
#include "Rules/Cards/RuleDeck.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The id depends on suit and face alone, so the two copies of a card in a two-deck game are the
// same number twice.
constexpr int club(CARD_FACE face) { return card::makeId(SUIT_CLUB, face); }

struct GameModelTest : SharedModelsTest {
  GameModel& game = *models().getGameModel();

  // Lets a seat play one club; the type says whether it beats what lies on the table or merely
  // follows.
  void play(int seat, PLAY_TYPE type, CARD_FACE face) {
    game.updatePlaySeq(seat, {type, PATTERN_SINGLE, seat, {club(face)}});
  }
};

TEST_F(GameModelTest, CountsLevelCardsAndDoublesWithEachDeclaration) {
  game.setMainFace(FACE_7);
  // The level is 7, so the two sevens and the joker count and the eight does not.
  for (int id : {club(FACE_7), club(FACE_8), club(FACE_7), CARD_BIG_JOKER}) game.addCardId(1, id);
  game.updateMainCount(1, MAIN_SINGLE, SUIT_CLUB);
  // No heart was counted, so this declaration changes nothing; the later pair of clubs uses up
  // both, from 2 to 0.
  game.updateMainCount(1, MAIN_PAIR, SUIT_HEART);
  EXPECT_EQ(game.getMainCount(1), (ZZMAINCOUNT{{SUIT_CLUB, 2}, {SUIT_BIG_JOKER, 1}}));
  game.updateMainCount(1, MAIN_PAIR, SUIT_CLUB);
  EXPECT_EQ(game.getMainCount(1).at(SUIT_CLUB), 0);

  // With -1 the model works out the multiple from the number of declarations so far: 1, 2, 4, 8. A
  // given 3 replaces the value for that declaration alone, so the fourth reads 8 and not 6.
  for (auto [given, expected] : {std::pair{-1, 1}, {-1, 2}, {3, 3}, {-1, 8}}) {
    game.updateMainStatus(MAIN_PAIR, given);
    EXPECT_EQ(game.getMultipleMain(), expected);
  }
  // A record without content is not listed.
  game.addMultipleInfo({}, 1);
  game.addMultipleInfo({SUIT_CLUB, MAIN_RIVER, 2}, 4);
  ASSERT_EQ(game.getMultipleInfo().size(), 1u);
  EXPECT_EQ(game.getMultipleInfo()[0].seatName + game.getMultipleInfo()[0].statusName, "对家过河");
}

TEST_F(GameModelTest, BuryingSwapsCardsWithTheBottomWhenTheirNumberFits) {
  game.setPokerSet(1);
  game.updateDealCards(2, {club(FACE_5), club(FACE_A)});
  game.setBottomCard({0, 1, 2, 4, 5, 6});
  // Eight cards do not fit a bottom of six, so the hand stays as it was.
  game.replaceEight(2, {club(FACE_5), club(FACE_A), 0, 1, 2, 4, 5, 6});
  EXPECT_THAT(game.getDealCards(2).cardIds, ElementsAre(club(FACE_5), club(FACE_A)));

  // The hand and the old bottom together, less the six buried cards, leave the ace and card 6.
  // Among the buried cards the five alone scores.
  game.replaceEight(2, {club(FACE_5), 0, 1, 2, 4, 5});
  EXPECT_THAT(game.getDealCards(2).cardIds, ElementsAre(club(FACE_A), 6));
  EXPECT_EQ(game.getScoreEight(), 5);
}

TEST_F(GameModelTest, OnlyItsOwnerSeesATwoDeckBottom) {
  game.setBankerCurr(1);
  game.setBottomUpedId(2);
  EXPECT_FALSE(game.isBottomEnabled(1));
  // Before the lead even the banker may not look.
  game.setProcess(PROCESS::Lead);
  EXPECT_TRUE(game.isBottomEnabled(1));
  // Turning the bottom up hands the view from the banker, seat 1, to seat 2, set above.
  game.updateMainStatus(MAIN_BOTTOM_UP);
  EXPECT_FALSE(game.isBottomEnabled(1));
  EXPECT_TRUE(game.isBottomEnabled(2));
  game.setPokerSet(1);
  EXPECT_TRUE(game.isBottomEnabled(3));
}

TEST_F(GameModelTest, ATrickGivesItsPointsToTheDefendersOnly) {
  game.setBankTeam(0);
  play(0, PLAY_BIGGER, FACE_10);
  play(1, PLAY_BIGGER, FACE_K);
  play(2, PLAY_FOLLOW, FACE_5);
  play(3, PLAY_FOLLOW, FACE_4);
  // Seat 1 beat seat 0 afterwards, so the earlier play loses its mark as the bigger one.
  EXPECT_EQ(game.getCurrPlaySeqs(0).playType, PLAY_ATTACH);
  EXPECT_EQ(game.getCurrPlaySeqs(1).playType, PLAY_BIGGER);

  // The trick holds 10 + 10 + 5 = 25 points. Scoring it without a winner, or for the banker's
  // team, must add nothing, so the last round of the loop still finds all 25.
  for (int winner : {NO_SEAT, 0, 1}) {
    game.setSeatMax(winner);
    game.updateScore();
    EXPECT_EQ(game.getScoreGrabbed(), winner == 1 ? 25 : 0);
  }
  EXPECT_THAT(game.getGrabCard(), ElementsAre(club(FACE_10), club(FACE_K), club(FACE_5)));
  // A failed throw costs its side 10 points: 25 + 10 for seat 0, then - 10 - 10 for seats 1 and 3,
  // makes 15.
  for (int thrower : {0, 1, 3}) game.addThrowFailed(thrower);
  EXPECT_EQ(game.getTotalScore(), 15);

  game.updateFirst();
  game.updateLastRound();
  // The repeated call must not replace the saved trick with an empty one.
  game.updateLastRound();
  EXPECT_EQ(game.getSeatFst(), 1);
  EXPECT_THAT(game.getLastPlaySeqs(3).seqs, ElementsAre(club(FACE_4)));
  EXPECT_EQ(game.getCurrScores(), 0);
}

TEST_F(GameModelTest, TheDefendersPointsStayInRangeHoweverLargeTheChanges) {
  constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
  struct Case {
    std::vector<std::pair<SCORE_TYPE, int>> changes;
    int grabbed, thrown;
  };
  const Case cases[] = {
      {{{SCORE_TYPE::Grabbed, 25}, {SCORE_TYPE::Grabbed, 40}, {SCORE_TYPE::ThrowPenalty, -10}}, 65, -10},
      {{{SCORE_TYPE::Grabbed, MAX}, {SCORE_TYPE::Grabbed, MAX}, {SCORE_TYPE::ThrowPenalty, MAX}},
       wire::MOST_POINTS,
       wire::MOST_POINTS},
      {{{SCORE_TYPE::Grabbed, MIN}, {SCORE_TYPE::Grabbed, -1}, {SCORE_TYPE::ThrowPenalty, MIN}},
       -wire::MOST_POINTS,
       -wire::MOST_POINTS},
  };
  for (const Case& each : cases) {
    // Without the reset the points of one case would run into the next.
    game.reset();
    for (const auto& [type, change] : each.changes) game.updateScoreChange(type, change, 0, {});
    EXPECT_EQ(std::pair(game.getScoreGrabbed(), game.getScoreThrow()), std::pair(each.grabbed, each.thrown));
  }

  game.setBankTeam(0);
  for (const auto& [total, after] : {std::pair{55, 45}, {MAX, wire::MOST_SCORE}, {MIN, -wire::MOST_SCORE}}) {
    game.updateScoreChange(SCORE_TYPE::Grabbed, 0, total, {});
    // Seat 1 defends, so the throw takes 10 from the total just set: 55 becomes 45.
    game.addThrowFailed(1);
    EXPECT_EQ(game.getTotalScore(), after) << total;
  }
}

TEST_F(GameModelTest, TheBottomTimesItsMultipleIsExactUpToTheLargestThatAHandMakes) {
  const std::vector<int> tensAndKings{club(FACE_10), club(FACE_10), club(FACE_10), club(FACE_10),
                                      club(FACE_K),  club(FACE_K),  club(FACE_K),  club(FACE_K)};
  struct Case {
    std::vector<int> bottom;
    int multiple, multiplied;
  };
  // The largest real bottom is eight cards of 10 points at a multiple of 2^24: 80 × 16,777,216 =
  // 1,342,177,280, which fits an int. A higher multiple is cut to 2^24 and a negative one counts
  // as 0. Three hundred kings would give 3000 × 2^24, so the result stops at the limit.
  const Case cases[] = {
      {{club(FACE_5), club(FACE_3)}, 4, 20},
      {tensAndKings, 1 << 24, 80 << 24},
      {tensAndKings, std::numeric_limits<int>::max(), 80 << 24},
      {tensAndKings, -1, 0},
      {std::vector<int>(300, club(FACE_K)), 1 << 24, wire::MOST_SCORE},
  };
  for (const Case& each : cases) {
    game.setBottomCard(each.bottom);
    game.updateDigOut(each.multiple);
    EXPECT_EQ(game.getMultipliedEight(), each.multiplied) << each.multiple;
  }

  constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
  // The total is the sum of the three parts, 200 - 10 + the bottom, and three extreme parts must
  // stop at the limit instead of overflowing.
  for (const auto& [change, total] :
       {std::pair{ZZSCORECHANGE{.grabbedAfter = 200, .throwAfter = -10, .bottomAfter = 80 << 24}, 80 * (1 << 24) + 190},
        {{.grabbedAfter = MAX, .throwAfter = MAX, .bottomAfter = MAX}, wire::MOST_SCORE},
        {{.grabbedAfter = MIN, .throwAfter = MIN}, -wire::MOST_SCORE}})
    EXPECT_EQ(change.totalAfter(), total);
}

TEST_F(GameModelTest, RemovesNoMoreCardsThanTheHandHolds) {
  const auto deck = [](Seqs seqs) { return RuleDeck::getHandDeck(SUIT_HEART, seqs); };
  game.initHandDeck(0, deck({club(FACE_3), club(FACE_3), club(FACE_4)}));
  // The second four and the nine are not in the hand and are passed over, which leaves one three.
  game.deleteSeqs(0, deck({club(FACE_3), club(FACE_4), club(FACE_4), FACE_9}));
  EXPECT_EQ(game.getHandDeck(0), deck({club(FACE_3)}));
  EXPECT_FALSE(game.isDeckAllOut());
  game.deleteSeqs(0, deck({club(FACE_3)}));
  EXPECT_TRUE(game.isDeckAllOut());
}

TEST_F(GameModelTest, OnlookersDoNotChangeWhoFollowsLast) {
  // Six users join a table of four seats. The last to follow sits three seats after the leader,
  // modulo 4, whatever the number of users.
  for (int user = 1; user <= 6; ++user) models().getTableModel()->updateUser(user, USER_STATE::Joined);
  for (auto [leader, last] : {std::pair{0, 3}, {1, 0}, {2, 1}, {3, 2}}) {
    game.setSeatFst(leader);
    EXPECT_EQ(game.getUserLastFollowSeat(), last);
  }
}

TEST_F(GameModelTest, ARedealKeepsTheLevelsAndTheBestSeat) {
  // The banker in seat 3 belongs to the second team, so the bank face is the second of the two.
  game.setFaces({FACE_3, FACE_K});
  game.setBankerCurr(3);
  game.setSeatMax(2);
  play(0, PLAY_BIGGER, FACE_K);
  game.clearForAbandon();
  EXPECT_EQ(game.getBankFace(), FACE_K);
  EXPECT_EQ(game.getGrabFace(), FACE_3);
  EXPECT_EQ(game.getSeatMax(), 2);
  EXPECT_THAT(game.getPlayedOutSeqs(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
}

TEST_F(GameModelTest, IgnoresUnknownSeats) {
  // These are the nearest values outside 0 to 3; none of the calls may create an entry for them.
  for (int seat : {-1, 4}) {
    game.addCardId(seat, CARD_BIG_JOKER);
    play(seat, PLAY_BIGGER, FACE_K);
    game.updateTrusteeShip(seat, true);
    game.addThrowFailed(seat);
    game.addEight(seat);
    EXPECT_EQ(game.getCurrPlaySeqs(seat).playType, PLAY_INVALID);
    EXPECT_FALSE(game.getTrusteeShip(seat));
    EXPECT_THAT(game.getHandSeqs(seat).seqs, IsEmpty());
  }
  EXPECT_THAT(game.getDealCardsAll(), IsEmpty());
  EXPECT_EQ(game.getTotalScore(), 0);
  EXPECT_EQ(game.getBankFace(), FACE_NONE);
}

}  // namespace
