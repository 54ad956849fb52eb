// A tournament by taps against the stand-in servers: signing up in the tournament rooms, the match filling, its
// hands played at the tournament table, the waiting panel, promotion, knock-out and the final ranking, removals and
// rejoins, and leaving with nothing of the match left behind.
#include <fmt/format.h>

#include "Features/Match/Play/MatchDialogMeDiator.h"
#include "Features/Match/Play/MatchNewRewardLayer.h"
#include "Features/Match/Play/MatchRankings.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Features/Match/Room/MatchMilitaryLayer.h"
#include "Features/Match/Table/MatchGameLayer.h"
#include "Features/Match/Table/MatchTableWidgets.h"
#include "Journeys/OnlineJourney.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Records/Events/SeatEvents.h"
#include "Support/Servers/Web/Replies.h"

namespace {

class MatchJourney : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  /// From the home to the tournament table by way of the match's details.
  void signUp() {
    gameServer.options.thinkingSeconds = 0.2f;
    gameServer.matchPlan.signUpSeconds = 0.3f;
    launchLoggedIn({.size = GetParam()});
    pressSignUp();
    until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table");
    player.emplace(*this);
  }
  /// From the home to the match's sign-up button, pressed.
  void pressSignUp() {
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_match_big.png");
    until([] { return models().getRoomType() == ROOMTYPE::Match; }, "the tournament rooms");
    tapWhenThere("万豆争夺赛");
    tapWhenThere("报    名");
  }
  /// Dealt by the server, and the hand begun here too: the server's news may still be on its way.
  void untilDealt() {
    until([this] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "a deal");
    until([] { return models().getGameModel()->isPlaying(); }, "the hand at the table");
  }
  /// Plays the next hand of the match to its result.
  void playMatchHand() {
    const int before = gameServer.handsFinished();
    untilDealt();
    player->playHand();
    until([&] { return gameServer.handsFinished() > before; }, "the hand's result");
  }
  static MatchModel& match() { return *models().getMatchModel(); }
  MatchGameLayer* table() const { return top<MatchGameLayer>(); }
  /// The ids of the other three at the player's table, and of the partner among them.
  std::vector<std::uint64_t> seatedOthers() const {
    std::vector<std::uint64_t> ids;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
      if (seat != SEAT) ids.push_back(gameServer.seatedAt(seat));
    return ids;
  }
  std::uint64_t partnerId() const { return gameServer.seatedAt((SEAT + 2) % SEAT_COUNT); }
  /// Nothing of the match is left: no channel, no match dialog, and the model out of the match.
  void expectMatchFreed() const {
    EXPECT_EQ(models().getOnlineModel()->getMatchChannel(), nullptr);
    EXPECT_FALSE(match().getInMatch());
    EXPECT_EQ(top<EscapeMatchDialog>(), nullptr);
    EXPECT_EQ(top<MatchWaitingLayer>(), nullptr);
    EXPECT_EQ(top<UsersRankLayer>(), nullptr);
  }
  std::string size() const { return fmt::format("{}x{}", GetParam().width, GetParam().height); }
};

TEST_P(MatchJourney, AMatchWon) {
  gameServer.matchPlan = {.hands = {1, 1}, .rank = 1};
  signUp();
  until([] { return match().getCurrTotalPlayers() >= 3; }, "others signing up");
  EXPECT_TRUE(shows(fmt::format("{}/{}", match().getCurrRank(), match().getCurrTotalPlayers())))
      << "the rank button counts those signed up";
  gallery("match_journey_signed_up");
  untilDealt();
  for (std::uint64_t id : seatedOthers()) EXPECT_EQ(match().getUserDataByUserID(id).score, 0) << "before a hand";
  playMatchHand();
  // Every seat's plate has the points of the hand just played, the losing side's below nothing.
  until([this] { return match().getMyMatchInfo().score == gameServer.match().score; }, "the standings after it");
  ASSERT_NE(gameServer.match().score, 0);
  for (std::uint64_t id : seatedOthers()) {
    const bool partner = id == partnerId();
    EXPECT_EQ(match().getUserDataByUserID(id).score, partner ? gameServer.match().score : -gameServer.match().score)
        << id;
  }
  until([this] { return table()->waitingLayer() != nullptr; }, "the waiting panel");
  until([this] { return top<MatchCongralateRise>() != nullptr; }, "the promotion");
  wait(1.2);
  gallery("match_journey_promotion");
  until([this] { return top<MatchCongralateRise>() == nullptr; }, "the promotion to close itself");
  EXPECT_EQ(match().getLeftTable(), 2) << "closed by its animation's end, before the other tables finished";
  gallery("match_journey_waiting_panel");
  playMatchHand();
  until([this] { return top<RankingMatchDialog>() != nullptr; }, "the top three");
  wait(1);
  gallery("match_journey_top_three");
  EXPECT_EQ(account.player().beans, support::PLAYER.beans - 2000 + 10000) << "the fee paid and the prize won";
  // The prize comes after the final rank has ended the match, and still reaches the player's bar.
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, account.player().beans);
  EXPECT_TRUE(shows("28000"));
  EXPECT_EQ(models().getOnlineModel()->getMatchChannel(), nullptr);
  EXPECT_FALSE(match().getInMatch());
  tapWhenThere("报名下场");
  until([this] { return webServer.calls("/join/match").size() == 2; }, "signing up again");
  until([this] { return top<EscapeMatchDialog>() != nullptr; }, "the waiting dialog");
  EXPECT_EQ(all<MatchGameLayer>().size(), 1u) << "one table";
  EXPECT_EQ(top<RankingMatchDialog>(), nullptr);
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr);
}

TEST_P(MatchJourney, KnockedOutWithFivePrizesTheCertificate) {
  // The match of the sign-up names five prize ranks.
  engine::ValueMap tournament = support::sharedReply("tournament").asMap();
  engine::ValueList prizes = tournament["reward"].asList();
  for (int more = 0; more < 2; ++more)
    prizes.push_back(engine::ValueList{engine::ValueMap{{"type", 1}, {"id", 800}, {"num", 1000}}});
  tournament["reward"] = prizes;
  webServer.amend("/join/match", engine::ValueMap{{"matchinfo", tournament}});
  gameServer.matchPlan = {.hands = {1}, .outAfterStage = 0, .rank = 4};
  signUp();
  playMatchHand();
  until([this] { return top<MatchNewRewardLayer>() != nullptr; }, "the certificate");
  wait(1);
  gallery("match_journey_certificate");
  expectMatchFreed();
}

TEST_P(MatchJourney, KnockedOutPastThePrizesTheFarewellLeavesTheTable) {
  gameServer.matchPlan = {.hands = {1}, .outAfterStage = 0, .rank = 4};
  signUp();
  playMatchHand();
  until([this] { return top<MatchNewRewardLayer>() != nullptr; }, "the farewell");
  wait(1);
  gallery("match_journey_farewell");
  expectMatchFreed();
  tapWhenThere("我知道了");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the tournament rooms");
  EXPECT_EQ(top<MatchGameLayer>(), nullptr);

  // The record ends with the match just played, which the list shows on top.
  tapWhenThere("match/btn_match_military.png");
  until([this] { return top<MatchMilitaryLayer>() != nullptr; }, "the record");
  wait(0.5);
  const std::vector<ZZMATCHMILITARYINFO> rows = match().getMatchMilitaryInfo();
  ASSERT_EQ(rows.size(), 3u) << "the two of before and the match played";
  EXPECT_EQ(rows[2].rank, 4);
  EXPECT_EQ(rows[2].reward, "") << "no prize past the third";
  EXPECT_GT(rows[2].date, rows[1].date);
  EXPECT_GT(rows[1].date, rows[0].date);
  EXPECT_TRUE(shows(rows[2].date));
  gallery("match_journey_record");
}

TEST_P(MatchJourney, DuringAHandTheRankingFollowsTheSyncsAndLeavingIsRefused) {
  gameServer.matchPlan = {.hands = {2, 1}, .rank = 3};
  signUp();
  untilDealt();
  // The game takes the deal in after the game server has dealt, later still on a busy machine.
  until([this] { return table()->notice()->isVisible(); }, "the notice bar as the hand starts");
  wait(1);
  gallery("match_journey_table");
  tapWhenThere("排行");
  until([this] { return top<UsersRankLayer>() != nullptr; }, "the standings");
  wait(0.5);
  gallery("match_journey_standings");
  EXPECT_TRUE(shows("柚子同学"));
  tapWhenThere("match/btn_echelon_gray.png");
  until([this] { return top<UsersRankLayer>()->tab() == UsersRankLayer::Prizes; }, "the prizes tab");
  gallery("match_journey_standings_prizes");
  tap(engine::Point{10, 10});
  until([this] { return top<UsersRankLayer>() == nullptr; }, "the standings to close");
  // Open when the player's turn comes, they make way for its buttons.
  tapWhenThere("排行");
  until([this] { return top<UsersRankLayer>() != nullptr; }, "the standings again");
  until(
      [this] {
        return gameServer.awaitsPlayer(TOKEN_TYPE::Cover) || gameServer.awaitsPlayer(TOKEN_TYPE::Lead) ||
               gameServer.awaitsPlayer(TOKEN_TYPE::Follow);
      },
      "the player's turn");
  wait(1);
  EXPECT_EQ(top<UsersRankLayer>(), nullptr) << "the standings make way";
  EXPECT_TRUE(shows("排行")) << "the rank button back";

  // Back asks first, and thinking again keeps the player in the match.
  back();
  until("确认弃权");
  tapWhenThere("再想想");
  untilGone("确认弃权");
  wait(1);
  EXPECT_TRUE(gameServer.requests(MsgId::REQQuitMatch).empty());
  // The menu's leave asks the same; giving up asks the server, which keeps a running match.
  tap("common/btn_cross.png");
  tapWhenThere("common/btn_common_back_new.png");
  until("确认弃权");
  wait(0.5);
  gallery("match_journey_give_up");
  tap("确认弃权");
  until([this] { return !gameServer.requests(MsgId::REQQuitMatch).empty(); }, "the request to leave");
  until("继续比赛");
  gallery("match_journey_stay");
  tap("继续比赛");
  untilGone("继续比赛");
  EXPECT_TRUE(gameServer.isInMatch());
  player->playHand();
}

TEST_P(MatchJourney, KicksLeaveTheTableWithTheirNotices) {
  for (const auto& [reason, notice] : {std::pair{1, "请您认真对待比赛！"}, {4, "报名截止啦！"}}) {
    SCOPED_TRACE(reason);
    if (reason == 1) {
      signUp();
    } else {
      tapWhenThere("万豆争夺赛");
      tapWhenThere("报    名");
      until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table again");
    }
    untilDealt();
    gameServer.kickFromMatch(reason);
    until(notice);
    gallery(fmt::format("match_journey_kick_{}", reason));
    until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the tournament rooms");
    expectMatchFreed();
    tapWhenThere(reason == 1 ? "确 定" : "我知道了");
    untilGone(notice);
  }
}

TEST_P(MatchJourney, TooFewBeansOffersToGiveUpOrSignUpAgainAndAnotherPlayersFlightIsToasted) {
  signUp();
  untilDealt();
  gameServer.otherFleesMatch();
  until("由于其他玩家逃跑游戏结束，将按您当前比赛积分排名进行奖励");
  // A reason that the client does not know changes nothing.
  gameServer.kickFromMatch(7);
  wait(1);
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr);
  EXPECT_NE(table(), nullptr);
  gameServer.kickFromMatch(0);
  until("豆不够啦！");
  wait(0.5);
  gallery("match_journey_too_few_beans");
  EXPECT_TRUE(shows("报名下场"));
  tapWhenThere("放弃比赛");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the tournament rooms");
  expectMatchFreed();
}

TEST_P(MatchJourney, ACutConnectionComesBackThroughTheMatchsRejoin) {
  gameServer.matchPlan.signUps = 3;
  signUp();
  until([] { return match().getCurrTotalPlayers() == 4; }, "four signed up");
  gameServer.cut();
  until([this] { return !gameServer.requests(MsgId::REQRejoinMatch).empty(); }, "the match's rejoin");
  until([this] { return gameServer.isLoggedIn(); }, "the login again");
  EXPECT_NE(top<EscapeMatchDialog>(), nullptr) << "the waiting dialog stays";
  EXPECT_TRUE(gameServer.isInMatch());

  // Let the match fill, then cut in the middle of a hand.
  gameServer.matchPlan.signUps = -1;
  untilDealt();
  player->playUntil([this] { return gameServer.hand().tricksPlayed >= 2; }, "two tricks");
  const std::size_t rejoins = gameServer.requests(MsgId::REQRejoinMatch).size();
  gameServer.cut();
  until([&] { return gameServer.requests(MsgId::REQRejoinMatch).size() > rejoins; }, "the match's rejoin");
  until([this] { return !gameServer.requests(MsgId::REQRejoinGame).empty(); }, "the table's rejoin");
  const int before = gameServer.handsFinished();
  player->playHand();
  until([&] { return gameServer.handsFinished() > before; }, "the hand's result");
}

// The link goes right after the start named the table, with the join to it; the way back takes longer than a request
// is waited for. The start is told again, the table is joined on the new link, and the message that the join had no
// answer goes when the table comes.
TEST_P(MatchJourney, AJoinLostWithItsLinkIsAskedAgainAndItsMessageGoesWithTheTable) {
  constexpr char NO_ANSWER[] = "哎呀，网络实在太差啦，多试几次吧！";
  gameServer.matchPlan = {.hands = {1, 1}, .rank = 1};
  gameServer.options.thinkingSeconds = 0.2f;
  gameServer.matchPlan.signUpSeconds = 0.3f;
  launchLoggedIn({.size = GetParam()});
  gameServer.cutAfter(MsgId::NTFMatchStart);
  gameServer.ignore(MsgId::REQUserLogin, 1);
  pressSignUp();
  until(NO_ANSWER);
  player.emplace(*this);
  untilDealt();
  EXPECT_EQ(gameServer.requests(MsgId::REQJoinGame).size(), 1u) << "the join that reached the server";
  EXPECT_FALSE(shows(NO_ANSWER)) << "the table came";
  playMatchHand();
  EXPECT_FALSE(shows(NO_ANSWER));
}

TEST_P(MatchJourney, ARestartInAHandComesBackToTheTableThroughTheLoginAndPlaysOn) {
  gameServer.matchPlan = {.hands = {1, 1}, .rank = 1};
  signUp();
  untilDealt();
  EXPECT_EQ(account.player().matchRoom, 401);
  EXPECT_TRUE(account.player().atMatchTable);
  player->playUntil([this] { return gameServer.hand().tricksPlayed >= 2; }, "two tricks");

  launchLoggedIn({.size = GetParam()});
  until([this] { return !webServer.calls("/start").empty(); }, "the table's start");
  EXPECT_EQ(webServer.calls("/join/match").back()["matchid"], "0");
  until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table again");
  wait(1);
  EXPECT_FALSE(shows("挤破小脑瓜还是加入游戏失败啦，稍后再试一下把。")) << "seated at the match's own table";
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr);
  EXPECT_EQ(gameServer.handsFinished(), 0) << "the hand that the restart broke goes on";
  player.emplace(*this);
  const int before = gameServer.handsFinished();
  player->playHand();
  until([&] { return gameServer.handsFinished() > before; }, "the hand's result");
  playMatchHand();
  until([this] { return top<RankingMatchDialog>() != nullptr; }, "the top three");
  EXPECT_EQ(account.player().matchRoom, 0) << "out of the match at its end";
}

// A leave asked at the table as the final's start comes: the table is the match's, and the client does not leave it.
TEST_P(MatchJourney, ALeaveAskedAtTheFinalsStartLeavesNoTableAndTheFinalIsPlayed) {
  gameServer.matchPlan = {.hands = {1, 1}, .rank = 1};
  signUp();
  playMatchHand();
  until([this] { return gameServer.requests(MsgId::REQJoinGame).size() == 2; }, "the final's table joined");
  dispatchEvent(EVT_LEAVE_GAME);
  playMatchHand();
  until([this] { return top<RankingMatchDialog>() != nullptr; }, "the top three");
  EXPECT_TRUE(gameServer.requests(MsgId::REQLeaveGame).empty());
}

// A leave that reaches the server at the final's start keeps the stage's table: the next login sends the player to
// it, and the match ends as any does.
TEST_P(MatchJourney, ALeaveHeardAtTheFinalsStartStrandsNobody) {
  gameServer.matchPlan = {.hands = {1, 1}, .rank = 1};
  signUp();
  playMatchHand();
  until([this] { return gameServer.requests(MsgId::REQJoinGame).size() == 2; }, "the final's table joined");
  app->gameService->SendLeaveGame();
  until([this] { return !gameServer.requests(MsgId::REQLeaveGame).empty(); }, "the leave heard");
  EXPECT_TRUE(gameServer.isInMatch());
  launchLoggedIn({.size = GetParam()});
  until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table again");
  wait(1);
  player.emplace(*this);
  playMatchHand();
  until([this] { return top<RankingMatchDialog>() != nullptr; }, "the top three");
  EXPECT_EQ(account.player().matchRoom, 0) << "out of the match at its end";
}

TEST_P(MatchJourney, AJoinRefusedByTheGameServerIsToasted) {
  gameServer.refuse(MsgId::REQJoinMatch, 4);
  gameServer.options.thinkingSeconds = 0.2f;
  launchLoggedIn({.size = GetParam()});
  pressSignUp();
  until("加入比赛超时");
  EXPECT_FALSE(gameServer.isInMatch());
  EXPECT_EQ(account.player().beans, support::PLAYER.beans) << "no match, and no fee kept for it";
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Room) << "the player stays in the tournament rooms";
}

TEST_P(MatchJourney, LeavingInTheWaitingDialogFreesEverythingAndASecondSignUpHasOneTable) {
  gameServer.matchPlan.signUps = 2;
  signUp();
  until("已报名");
  EXPECT_EQ(account.player().beans, support::PLAYER.beans - 2000) << "the fee taken";
  wait(5.5f);  // the dialog lets the player leave after five seconds
  tapWhenThere("退 赛");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the tournament rooms");
  expectMatchFreed();
  EXPECT_FALSE(gameServer.isInMatch());
  // Leaving before the start gives the fee back, and the rooms' bar shows it.
  EXPECT_EQ(account.player().beans, support::PLAYER.beans);
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, support::PLAYER.beans);
  until(std::to_string(support::PLAYER.beans));

  tapWhenThere("万豆争夺赛");
  tapWhenThere("报    名");
  until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table again");
  until("已报名");
  EXPECT_EQ(account.player().beans, support::PLAYER.beans - 2000) << "the fee taken again";
  EXPECT_EQ(all<MatchGameLayer>().size(), 1u);
  EXPECT_EQ(all<EscapeMatchDialog>().size(), 1u);
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr);
}

TEST_P(MatchJourney, BadSyncsAndResultsLoseNothing) {
  gameServer.matchPlan = {.hands = {3, 1}};
  signUp();
  untilDealt();
  until([this] { return table()->notice()->isVisible(); }, "the notice bar as the hand starts");
  for (const int stage : {5, -1}) {
    NTFSyncMatch sync;
    sync.set_user_state(2);
    sync.set_match_token(1);
    sync.set_match_process(stage);
    gameServer.send(MsgId::NTFSyncMatch, sync);
    wait(0.5);
  }
  // Without standings, stage or scores.
  NTFSyncMatch bare;
  bare.set_user_state(2);
  bare.set_match_token(1);
  gameServer.send(MsgId::NTFSyncMatch, bare);
  // Each sync closes the match's windows: the standings open after the last has come in.
  until([] { return match().getMatchGameInfo().playInfos.empty(); }, "the syncs without standings");
  wait(0.5);
  tapWhenThere("排行");
  until([this] { return top<UsersRankLayer>() != nullptr; }, "the empty standings");
  tap(engine::Point{10, 10});
  until([this] { return top<UsersRankLayer>() == nullptr; }, "the standings to close");

  // A result of two items, the player's among them.
  NTFMatchGameResult result;
  for (int seat = 0; seat < 2; ++seat) {
    ResultItem* item = result.add_result_list();
    item->set_user_id(seat == 1 ? static_cast<std::int64_t>(support::PLAYER.id) : 7'000'101);
    item->set_score_chg(40);
    item->set_is_out(1);
  }
  result.set_rank(2);
  gameServer.send(MsgId::NTFMatchGameResult, result);
  wait(2);
  EXPECT_NE(table(), nullptr);
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr);
  EXPECT_TRUE(gameServer.isInMatch());
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchJourney, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
