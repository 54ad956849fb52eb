// The monkey: a short seeded run over the offline game, with no crash, no missing file and home always in reach, that
// spends a good share of its steps at the tables of every kind and through their results; the same against stand-ins
// that do no wrong, with every figure as their books have it, and against stand-ins that fail on the web or on the
// game server; and its way home from online tables where a text only contains one of the words of leaving. The
// referee judges every step.
#include "Core/EventWrapper.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Support/Harness/GameTest.h"
#include "Support/Harness/Monkey.h"
#include "Support/Harness/Referee.h"
#include "Support/Servers/Faults.h"

namespace {

using MonkeyRun = support::GameTest;

TEST_F(MonkeyRun, ASeededRunThroughHallRoomAndTableEndsAtHome) {
  constexpr std::uint64_t SEED = 4;
  launch({.seed = SEED});
  support::Monkey monkey(*this, SEED);
  support::Referee referee(*this);
  monkey.judgeBy(&referee);
  // Logged out, each tap on 点我登录 holds the player behind the waiting overlay for the twelve seconds that the
  // silent login kit is given, and the monkey meets that button often at the home: the run has the steps for that.
  monkey.run(8000);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  const auto& tally = monkey.tally();
  const auto table = tally.scenes.find("table");
  ASSERT_NE(table, tally.scenes.end()) << "the run never reached a table";
  EXPECT_GE(table->second * 3, tally.steps) << "less than a third of the steps ended at a table";
  for (const char* kind : {"offline classic", "offline frying", "offline one deck"})
    EXPECT_GT(tally.results.count(kind), 0u) << "no hand at the " << kind << " table came to its result";
}

using MonkeyAndTheBooks = OnlineJourney;

// A newcomer as the local servers welcome him, against stand-ins that do no wrong: after every step the purse that
// each bar shows is the model's, the model's is the books', and a hand's result shows what the books paid for it.
TEST_F(MonkeyAndTheBooks, ASeededRunOfANewcomerKeepsEveryFigureAsTheBooksHaveIt) {
  constexpr std::uint64_t SEED = 701;
  gameServer.options.seed = SEED;
  welcomeNewcomer();
  launchLoggedIn({.seed = SEED});
  support::Monkey monkey(*this, SEED);
  monkey.judgeBy(&referee);
  monkey.run(2500);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_GT(account.bookingCount(), 0u) << "the run changed nothing that the books keep";
}

using MonkeyAgainstFaults = OnlineJourney;

// Against stand-ins that refuse, cut, garble, empty and mutate some of the web requests, from the guide's table: the
// guide's own requests are struck too, and the monkey takes the ways to the other tables from the home.
TEST_F(MonkeyAgainstFaults, ASeededRunFromTheGuideEndsAtHome) {
  constexpr std::uint64_t SEED = 5;
  launchLoggedIn({.seed = SEED});
  using enum support::WebFault;
  webServer.misbehave(
      support::WebMischief{.faults = {Refuse, Cut, Garble, Empty, Mutate}, .percent = 10, .seed = SEED});
  for (const char* target : {"common/btn_icon_set.png", "button/btn_rule_help.png", "点击练习"}) tapWhenThere(target);
  until([] { return models().getRoomType() == ROOMTYPE::NewUserGuide; }, "the guide");
  support::Monkey monkey(*this, SEED);
  monkey.judgeBy(&referee);
  monkey.run(1500);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_GT(monkey.tally().scenes.at("table"), 0);
}

using MonkeyAgainstStandIns = support::OnlineTest;

// A newcomer, whose quick start leads to the novice course, while the web server now and then refuses, stalls, cuts,
// garbles, empties or twists a reply.
TEST_F(MonkeyAgainstStandIns, ASeededRunWithWebFaultsSitsAtTheNoviceTableAndEndsAtHome) {
  constexpr std::uint64_t SEED = 3;
  account.change([](support::Person& player) { player.noviceHands = 0; });
  support::misbehave(*this, {.web = {"refuse", "stall", "cut", "garble", "empty", "mutate"}}, SEED);
  int atNoviceTable = 0;
  everyFrame([&](float) {
    if (models().getSceneType() == SCENE_TYPE::Game && models().getRoomType() == ROOMTYPE::GreenHand) ++atNoviceTable;
  });
  // A stalled reply gives up soon, in real time, while the game's clock runs far ahead.
  launchToHome(
      withServers({.seed = SEED, .prepare = [] { engine::http().limitTimeouts(std::chrono::milliseconds(250)); }}));
  // It starts at the novice table, where the quick start leads.
  until([] { return models().getGreenHandModel()->getGreenHandConfig().has_rookie_room; }, "the course");
  tap("button/btn_hall_quick_enter.png");
  until("开始游戏");
  support::Monkey monkey(*this, SEED);
  referee.watchFromNow();
  monkey.judgeBy(&referee);
  monkey.run(3000);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_GT(atNoviceTable, 0) << "the run never sat at the novice table";
}

class MonkeyAgainstAFaultyGameServer : public support::OnlineTest, public testing::WithParamInterface<const char*> {};

// A newcomer while the game server garbles every answer, hangs up on every connection or hears nothing at all: the
// offline tables and the novice course play on, and no wait outlasts the server's failure.
TEST_P(MonkeyAgainstAFaultyGameServer, ASeededRunOfANewcomerEndsAtHome) {
  constexpr std::uint64_t SEED = 9001;
  gameServer.options.seed = SEED;
  account.change([](support::Person& player) { player.noviceHands = 0; });
  support::misbehave(*this, {.game = GetParam()}, SEED);
  launchToHome(
      withServers({.seed = SEED, .prepare = [] { engine::http().limitTimeouts(std::chrono::milliseconds(2000)); }}));
  support::Monkey monkey(*this, SEED);
  referee.watchFromNow();
  monkey.judgeBy(&referee);
  monkey.run(2000);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_GT(monkey.tally().scenes.at("table"), 0);
}

INSTANTIATE_TEST_SUITE_P(GameFaults, MonkeyAgainstAFaultyGameServer, testing::Values("garble", "refuse", "stall"),
                         [](const auto& info) { return std::string(info.param); });

using MonkeyInAMatch = OnlineJourney;

// Signed up by taps, at the tournament table while the match fills and plays, with the web server now and then
// refusing, cutting, garbling, emptying or twisting a reply: every state of the match has a way home.
TEST_F(MonkeyInAMatch, ASeededRunFromATournamentTableEndsAtHome) {
  constexpr std::uint64_t SEED = 7;
  gameServer.options.thinkingSeconds = 0.2f;
  gameServer.matchPlan = {.signUpSeconds = 0.5f, .hands = {2, 1}, .rank = 2};
  launchLoggedIn({.seed = SEED});
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_match_big.png");
  until([] { return models().getRoomType() == ROOMTYPE::Match; }, "the tournament rooms");
  tapWhenThere("万豆争夺赛");
  tapWhenThere("报    名");
  until([] { return models().getSceneType() == SCENE_TYPE::Game; }, "the tournament table");
  using enum support::WebFault;
  webServer.misbehave(
      support::WebMischief{.faults = {Refuse, Cut, Garble, Empty, Mutate}, .percent = 10, .seed = SEED});
  int atMatchTable = 0;
  everyFrame([&](float) {
    if (models().getSceneType() == SCENE_TYPE::Game && models().getRoomType() == ROOMTYPE::Match) ++atMatchTable;
  });
  support::Monkey monkey(*this, SEED);
  monkey.judgeBy(&referee);
  monkey.run(1000);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_GT(atMatchTable, 0);
  EXPECT_FALSE(gameServer.requests(MsgId::REQJoinMatch).empty());
}

using MonkeyAtAStuckTable = OnlineJourney;

// A hand of the novice course, which may not be left in mid-hand, stops where it is: the monkey, sent home, plays
// the hand out as long as any hand lasts, and then reports the table, rather than play on at it without end.
TEST_F(MonkeyAtAStuckTable, ReportsAHandThatMayNotBeLeftAndDoesNotEnd) {
  account.change([](support::Person& player) { player.noviceHands = 0; });
  launchLoggedIn();
  tapWhenThere("button/btn_hall_quick_enter.png");
  until("开始游戏");
  player.emplace(*this);
  tap("开始游戏");
  player->playUntil([] { return hand().getProcess() == PROCESS::Lead; }, "the first lead");
  player.reset();
  // The hand goes, and the table stays as it was, the player still playing there.
  TableModel& table = *models().getTableModel();
  const std::uint64_t me = table.getMyTableUserId();
  const int seat = table.getMyRealSeat();
  dispatchEvent(EVT_DESTROY_GREEN_HAND_GAME);
  table.updateUserSeated(me, seat);
  table.updateUser(me, USER_STATE::Playing);
  support::Monkey monkey(*this, 1);
  try {
    monkey.run(0);
    ADD_FAILURE() << "the monkey went home from a table that may not be left";
  } catch (const support::Failure& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr("the hand that may not be left has not ended"));
  }
}

struct Opened {
  const char* name;
  const char* tapped;
  /// A text within it that only contains a word of leaving.
  const char* shown;
  /// Whether the question before leaving comes up over it, as after a hand.
  bool thenAsked = false;

  friend void PrintTo(const Opened& opened, std::ostream* out) { *out << opened.name; }
};

class MonkeyHoming : public OnlineJourney, public testing::WithParamInterface<Opened> {};

// The rules of the room say "确定" within a line, and a player's card under the question before leaving says "逃跑":
// neither is a way out, while Back and "狠心离开" are.
TEST_P(MonkeyHoming, GoesHomeFromATableWithTextsThatOnlyContainAWordOfLeaving) {
  sitDown(CLASSIC);
  tap(GetParam().tapped);
  until(GetParam().shown);
  if (GetParam().thenAsked) {
    dispatchEvent(NTF_SHOW_EXITGAME_TIP);
    until("狠心离开");
  }
  support::Monkey monkey(*this, 1);
  monkey.run(0);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
}

INSTANTIATE_TEST_SUITE_P(Opened, MonkeyHoming,
                         testing::Values(Opened{"Rules", "game/btn_game_help.png", "确定升级情况"},
                                         Opened{"PlayerCard", "common/icon_head_in_loading_big.png", "逃跑：", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
