// What the practice total and the history show of records that the server got wrong or left short.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Features/Privy/History/DetailHistory.h"
#include "Features/Privy/History/PrivyHistory.h"
#include "Features/Privy/Table/PracticeTotalResultDialog.h"
#include "Models/AppModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"

namespace {

// The player's own id is larger than 32 bits can hold (4,294,967,295), so an id cut short on its
// way would no longer match.
constexpr std::uint64_t ME = 5'000'000'001, PARTNER = 7'000'102, LEFT = 7'000'101, RIGHT = 7'000'103;

// Seats the player at 1 with the partner opposite at 3, and the opponents at 0 and 2. Partners are
// two seats apart, and the tests rely on that to tell the teams.
struct PrivyRecords : support::ScreenTest {
  PrivyRecords() {
    models().initialize();
    models().getUserModel()->setMyUserId(ME);
    TableModel* table = models().getTableModel();
    table->setMyTableUserId(ME);
    table->updateUserSeated(ME, 1);
    table->updateUserSeated(PARTNER, 3);
    table->updateUserSeated(LEFT, 0);
    table->updateUserSeated(RIGHT, 2);
  }
  // Each row has two wins, so the text for two wins serves the tests as the sign that player rows
  // are drawn at all.
  static ZZPRACTICERESULTITEM row(std::uint64_t id, int score, int begin = 0, int end = 3) {
    return {.nick = std::to_string(id),
            .userId = id,
            .scoreChange = score,
            .win = 2,
            .beginFace = CARD_FACE(begin),
            .endFace = CARD_FACE(end),
            .lose = 1};
  }
  void showTotal(std::vector<ZZPRACTICERESULTITEM> rows) {
    // The last dialog has to go first, or its texts would still be found and the checks for
    // missing rows would fail.
    scene->removeChildren();
    place(create<PracticeTotalResultDialog>(ZZPRACTICETOTALRESULT{"12/29 12:00", "柚子同学", std::move(rows)},
                                            PKROOM{.playtype = 1, .game_levels = 4}))
        .in(scene);
    wait(0.5);
  }
  static ZZPRIVYHISTORYUSER player(std::uint64_t id, int seat, int score) {
    return {.nick = std::to_string(id), .seatid = seat, .userid = id, .score_chg = score};
  }
  // Builds a hand that player 1's side banked and won. The free side's face is 99, out of range,
  // unless a test sets it.
  static ZZPRIVYHISTORY hand(std::string gameId, std::int64_t time, std::vector<ZZPRIVYHISTORYUSER> players,
                             int bankerface = 0) {
    ZZPRIVYHISTORY played{.game_id = std::move(gameId),
                          .ntime = time,
                          .bankerGrade = 2,
                          .bankerface = bankerface,
                          .freeface = 99,
                          .bankerseat = 1,
                          .playtype = 1,
                          .btmoney = 100};
    // Players are keyed by their id, so the order of the list is lost and the seat has to come
    // from the record.
    for (const ZZPRIVYHISTORYUSER& each : players) played.users[each.userid] = each;
    return played;
  }
};

TEST_F(PrivyRecords, ThePracticeTotalShowsTeamsOnlyWhenItCanTellThemApart) {
  // The left player's row runs from face -3 to face 99, one below the range and one above, so both
  // ends must turn into dashes.
  showTotal({row(ME, 0), row(PARTNER, 0), row(LEFT, -3, -3, 99), row(RIGHT, -3)});
  EXPECT_TRUE(shows("+0")) << "a score of 0 counts as gained";
  EXPECT_TRUE(shows("从-打到-")) << "faces out of range";
  EXPECT_TRUE(shows("胜：2局"));

  // Three rows, then five, then four in which the player's own is missing. None of them makes two
  // full teams, so the rows stay away while the button for another round remains.
  const std::vector<std::vector<ZZPRACTICERESULTITEM>> short_ = {
      {row(ME, 1), row(PARTNER, 1), row(LEFT, -1)},
      {row(ME, 1), row(PARTNER, 1), row(LEFT, -1), row(RIGHT, -1), row(42, 0)},
      {row(PARTNER, 1), row(LEFT, -1), row(RIGHT, -1), row(42, 0)},
  };
  for (const auto& rows : short_) {
    showTotal(rows);
    EXPECT_FALSE(shows("胜：2局")) << rows.size() << " rows";
    EXPECT_TRUE(shows("再打一圈"));
  }
  // Standing up takes away the seat. The four rows that follow are complete, so the missing seat
  // is all that keeps the teams from being shown.
  models().getTableModel()->updateUser(ME, USER_STATE::StoodUp);
  showTotal({row(ME, 0), row(PARTNER, 0), row(LEFT, -3), row(RIGHT, -3)});
  EXPECT_FALSE(shows("胜：2局")) << "without a seat there is no partner to find";
}

TEST_F(PrivyRecords, TheHistoryShowsThePlayersThatAreThereAndFacesOutOfRangeAsADash) {
  // The older hand (time 100) is put in first and "b" (time 200) second, so finding "b" in front
  // proves that the list was sorted.
  models().getPrivyModel()->setHistoryList({
      hand("a", 100, {player(ME, 1, 5), player(PARTNER, 3, 5), player(LEFT, 0, -5)}, 42),
      hand("b", 200, {player(PARTNER, 3, 5), player(LEFT, 0, -5), player(RIGHT, 2, -5)}),
  });
  auto* history = place(create<PrivyHistory>()).in(scene);
  wait(0.5);
  ASSERT_EQ(history->rows().size(), 2u);
  EXPECT_EQ(history->rows().front().game_id, "b") << "newest first";
  EXPECT_TRUE(shows("从-打到")) << "a face out of range";

  history->showDetail("a");
  wait(0.5);
  EXPECT_TRUE(top<DetailHistory>());
  EXPECT_TRUE(shows(std::to_string(LEFT))) << "three players: the two of them and the one opponent";
  // This hand has no record of the player at all, and its detail must still open, in place of the
  // one for "a".
  history->showDetail("b");
  wait(0.5);
  EXPECT_EQ(all<DetailHistory>().size(), 1u) << "one detail at a time";
  // An id that isn't in the history gives the text for an empty history.
  history->showDetail("none");
  wait(0.5);
  EXPECT_TRUE(shows("您近期未在私人场中玩游戏，快去邀请好友来玩吧！"));
}

// The banker side's level is gold when the player's side won the hand, the other's blue, whichever side banked.
TEST_F(PrivyRecords, TheBankersLevelIsGoldWhenTheOwnSideWon) {
  constexpr const char *GOLD = "txt/fnt_yellow_37.fnt", *BLUE = "txt/fnt_blue_36.fnt";
  // Seat 0 belongs to the opponents and seat 1 to the player's side; a grade above zero means that
  // the bankers won.
  const struct {
    int bankerSeat, bankerGrade;
    const char *bankerStyle, *defenderStyle;
  } cases[] = {
      {1, 2, GOLD, BLUE},   // the player banks and wins
      {1, -1, BLUE, GOLD},  // the player banks and loses
      {0, -1, GOLD, BLUE},  // the others bank and lose
      {0, 2, BLUE, GOLD},   // the others bank and win
  };
  for (const auto& [bankerSeat, grade, bankerStyle, defenderStyle] : cases) {
    SCOPED_TRACE(fmt::format("banker {} gaining {}", bankerSeat, grade));
    ZZPRIVYHISTORY played =
        hand("a", 100, {player(ME, 1, 5), player(PARTNER, 3, 5), player(LEFT, 0, -5), player(RIGHT, 2, -5)}, 3);
    played.bankerseat = bankerSeat;
    played.bankerGrade = grade;
    // Both faces are in range and differ: face 3 is shown as 5 and face 7 as 9, so each label can
    // be found by its text.
    played.freeface = 7;
    models().getPrivyModel()->setHistoryList({played});
    scene->removeChildren();
    place(create<DetailHistory>("a")).in(scene);
    wait(0.5);
    const auto styleOf = [this](std::string_view face) {
      // A node that isn't a label gives an empty style, which matches neither font and fails the
      // comparison.
      const auto* text = dynamic_cast<const engine::Label*>(find(face).value().node);
      return text ? text->style() : std::string();
    };
    EXPECT_EQ(styleOf("5"), bankerStyle) << "the banker side's level";
    EXPECT_EQ(styleOf("9"), defenderStyle) << "the other side's";
  }
}

}  // namespace
