// The figures that the screens show after a hand, a chest or a purchase, against what the servers said and paid:
// a private room's result and records, a practice room's count, the seats of the high room, the novice chest, the
// members' first gift and the replay list.
#include "Features/Match/Play/MatchRankings.h"
#include "Features/Match/Table/MatchGameLayer.h"
#include "Features/Privy/History/PrivyHistory.h"
#include "Features/Privy/Table/PrivyGameLayer.h"
#include "Features/Replay/List/VideoLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/PropIds.h"
#include "Support/Servers/Web/Replies.h"
#include "Table/Results/ResultTeams.h"
#include "Table/Widgets/Seat/MoneyBar.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Numbers/MoneyCom.h"
#include "UI/Numbers/Num.h"

namespace {

using support::PLAYER;

constexpr std::uint64_t REPLAY_SEED = 1;

std::int64_t shownBeans() { return models().getUserModel()->getMyGameInfo().money; }

/// The player's side at 3, the other side at 2.
const std::pair<std::string, std::string> LEVELS{"3", "2"};

class PrivyFigures : public OnlineJourney {
 protected:
  void createRoom(ZZPRIVYGAME rules = {.createnick = "柚子同学", .playtype = 2, .btmoney = 500, .main5river = 1}) {
    gameServer.options.thinkingSeconds = 0.2f;
    launchLoggedIn();
    dispatchEvent(EVT_PRIVY_CREATE, rules);
    until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
    wait(1);
    player.emplace(*this);
    tapWhenThere("game/btn_head_sitdown.png");
    until([] { return isSeat(models().getTableModel()->getMyRealSeat()); }, "a seat");
    tapWhenThere("准 备");
  }

  /// From the result, out of the room, to its records.
  void leaveForTheRecords() {
    back();  // closes the result
    wait(1);
    back();  // the leave tip
    tapWhenThere("狠心离开");
    until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
    tapWhenThere("button/btn_military_exploits.png");
    until("战绩总览");
    wait(1);
  }
};

TEST_F(PrivyFigures, AResultShownAgainHasTheLevelsAndTheBankerThatTheHandLeft) {
  // The defenders, the player's side, win this first hand by 120 and take the bank: the server says that side A
  // climbs to 3 and the partner banks next.
  gameServer.options.seed = 31;
  createRoom();
  player->habits.declares = false;
  player->playHand();
  until("继 续");
  wait(4);  // the levels count up and the banker mark moves
  const ZZGAMERESULT live = hand().getGameResult();
  ASSERT_EQ(std::tuple(live.bankerSeat, live.nextBankerSeat, live.bankerLost, live.otherFace),
            std::tuple(slotOf(ViewSeat::Right), slotOf(ViewSeat::Partner), 1, static_cast<int>(FACE_3)))
      << "the hand this journey is about";
  ResultTeams* teams = top<ResultTeams>();
  ASSERT_TRUE(teams);
  EXPECT_EQ(std::pair(teams->faceShown(TEAM_A), teams->faceShown(TEAM_B)), LEVELS);

  back();  // closes the result
  wait(1);
  tapWhenThere("game/btn_view_score.png");
  wait(1);
  teams = top<ResultTeams>();
  ASSERT_TRUE(teams);
  gallery("figures_privy_result_again");
  EXPECT_EQ(std::pair(teams->faceShown(TEAM_A), teams->faceShown(TEAM_B)), LEVELS)
      << "shown again, the result keeps the levels";
  const auto mark = find("game/icon_banker.png"), partner = find("江南烟雨");
  ASSERT_TRUE(mark && partner);
  EXPECT_LT(std::abs(mark->box.center().y - partner->box.center().y), partner->box.height)
      << "the mark beside the partner, who banks next";
}

TEST_F(PrivyFigures, TheRecordsOfARoomAddUpToWhatThePurseMovedAndShowEveryHead) {
  const std::int64_t before = account.player().beans;
  createRoom();  // a stake of 500 and a fee of 1,000 a hand
  std::vector<std::int64_t> moved;
  for (int round = 0; round < 2; ++round) {
    const std::int64_t start = account.player().beans;
    player->playHand();
    until("继 续");
    moved.push_back(account.player().beans - start);
    if (round == 0) tap("继 续");
  }
  leaveForTheRecords();
  gallery("figures_privy_records");
  const ZZPRIVYROOMHISTORY room = top<PrivyHistory>()->rows().front();
  EXPECT_EQ(room.userinfo.at(PLAYER.id).money_chg, account.player().beans - before) << "the hands and their fees";
  for (const auto& [id, user] : room.userinfo) EXPECT_FALSE(user.avatar.empty() && user.avatarurl.empty()) << id;
  EXPECT_FALSE(shows("common/icon_head_default.png")) << "no blank heads";

  // The newest room is the top row.
  std::optional<support::Sight> newest;
  for (const support::Sight& sight : list())
    if (sight.name == PLAYER.nick && (!newest || sight.box.y > newest->box.y)) newest = sight;
  ASSERT_TRUE(newest);
  tap(newest->box.center());
  until("详  情");
  wait(1);
  gallery("figures_privy_records_detail");
  for (const std::int64_t change : moved) {
    const std::string text = (change < 0 ? "-" : "+") + config::getCalculateMoney(std::abs(change));
    EXPECT_TRUE(shows(text)) << "a hand's beans with its fee: " << text;
  }
}

// The records of a room sum the hands that the server played there: a hand that the server's books played and its
// history never told is called out by the referee.
TEST_F(PrivyFigures, TheRecordsOfARoomAreHeldToTheHandsPlayed) {
  createRoom();
  player->playHand();
  until("继 续");
  leaveForTheRecords();
  EXPECT_EQ(referee.settle("the-referee-records"), std::nullopt);

  // The server's books gain a hand at the room's table that its history never told.
  support::BookedHand unheard = account.hands().back();
  unheard.playedFaces = unheard.leftFaces;
  unheard.leftFaces = {FACE_K, FACE_K};
  account.bookHand(unheard);
  const auto said = referee.settle("the-referee-records-unheard", 1);
  ASSERT_TRUE(said);
  EXPECT_NE(said->find(fmt::format("the records of room {}", unheard.tableId)), std::string::npos) << *said;
  EXPECT_NE(said->find("where the books played"), std::string::npos) << *said;
  EXPECT_NE(said->find("to K"), std::string::npos) << *said;
  back();
  untilGone("战绩总览");
}

TEST_F(PrivyFigures, APracticeRoomCountsTheHandsPlayed) {
  createRoom({.createnick = "柚子同学", .playtype = 1, .playgames = 4, .costmode = 1});
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the deal");
  wait(1);
  EXPECT_TRUE(shows("局数：1/4")) << "the first hand of four";
  player->playHand();
  until("继 续");
  wait(1);
  EXPECT_TRUE(shows("局数：1/4")) << "one hand played";
  tap("继 续");
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the next deal");
  wait(1);
  EXPECT_TRUE(shows("局数：2/4"));
}

// A practice room counts nothing: its result, its records and the account say that a hand moved no points.
TEST_F(PrivyFigures, APracticeHandMovesNoPoints) {
  const std::int64_t score = account.player().score;
  createRoom({.createnick = "柚子同学", .playtype = 1, .playgames = 4, .costmode = 1});
  player->playHand();
  until("继 续");
  wait(1);
  gallery("figures_practice_result");
  EXPECT_EQ(hand().getGameResult().items.at(slotOf(ViewSeat::Self)).scoreChange, 0);
  EXPECT_TRUE(shows("积分0"));
  EXPECT_EQ(account.player().score, score);
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().score, score);
}

// At a private table the banker's badge stands on the seat once the bank is known, and a clearing of the turn takes
// the count of trumps away with the rest.
TEST_F(PrivyFigures, TheBankersBadgeComesAtOnceAndTheTrumpCountGoesWithTheTurn) {
  gameServer.options.seed = 31;
  createRoom();
  player->playUntil([] { return isSeat(hand().getBankerCurr()); }, "a banker");
  step();
  const ViewSeat banker = models().getTableModel()->getTopoSeat(hand().getBankerCurr());
  EXPECT_TRUE(top<PrivyGameLayer>()->roleAt(banker)->getBanker()->isVisible()) << "the badge at once";

  player->playUntil([this] { return shows("主牌有"); }, "the player's burial");
  dispatchEvent(NTF_CLEAR_OPTION);
  step();
  EXPECT_FALSE(shows("主牌有"));
}

/// An amount as a seat writes it, in full or short in 万 and 亿.
double amountIn(std::string text) {
  double unit = 1;
  for (const auto& [suffix, worth] : {std::pair{"万", 1e4}, {"亿", 1e8}})
    if (text.ends_with(suffix)) {
      text.resize(text.size() - std::string_view(suffix).size());
      unit = worth;
    }
  return std::stod(text) * unit;
}

using RoomFigures = OnlineJourney;

// The computer players of a room hold the beans that it takes of everybody who sits down there.
TEST_F(RoomFigures, EverySeatAtTheHighRoomHoldsWhatTheRoomTakes) {
  account.setBeans(300'000);
  launchLoggedIn();
  tapWhenThere(CLASSIC.entry);
  tapWhenThere("高级场");
  until("准 备");
  wait(1);
  const int least = models().getRoomModel()->getCurrentRoomInfo().money_min;
  ASSERT_GE(least, 100'000);
  std::vector<double> seats;
  for (const support::Sight& sight : list()) {
    const auto* amount = dynamic_cast<const MoneyCom*>(sight.node);
    const engine::Node* bar = amount ? amount->parent() : nullptr;
    while (bar && !dynamic_cast<const MoneyBar*>(bar)) bar = bar->parent();
    if (bar) seats.push_back(amountIn(amount->text()));
  }
  EXPECT_EQ(seats.size(), 3u) << "the three others; the player's own beans are in the bar below";
  for (const double beans : seats) EXPECT_GE(beans, least);
}

class NoviceChestFigures : public OnlineJourney {};

TEST_F(NoviceChestFigures, TheChestsBeansShowInThePurseAtOnce) {
  account.change([](support::Person& person) { person.noviceHands = 2; });  // the chest opens after the third
  launchLoggedIn();
  models().getLocalStorageModel()->setRecordPlayType(PLAYTYPE::Classic);
  tapWhenThere("button/btn_hall_quick_enter.png");
  until("开始游戏");
  player.emplace(*this);
  tap("开始游戏");
  until([] { return hand().getProcess() == PROCESS::Main; }, "the deal");
  player->playHand();
  until("chest/icon_green_hand_box_close.png");
  wait(1);
  const std::int64_t before = account.player().beans;
  tap("chest/icon_green_hand_box_close.png");
  until([&] { return account.player().beans > before; }, "the chest's beans in the account");
  wait(1);
  gallery("figures_novice_chest");
  EXPECT_EQ(shownBeans(), account.player().beans);
  const std::string purse = config::getCalculateMoney(account.player().beans);
  back();
  wait(1);
  EXPECT_TRUE(shows(purse)) << "the table's purse";
}

class MembershipFigures : public OnlineJourney {};

TEST_F(MembershipFigures, TheFirstCardBringsTheGiftItsDialogPromises) {
  account.change([](support::Person& person) { person.coins = 5000; });
  launchLoggedIn();
  wait(1);
  tapWhenThere("home/icon_shop_car.png");
  tapWhenThere("会 员");
  tapWhenThere("1000");
  until("首充会员礼包");
  wait(1);
  EXPECT_TRUE(shows("游戏豆x10000"));
  EXPECT_TRUE(shows("喇叭x1"));
  const support::Person before = account.player();
  tap("common/btn_blue_m_new.png");
  until([] { return models().getVIPModel()->getMyVIPValid(); }, "the membership");
  until("x10000");
  const support::Person after = account.player();
  EXPECT_EQ(after.beans, before.beans + 10000);
  const auto horns = [](const support::Person& person) {
    const auto held = std::ranges::find(person.bag, 1010, &support::HeldProp::id);
    return held == person.bag.end() ? 0 : held->num;
  };
  EXPECT_EQ(horns(after), horns(before) + 1);
  EXPECT_EQ(shownBeans(), after.beans) << "the purse shows the gift";
}

class TournamentEndFigures : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  /// Signs up, plays the match's two hands and waits for the final ranking.
  void playTheMatch(int rank) {
    gameServer.options.thinkingSeconds = 0.2f;
    gameServer.matchPlan = {.hands = {1, 1}, .rank = rank};
    gameServer.matchPlan.signUpSeconds = 0.3f;
    launchLoggedIn({.size = GetParam()});
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_match_big.png");
    tapWhenThere("万豆争夺赛");
    tapWhenThere("报    名");
    until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table");
    player.emplace(*this);
    for (int played = 0; top<RankingMatchDialog>() == nullptr; played = gameServer.handsFinished()) {
      until(
          [&] {
            return top<RankingMatchDialog>() || (gameServer.hand().turn != TOKEN_TYPE::None && hand().isPlaying() &&
                                                 gameServer.handsFinished() == played);
          },
          "a deal or the end");
      if (top<RankingMatchDialog>()) break;
      player->playHand();
      until([&] { return gameServer.handsFinished() > played; }, "the hand's result");
    }
    wait(1.5);
  }
};

TEST_P(TournamentEndFigures, TheMailReminderShowsOnlyForAPrizeThatTheMailBringsAndTheMailComes) {
  const int before = account.player().hold(PropId::ExchangeCoupon).num;
  playTheMatch(1);  // 10,000 beans and 20 coupons
  gallery("figures_tournament_first");
  EXPECT_EQ(account.player().hold(PropId::ExchangeCoupon).num, before) << "the coupons come by the mail alone";
  const auto reminder = find("提醒：请您在邮件中领取奖励");
  ASSERT_TRUE(reminder) << "the coupons wait in the mail";
  for (const support::Sight& sight : list()) {
    if (sight.node != reminder->node && (sight.isText || sight.name.ends_with("_new.png") || sight.name == "28000")) {
      EXPECT_FALSE(reminder->box.intersects(sight.box)) << "the reminder is written over " << sight.name;
    }
  }
  // The way back hides the table's corner menu whole and leaves the clock beside it clear: what the table shows that
  // is no bigger than the button, but for the grounds behind things, lies wholly under it or apart from it.
  const auto back = find("bg/bg_newguide_return.png");
  ASSERT_TRUE(back);
  const auto inDialog = [dialog = top<RankingMatchDialog>()](const engine::Node* node) {
    for (; node; node = node->parent())
      if (node == dialog) return true;
    return false;
  };
  for (const support::Sight& sight : list()) {
    const engine::Rect both = back->box.overlap(sight.box);
    if (inDialog(sight.node) || sight.name.starts_with("bg/") || both.width < 2 || both.height < 2 ||
        sight.box.width * sight.box.height > back->box.width * back->box.height)
      continue;
    EXPECT_EQ(both, sight.box) << "the way back lies over part of " << sight.name;
  }
  EXPECT_EQ(account.player().beans, PLAYER.beans - 2000 + 10000) << "the beans at once";

  const int coupons = models().getPropsModel()->getPropNum(PropId::ExchangeCoupon);
  launchLoggedIn({.size = GetParam()});
  wait(2);
  tapWhenThere("button/btn_more_function.png");
  tapWhenThere("button/btn_mail.png");
  tapWhenThere("比赛奖励");
  tapWhenThere("领取奖励");
  until([&] { return models().getPropsModel()->getPropNum(PropId::ExchangeCoupon) == coupons + 20; },
        "the coupons in the bag");
  EXPECT_EQ(account.player().beans, PLAYER.beans - 2000 + 10000) << "the beans are not paid twice";
}

TEST_P(TournamentEndFigures, APrizeOfBeansAloneNamesNoMail) {
  playTheMatch(2);  // 5,000 beans
  EXPECT_FALSE(shows("提醒：请您在邮件中领取奖励"));
  EXPECT_EQ(shownBeans(), PLAYER.beans - 2000 + 5000);

  // The match's hands are in the replay list under the match's name, and without beans.
  launchLoggedIn({.size = GetParam()});
  wait(2);
  tapWhenThere("button/btn_more_function.png");
  tapWhenThere("button/btn_video.png");
  until([this] { return top<VideoLayer>() != nullptr; }, "the list of replays");
  wait(1.5);
  gallery("figures_tournament_replays");
  const std::vector<VideoCell*> rows = all<VideoCell>();
  ASSERT_FALSE(rows.empty());
  VideoCell* newest = *std::ranges::max_element(rows, {}, [](VideoCell* cell) { return cell->worldBox().origin().y; });
  const ZZPLAYBACKCONFIG entry = newest->getData();
  EXPECT_EQ(entry.roominfo.roomname, "万豆争夺赛");
  EXPECT_EQ(entry.users.at(PLAYER.id).moneychg, 0);
  int named = 0, unchanged = 0;
  for (const support::Sight& sight : list()) {
    if (!newest->worldBox().contains(sight.box.center())) continue;
    named += sight.name == "万豆争夺赛";
    unchanged += sight.name == "+0";
  }
  EXPECT_EQ(named, 1) << "the row names the match";
  EXPECT_GE(unchanged, 1) << "no beans moved";
}

INSTANTIATE_TEST_SUITE_P(Screens, TournamentEndFigures, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

class ReplayListFigures : public OnlineJourney {
 protected:
  /// Back on the home, opens the list of replays.
  void openTheReplays() {
    launchLoggedIn();
    wait(2);
    tapWhenThere("button/btn_more_function.png");
    tapWhenThere("button/btn_video.png");
    until([this] { return top<VideoLayer>() != nullptr; }, "the list of replays");
    wait(1.5);
  }
  /// The list's row of the newest replay, which stands lowest.
  VideoCell* newestRow() const {
    const std::vector<VideoCell*> rows = all<VideoCell>();
    return *std::ranges::max_element(rows, {}, [](VideoCell* cell) { return cell->worldBox().origin().y; });
  }
};

TEST_F(ReplayListFigures, ARowShowsEachSidesOwnLevel) {
  gameServer.options.seed = REPLAY_SEED;  // the first hand lifts one side, so that the second is played at two levels
  sitDown(CLASSIC);
  tap("准 备");
  player->playHand();
  tapWhenThere("继 续");
  player->playHand();
  until("继 续");
  const std::array<CARD_FACE, 2> faces = gameServer.hand().faces;
  ASSERT_NE(faces[0], faces[1]) << "the hand this journey is about";
  const std::string own = Num::getStringByFaceBig(faces[SEAT % 2]),
                    other = Num::getStringByFaceBig(faces[1 - SEAT % 2]);
  openTheReplays();
  gallery("figures_replay_levels");
  const engine::Rect box = newestRow()->worldBox();
  // The two levels stand between the own side's names and the others', the own side's first.
  std::vector<std::pair<float, std::string>> levels;
  for (const support::Sight& sight : list()) {
    const float x = (sight.box.center().x - box.x) / box.width * VideoCell::SIZE.width;
    if (sight.isText && box.contains(sight.box.center()) && x > 290 && x < 410 && sight.name != "对")
      levels.emplace_back(x, sight.name);
  }
  std::ranges::sort(levels);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(std::pair(levels[0].second, levels[1].second), std::pair(own, other));
}

// The live result ends on the levels that the hand left; its replay's result shows those that it was played at, as
// the replay's row does.
TEST_F(ReplayListFigures, TheReplaysResultShowsTheLevelsThatTheHandWasPlayedAt) {
  gameServer.options.seed = REPLAY_SEED;
  sitDown(CLASSIC);
  tap("准 备");
  player->playHand();
  until("继 续");
  const std::array<CARD_FACE, 2> faces = gameServer.hand().faces;
  const std::pair<std::string, std::string> played{Num::getStringByFaceBig(faces[SEAT % 2]),
                                                   Num::getStringByFaceBig(faces[1 - SEAT % 2])};
  wait(6);  // the levels count up
  const auto levels = [this] {
    const ResultTeams* teams = top<ResultTeams>();
    return teams ? std::pair(teams->faceShown(TEAM_A), teams->faceShown(TEAM_B))
                 : std::pair<std::string, std::string>();
  };
  const auto live = levels();
  ASSERT_NE(live.first, "") << "the live result";
  ASSERT_NE(live, played) << "the hand this journey is about moves a level";
  openTheReplays();
  tap(newestRow());
  until("再看一遍", 600);
  wait(1);
  gallery("figures_replay_result");
  EXPECT_EQ(levels(), played);
}

}  // namespace
