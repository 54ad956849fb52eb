// What goes wrong at an online table: a cut connection in every step of a hand, time running out, refusals,
// kicks, a login elsewhere and leaving in mid-hand.
#include "Core/AppView.h"
#include "Core/Mediator.h"
#include "Core/Registry.h"
#include "Journeys/OnlineJourney.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/MessageIds.h"
#include "Support/Servers/Web/Replies.h"
#include "Table/Layers/GameCommonLayer.h"
#include "Table/Layers/TableLayer.h"
#include "Table/Widgets/Panels/GameFacePanel.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using support::HandState;

struct Cut {
  const char* step;
  Room room;
  std::function<bool(const HandState&)> reached;
};

class CutTest : public OnlineJourney, public testing::WithParamInterface<Cut> {};

TEST_P(CutTest, TheHandComesBackWholeAndIsFinished) {
  sitDown(GetParam().room);
  tap("准 备");
  player->playUntil([&] { return GetParam().reached(gameServer.hand()); }, GetParam().step);
  gameServer.cut();
  until([&] { return gameServer.line().connections() >= 2 && !gameServer.requests(MsgId::REQRejoinGame).empty(); },
        "the rejoin");
  int checked = 0;
  player->before = [&](std::string_view deed) {
    if (deed != "lead" && deed != "follow") return;
    ++checked;
    EXPECT_EQ(clientCards(), serverCards()) << "trick " << gameServer.hand().tricksPlayed;
    EXPECT_EQ(clientPoints(), serverPoints()) << "trick " << gameServer.hand().tricksPlayed;
  };
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
  EXPECT_GT(checked, 0);
  until("继 续");
}

using TroubleTest = OnlineJourney;

TEST_F(TroubleTest, ACutDuringTheResultLeavesTheNextHandToBePlayed) {
  sitDown(CLASSIC);
  tap("准 备");
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
  gameServer.cut();
  until([&] { return gameServer.line().connections() >= 2 && gameServer.isLoggedIn(); }, "the new login");
  until("继 续");
  tap("继 续");
  player->playUntil([&] { return gameServer.handsFinished() == 2; }, "the next hand's end");
}

TEST_F(TroubleTest, AQuickEntryAnsweredInMidHandSeeksNoTableAndTheHandPlaysOn) {
  playToTheFirstLead();
  const std::size_t sought = gameServer.requests(MsgId::REQMatchTable).size();
  // The answer to a quick entry asked for before the player found this table comes now.
  dispatchEvent(EVT_QUICK_ENTER);
  wait(1);
  EXPECT_EQ(gameServer.requests(MsgId::REQMatchTable).size(), sought);
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
  until("继 续");
}

TEST_F(TroubleTest, TwoFailedRejoinsGiveTheTimeOutDialog) {
  playToTheFirstLead();
  gameServer.refuse(MsgId::REQRejoinGame, 1, 2);
  gameServer.cut();
  until("你目前的网络状况令人堪忧，请重新登录试试吧");
  EXPECT_EQ(gameServer.requests(MsgId::REQRejoinGame).size(), 2u);
  gallery("online-timeout");
}

// A table looked for from a table, as after a hand at the novice table, waits for the game server; when its
// connection is given up, the dialog that says so takes the place of the wait.
TEST_F(TroubleTest, TheTimeOutDialogAtATableEndsTheWaitForATable) {
  sitDown(CLASSIC);
  showWaiting();
  dispatchEvent(NTF_CONNECT_TIMEOUT);
  until("你目前的网络状况令人堪忧，请重新登录试试吧");
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
}

TEST_F(TroubleTest, ATurnThatRunsOutEndsInTrusteeshipAndCancellingItGivesTheButtonsBack) {
  sitDown(CLASSIC);
  tap("准 备");
  const auto myTurn = [&] {
    return gameServer.awaitsPlayer(TOKEN_TYPE::Lead) || gameServer.awaitsPlayer(TOKEN_TYPE::Follow);
  };
  player->playUntil(myTurn, "the player's turn");
  const int tricks = gameServer.hand().tricksPlayed;
  until([&] { return gameServer.isInTrusteeship(); }, "the trusteeship");
  until("取消托管");
  EXPECT_TRUE(hand().getTrusteeShip(SEAT));
  // The server takes the turn that ran out, and the ones after it.
  until([&] { return gameServer.hand().tricksPlayed > tricks + 1; }, "tricks played for the player");
  tap("取消托管");
  until([&] { return !gameServer.isInTrusteeship(); }, "the end of the trusteeship");
  until(myTurn, "the player's next turn");
  until("出牌");
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
}

TEST_F(TroubleTest, ATrusteeshipEndsWithItsHandOnBothSides) {
  sitDown(CLASSIC);
  tap("准 备");
  player->playUntil(
      [&] { return gameServer.awaitsPlayer(TOKEN_TYPE::Lead) || gameServer.awaitsPlayer(TOKEN_TYPE::Follow); },
      "the player's turn");
  until([&] { return gameServer.isInTrusteeship(); }, "the trusteeship");
  // The server plays the rest of the hand for the player; the client forgets the trusteeship at the result.
  until([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
  until("继 续");
  EXPECT_FALSE(hand().getTrusteeShip(SEAT));
  EXPECT_FALSE(gameServer.isInTrusteeship()) << "the server would go on playing for a player who is offered the turns";
  tap("继 续");
  player->playUntil([&] { return gameServer.handsFinished() == 2; }, "the next hand's end");
}

TEST_F(TroubleTest, GoingOnlineFromTheOfflineTableWithoutAGameServerEndsInTheTimeOutDialog) {
  launchLoggedIn();
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_single_big.png");
  tapWhenThere("button/btn_classic_start.png");
  until("开始游戏");
  gameServer.misbehave(support::GameFault::Refuse);
  tapWhenThere("button/btn_go_online_game.png");
  until("你目前的网络状况令人堪忧，请重新登录试试吧");
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  tap("重新登录");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
}

// Without the game server the player plays on offline; a login from the offline table leads home straight from
// there, and the hand under way ends with its table rather than play on in the game model that the next table shares.
TEST_F(TroubleTest, AHandUnderWayAtTheOfflineTableEndsWhenALoginLeadsHome) {
  launchLoggedIn();
  gameServer.misbehave(support::GameFault::Refuse);
  const auto goOnlineFromTheTable = [this] {
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_single_big.png");
    tapWhenThere("button/btn_classic_start.png");
    until("开始游戏");
    wait(0.5);
  };
  goOnlineFromTheTable();
  tapWhenThere("button/btn_go_online_game.png");
  tapWhenThere("重新登录");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  ASSERT_FALSE(models().getRemoteModel()->isOnline());

  goOnlineFromTheTable();
  player.emplace(*this);
  tap("开始游戏");
  const GameModel& game = *models().getGameModel();
  player->playUntil([&] { return game.getPlayRound() >= 1; }, "the second trick");
  tapWhenThere("button/btn_go_online_game.png");
  tapWhenThere("登 录");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  const int trick = game.getPlayRound();
  wait(60);
  EXPECT_EQ(game.getPlayRound(), trick) << "the hand went on at the home";
  EXPECT_EQ(engine::events().listenerCount(EVT_PLAY.name), 0u);
}

struct LostAnswer {
  const char* name;
  /// What the game server does wrong, before the player sits down.
  std::function<void(support::GameStandIn&)> strike;
  /// Whether the player asks to leave after a refused join.
  bool leavesAfterARefusedJoin = false;

  friend void PrintTo(const LostAnswer& lost, std::ostream* out) { *out << lost.name; }
};

class LostAnswerTest : public OnlineJourney, public testing::WithParamInterface<LostAnswer> {};

// An answer that cannot be read, or that does not come while the connection lives, ends the wait for it with the
// common message of a bad network, and the player can go on.
TEST_P(LostAnswerTest, EndsTheWaitWithTheMessageOfABadNetwork) {
  launchLoggedIn();
  GetParam().strike(gameServer);
  if (GetParam().leavesAfterARefusedJoin) gameServer.refuse(MsgId::REQJoinGame, 4);
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  if (GetParam().leavesAfterARefusedJoin) {
    until("挤破小脑瓜还是加入游戏失败啦");
    back();
  }
  until("哎呀，网络实在太差啦，多试几次吧！", 20);
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  gallery(std::string("lost-answer-") + GetParam().name);
  tap("确 定");
  untilGone("哎呀，网络实在太差啦，多试几次吧！");
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LostAnswerTest,
    testing::Values(LostAnswer{"GarbledTable", [](auto& server) { server.garble(MsgId::ACKMatchTable); }},
                    LostAnswer{"UnansweredTable", [](auto& server) { server.ignore(MsgId::REQMatchTable); }},
                    LostAnswer{"GarbledLeave", [](auto& server) { server.garble(MsgId::ACKLeaveGame); }, true},
                    LostAnswer{"UnansweredLeave", [](auto& server) { server.ignore(MsgId::REQLeaveGame); }, true}),
    [](const auto& info) { return info.param.name; });

// The private hall hears no notice of a lost connection: a join there that the game server cannot take ends its wait
// all the same.
TEST_F(TroubleTest, AJoinAtThePrivateHallThatTheGameServerCannotTakeEndsItsWait) {
  const support::PrivyRoom room = account.privyRooms.open({.playType = 1, .baseScore = 100, .entryBeans = 2000});
  launchLoggedIn();
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_privy_big.png");
  tapWhenThere("button/btn_privy_joinroom.png");
  until("加入房间");
  wait(1);
  gameServer.misbehave(support::GameFault::Refuse);
  for (const char digit : std::to_string(room.number)) tap(std::string(1, digit));
  tapWhenThere("加 入");
  until([] { return WaitingLayer::sharedInstance()->isShowing(); }, "the wait for the table");
  until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "the end of the wait", 20);
  until("哎呀，网络实在太差啦，多试几次吧！");
}

// A table found in a room that no hand flow serves, as a damaged record of the game server may name, says so and
// lets the player go, rather than leaving him at a table where nothing ever happens.
TEST_F(TroubleTest, ATableOfARoomThatNoHandFlowServesSaysSoAndLetsThePlayerGo) {
  launchLoggedIn();
  tapWhenThere(CLASSIC.entry);
  until(CLASSIC.level);
  models().getRoomModel()->setCurrentRoomId(0);
  dispatchEvent(EVT_ENTER_GAME_ONLINE);
  until("告吧。[加入游戏:499]");
  EXPECT_NE(models().getSceneType(), SCENE_TYPE::Game);
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  EXPECT_EQ(models().getOnlineModel()->getOnlineGame(), nullptr);
  tap("确 定");
  wait(1);
  EXPECT_NE(models().getSceneType(), SCENE_TYPE::Game);
  EXPECT_TRUE(gameServer.requests(MsgId::REQJoinGame).empty());
}

TEST_F(TroubleTest, ARefusedJoinHasItsDialog) {
  gameServer.refuse(MsgId::REQJoinGame, 4);
  launchLoggedIn();
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("挤破小脑瓜还是加入游戏失败啦");
  EXPECT_TRUE(gameServer.requests(MsgId::REQReady).empty());
  gallery("online-join-refused");
}

TEST_F(TroubleTest, AKickSendsThePlayerBackToTheRoomsWithItsDialog) {
  playToTheFirstLead();
  gameServer.kickPlayer(8);
  until("会员" + support::BOTS[0].nick + "不想和您同桌游戏，将您请出了");
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Room);
  EXPECT_FALSE(models().getOnlineModel()->getGameConnected());
  gallery("online-kicked");
}

TEST_F(TroubleTest, ALoginElsewhereHasItsDialog) {
  playToTheFirstLead();
  gameServer.logInElsewhere();
  until("报告：你的账号刚刚在别的设备");
  gallery("online-login-elsewhere");
}

TEST_F(TroubleTest, LeavingInMidHandIsAnEscapeThatLeadsBackToTheRooms) {
  playToTheFirstLead();
  tap("common/btn_cross.png");
  wait(1);
  gallery("online-menu");
  tap("common/btn_common_back_new.png");
  until("逃 跑");
  gallery("online-escape");
  tap("逃 跑");
  until("确认逃跑");
  const std::int64_t beans = account.player().beans, score = account.player().score;
  tap("确认逃跑");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the rooms");
  EXPECT_FALSE(gameServer.isSeated());
  // The warning's thirty times the base is what it costs, in beans and in points, and the rooms show what is left.
  EXPECT_EQ(account.player().beans, beans - 30 * support::roomWithId(CLASSIC.id)["base_point"].asInt64());
  EXPECT_EQ(account.player().score, score - 30);
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, account.player().beans);
  until(std::to_string(account.player().beans));
}

TEST_F(TroubleTest, ATableLeftInMidHandIsFreedWithItsCompanionsAndTheRoomsHearAsBefore) {
  const std::size_t inTheRooms = sitDownCountingTheRooms();
  player.emplace(*this);
  tap("准 备");
  player->playUntil([&] { return gameServer.hand().turn == TOKEN_TYPE::Lead; }, "the first lead");
  std::vector<std::pair<std::string, WeakRef<Mediator>>> table{
      {"OnlineGameMediator", AppView::getInstance()->getMediator("OnlineGameMediator")}};
  for (std::string_view name : registry().companions(CompanionPlace::atTable(ROOMTYPE::Online))) {
    table.emplace_back(name, AppView::getInstance()->getMediator(name));
  }
  ASSERT_GE(table.size(), 5u);
  for (const auto& [name, mediator] : table) ASSERT_TRUE(mediator) << name;

  tap("common/btn_cross.png");
  tapWhenThere("common/btn_common_back_new.png");
  tapWhenThere("逃 跑");
  tapWhenThere("确认逃跑");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the rooms");
  player.reset();
  until(CLASSIC.level);
  wait(1);
  for (const auto& [name, mediator] : table) EXPECT_TRUE(mediator.isFreed()) << name;
  EXPECT_EQ(engine::events().listenerCount(), inTheRooms);
}

TEST_F(TroubleTest, ChangingTableLeavesThisOneAndFindsAnother) {
  sitDown(CLASSIC);
  const std::size_t matches = gameServer.requests(MsgId::REQMatchTable).size();
  // The button counts down before it lets the player go.
  wait(3);
  tap("换 桌");
  until([&] { return gameServer.requests(MsgId::REQMatchTable).size() > matches; }, "the new match");
  EXPECT_EQ(gameServer.requests(MsgId::REQLeaveGame).size(), 1u);
  until("准 备");
  tap("准 备");
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "a hand at the new table");
}

// A change of table asked for while the server still plays a hand there, as when the client heard the hand's end
// before the server began the next, is refused as a leave in mid-hand: the escape is offered, and declined, the table
// shows the hand that goes on.
TEST_F(TroubleTest, AChangeOfTableThatTheServerRefusesInMidHandLeavesTheHandOnShow) {
  playToTheFirstLead();
  std::vector<std::string> seated;
  for (const support::Person& bot : support::BOTS)
    if (shows(bot.nick)) seated.push_back(bot.nick);
  ASSERT_FALSE(seated.empty());
  const std::string levels = top<TableLayer>()->getFacePanel()->row(CAMP::Own).faceShown();
  ASSERT_NE(levels, "-");
  dispatchEvent(VIEW_OPTION, OPTION_TYPE::ChangeTable);
  until("逃 跑");
  back();
  wait(1);
  EXPECT_EQ(gameServer.requests(MsgId::REQLeaveGame).size(), 1u);
  for (const std::string& nick : seated) EXPECT_TRUE(shows(nick)) << "the seats are those of the hand: " << nick;
  EXPECT_EQ(top<TableLayer>()->getFacePanel()->row(CAMP::Own).faceShown(), levels) << "and so is the board";
  EXPECT_FALSE(models().getOnlineModel()->getChangeTable()) << "a later leave leaves";
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
}

TEST_F(TroubleTest, TheOtherPlayersCardOpensFromTheSeat) {
  playToTheFirstLead();
  tap("button/btn_more_btn.png");
  wait(1);
  gallery("online-more-menu");
  // The unfolded row leaves the partner's and the right seat's panels in sight, and lies whole on the screen.
  const auto row = find("bg/bg_57565e.png");
  ASSERT_TRUE(row);
  EXPECT_THAT(layoutFaults(row->node), testing::IsEmpty());
  const auto under = [](const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->parent())
      if (node == root) return true;
    return false;
  };
  int covered = 0;
  for (const ViewSeat seat : {ViewSeat::Partner, ViewSeat::Right}) {
    const engine::Node* role = top<GameCommonLayer>()->roleAt(seat);
    for (const support::Sight& sight : list()) {
      if (!under(sight.node, role)) continue;
      ++covered;
      EXPECT_FALSE(row->box.intersects(sight.box)) << "the menu covers " << sight.name;
    }
  }
  EXPECT_GT(covered, 4);
  tap("button/btn_more_btn.png");
  wait(1);
  // The avatar of the seat on the left.
  tap(engine::Point{60, 457});
  until("踢  走");
  wait(1);
  gallery("online-player-card");
  // The row of props is longer than its strip, and its cut end is marked as the start of more.
  const auto cue = find("common/icon_scroll_side.png");
  ASSERT_TRUE(cue);
  EXPECT_GT(cue->box.x, find("超级表情")->box.right());
}

// The connection may drop after the bottom has been counted and before the result has come: the hand is still at
// stake, so the table comes back with it, and the result shows the beans and levels that the server settled.
TEST_F(TroubleTest, ACutBetweenTheBottomsCountAndTheResultStillBringsTheResult) {
  sitDown(CLASSIC);
  tap("准 备");
  gameServer.cutAfter(MsgId::NTFDigOut);
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "the hand's end");
  until([&] { return !gameServer.requests(MsgId::REQRejoinGame).empty(); }, "the rejoin");
  until("继 续");
  wait(2);  // the result comes in
  const support::Person settled = account.player();
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, settled.beans) << "the beans that the hand left";
  const ZZGAMERESULT result = hand().getGameResult();
  ASSERT_EQ(result.items.size(), 4u);
  EXPECT_EQ(result.items.at(0).userId, settled.id) << "the own row first";
  EXPECT_EQ(settled.score - support::PLAYER.score, result.items.at(0).scoreChange) << "the score that it moved";
  EXPECT_NE(result.bankerLost, -1) << "the levels that the hand settled";
  gallery("online-result-after-a-cut");
  tap("继 续");
  player->playUntil([&] { return gameServer.handsFinished() == 2; }, "the next hand's end");
}

// An answer that comes after its wait gave up still seats the player, and the message that it had not come goes.
TEST_F(TroubleTest, ATableFoundAfterTheWaitGaveUpSeatsThePlayerWithoutTheMessageOfABadNetwork) {
  launchLoggedIn();
  gameServer.answerLate(MsgId::REQMatchTable, 20);
  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("哎呀，网络实在太差啦，多试几次吧！", 20);
  until([&] { return gameServer.isSeated(); }, "the late table", 10);
  until("准 备");
  wait(1);
  EXPECT_FALSE(shows("哎呀，网络实在太差啦，多试几次吧！")) << "seated under a message that said it failed";
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  player.emplace(*this);
  tap("准 备");
  player->playUntil([&] { return gameServer.handsFinished() == 1; }, "a hand at that table");
}

// A game server that is slow to answer a login, but answers, is logged in to at the first attempt.
TEST_F(TroubleTest, ALoginAnsweredAfterTwelveSecondsSucceeds) {
  gameServer.answerLate(MsgId::REQUserLogin, 12, 5);
  launchLoggedIn();
  EXPECT_EQ(gameServer.line().connections(), 1) << "the first attempt was given up";
  EXPECT_TRUE(gameServer.isLoggedIn());
  EXPECT_FALSE(shows("你目前的网络状况令人堪忧，请重新登录试试吧"));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CutTest,
    testing::Values(Cut{"deal", CLASSIC, [](const HandState& hand) { return hand.turn == TOKEN_TYPE::Deal; }},
                    Cut{"declaring", CLASSIC, [](const HandState& hand) { return hand.turn == TOKEN_TYPE::Main; }},
                    Cut{"burying", CLASSIC, [](const HandState& hand) { return hand.turn == TOKEN_TYPE::Cover; }},
                    Cut{"frying", FRYING, [](const HandState& hand) { return hand.turn == TOKEN_TYPE::BottomUp; }},
                    Cut{"midTrick", CLASSIC,
                        [](const HandState& hand) {
                          return hand.turn == TOKEN_TYPE::Follow && hand.tricksPlayed == 3 &&
                                 std::ranges::count_if(hand.trick, [](const CardIds& c) { return !c.empty(); }) == 2;
                        }}),
    [](const auto& info) { return std::string(info.param.step); });

}  // namespace
