// Signing up for a tournament, the two halves of reaching its table, leaving, the record and the contact details.
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/MessageIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Checks what the game does with the web server's answers to a tournament sign-up, a record
// request and contact details, read mostly from the events it sends out. A sign-up first goes to
// the web server; if accepted, it sets the room in the models, opens a match channel and joins at
// the game server. The table is entered when both the room's half and the table's half have
// arrived, in whichever order the flags are set. The shared log starts only after both logins, and
// taking from it empties it, so each check sees just the events since the last one.
class SignUp : public support::OnlineTest {
 protected:
  void SetUp() override {
    support::OnlineTest::SetUp();
    // The match never fills, so that the game server starts no table while the sign-up is looked at.
    gameServer.matchPlan.signUps = 0;
    // The game server's login, once answered, starts the channels afresh: a sign-up must come after it.
    support::EventLog gameLogin;
    // A log of its own, watching before the launch, because the event may come while the launch is
    // still running; it also keeps the login out of the log that the tests read.
    gameLogin.watch(EVT_LOGIN_FINISH);
    launchLoggedIn();
    until([&] { return !gameLogin.take().empty(); }, "the game server's login");
    log.watch(EVT_ENTER_GAME_ONLINE, NTF_GAME_MONEY_NOT_ENOUGH, EVT_GET_ROOMINFO, EVT_EXIT_GAME_ONLINE,
              EVT_OPEN_MATCH_MILITARY_LAYER, NTF_OPEN_PERSONAL_INFO_INPUT, EVT_CLOSE_ALL_PERSONAL_REAL_INFO);
    // The text is logged behind the event's name, as in "NTF_TIP_COMMON 比赛已开始", so that a test can
    // tell one toast from another.
    log.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
    log.watchData(NTF_CHANGE_SCENE);
    log.watchData(NTF_CLOSE_WINDOW);
    // Of the details only the address is logged, which is enough to show whose they are.
    log.watchData(NTF_OPEN_PERSONAL_INFO_CONFIRM, [](const ZZPERSONALINFO& info) { return info.address; });
  }

  /// Signs up and waits until the game has handled the web server's answer, however slowly it comes.
  void join(int matchId) {
    // Counted before the event goes out, so that a second or third sign-up in the same test waits
    // for its own request and not for an earlier one.
    const std::size_t before = webServer.calls("/join/match").size();
    dispatchEvent(EVT_JOIN_MATCH, matchId);
    until([&] { return webServer.calls("/join/match").size() > before && !engine::http().busy(); }, "the sign-up");
    // The HTTP client is idle by now, but the events that follow from the answer may need some
    // more frames.
    wait(0.5);
  }

  support::EventLog log;
};

// Covers the meeting of the two halves, and that it happens once.
TEST_F(SignUp, TheTableIsJoinedOnceBothTheSignUpAndTheTableStartHaveArrived) {
  join(4001);
  EXPECT_EQ(webServer.calls("/join/match").back()["matchid"], "4001");
  MatchModel* match = models().getMatchModel();
  // The room's number comes from the web server's answer and differs from the match's number,
  // 4001.
  EXPECT_EQ(match->getRoomId(), 401);
  EXPECT_EQ(models().getRoomModel()->getCurrentRoomInfo().matchinfo.matchid, 4001);
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr);
  // The sign-up at the web server is followed by one join over the socket.
  until([&] { return gameServer.requests(MsgId::REQJoinMatch).size() == 1; }, "the join at the game server");
  EXPECT_TRUE(match->getBroadRoomInfo()) << "the room's half waits for the table's";
  // The game server may have answered the join meanwhile, and taken the player to the table.
  EXPECT_THAT(log.take(), Contains(R"(NTF_CLOSE_WINDOW MatchDetailInfoMediator)"));

  // Set by hand, because the game server's plan for this fixture starts no table by itself.
  match->setBroadGameInfo(true);
  dispatchEvent(EVT_MATCH_GAME_INFO_FINISH);
  // The second event finds both flags lowered by the first, so it must not enter the table again.
  dispatchEvent(EVT_MATCH_GAME_INFO_FINISH);
  EXPECT_THAT(log.take(), Contains("EVT_ENTER_GAME_ONLINE").Times(1));
  EXPECT_FALSE(match->getBroadRoomInfo() || match->getBroadGameInfo());

  join(4001);
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr) << "a second sign-up makes a fresh channel";
}

// Number 0 names no match: it goes to the server as it is, and the server looks up where the
// player is signed up.
TEST_F(SignUp, ALoginWhileInAMatchAsksForTheMatchThePlayerIsIn) {
  join(0);
  EXPECT_EQ(webServer.calls("/join/match").back()["matchid"], "0");
}

// Code -1 stands apart from the other refusals: it raises the purchase offer and keeps its reason
// to itself, while code 1 shows the reason as a toast.
TEST_F(SignUp, RefusalsRaiseThePurchaseOfferOrShowTheReasonAndLeaveTheTable) {
  webServer.amend("/join/match", engine::Value{{"code", -1}, {"reason", "豆子不足"}});
  // Raised beforehand so that the check below can see the refusal lower it.
  models().getRemoteModel()->setTipInEnterRoom(true);
  join(4001);
  // An exact match of the whole log, so an extra toast or a change of scene would fail it too.
  EXPECT_THAT(log.take(), ElementsAre("NTF_GAME_MONEY_NOT_ENOUGH")) << "no toast, and the hall stays";
  EXPECT_FALSE(models().getRemoteModel()->getTipInEnterRoom());
  EXPECT_EQ(models().getOnlineModel()->getMatchChannel(), nullptr);

  webServer.amend("/join/match", engine::Value{{"code", 1}, {"reason", "比赛已开始"}});
  join(4001);
  EXPECT_THAT(log.take(), ElementsAre("NTF_TIP_COMMON 比赛已开始")) << "away from the table nothing else happens";

  // At a tournament's table, with no tournament rooms loaded, the list is asked for on the way back.
  models().getMatchModel()->setMatchRoomInfo({});
  // Only the model is told of the table, without a change of scene, which is all that the refusal
  // looks at here.
  models().setSceneType(SCENE_TYPE::Game);
  join(4001);
  // The reloaded list then selects the tournament rooms once more.
  EXPECT_THAT(log.take(), IsSupersetOf({"EVT_GET_ROOMINFO", R"(NTF_CHANGE_SCENE {"room":4,"roomid":-1,"scene":2})",
                                        "NTF_TIP_COMMON 比赛已开始"}));
}

// The numbers follow the account: 2500 beans less the fee of 2000 leave 500, too few for a second
// sign-up.
TEST_F(SignUp, TheFeeIsTakenFromTheBeansAndAShortfallOrAnUnknownMatchIsRefused) {
  account.setBeans(2500);
  join(4001);
  EXPECT_EQ(account.player().beans, 500) << "the fee of 2000 beans";
  EXPECT_NE(models().getOnlineModel()->getMatchChannel(), nullptr);
  log.take();

  // The game server has seated the player at the tournament's table meanwhile, which the refusal leaves.
  join(4001);
  // Looks for this one event among others, since leaving the table adds its own to the log.
  EXPECT_THAT(log.take(), Contains("NTF_GAME_MONEY_NOT_ENOUGH"));
  EXPECT_EQ(account.player().beans, 500);
  // Match 0 means coming back, so it goes through with 500 beans where a new sign-up has just been
  // refused.
  join(0);
  EXPECT_EQ(account.player().beans, 500) << "coming back to a match costs nothing";
  log.take();

  join(4999);
  EXPECT_THAT(log.take(), Contains("NTF_TIP_COMMON 比赛不存在"));

  // The answer reports no error yet has an empty match, so the game must notice the lack of a room
  // itself.
  webServer.amend("/join/match", engine::Value{{"matchinfo", engine::ValueMap{}}});
  join(0);
  // At the tournament's table, where the game server has seated the player, the refusal also leaves the table.
  EXPECT_THAT(log.take(), Contains("NTF_TIP_COMMON 报名失败，请稍后再试")) << "a reply without its room";
  EXPECT_EQ(models().getMatchModel()->getRoomId(), 401) << "the match joined before stays";
}

TEST_F(SignUp, LeavingWithoutAMatchUnderWayLeavesTheTable) {
  // The case depends on there being no match channel; with one open, this would test something
  // else.
  ASSERT_EQ(models().getOnlineModel()->getMatchChannel(), nullptr);
  dispatchEvent(EVT_QUIT_MATCH);
  EXPECT_THAT(log.take(), Contains("EVT_EXIT_GAME_ONLINE"));
}

TEST_F(SignUp, TheRecordOpensItsLayerOrShowsTheReason) {
  dispatchEvent(EVT_GET_MATCH_MILITARY_INFO);
  // The layer's event follows the model's data, so waiting for the data comes first.
  until([] { return !models().getMatchModel()->getMatchMilitaryInfo().empty(); }, "the record");
  EXPECT_EQ(models().getMatchModel()->getMatchMilitaryInfo().front().matchname, "万豆争夺赛");
  EXPECT_THAT(log.take(), ElementsAre("EVT_OPEN_MATCH_MILITARY_LAYER"));

  webServer.amend("/match/record", engine::Value{{"code", 2}, {"reason", "战绩暂不可查"}});
  dispatchEvent(EVT_GET_MATCH_MILITARY_INFO);
  until([&] { return webServer.calls("/match/record").size() == 2; }, "the second request");
  // The request has been counted, but its answer may not have been handled yet.
  wait(0.5);
  EXPECT_THAT(log.take(), ElementsAre("NTF_TIP_COMMON 战绩暂不可查"));
}

// Goes through the events without any window, so what is asserted is which window the game would
// call for.
TEST_F(SignUp, ContactDetailsAreAskedForUntilSentAndOnlyChangesAreSent) {
  dispatchEvent(EVT_GET_PERSONAL_REAL_INFO);
  until([&] { return !webServer.calls("/get/address").empty(); }, "the stored details");
  wait(0.5);
  EXPECT_THAT(log.take(), ElementsAre("NTF_OPEN_PERSONAL_INFO_INPUT")) << "nothing stored yet";

  const ZZPERSONALINFO home{.name = "张三", .phone = "13800000000", .address = "星柚市出牌路8号"};
  dispatchEvent(EVT_CHECK_PERSONAL_REAL_INFO, home);
  until([&] { return !webServer.calls("/address/acquistion").empty(); }, "the new details");
  wait(0.5);
  EXPECT_EQ(webServer.calls("/address/acquistion").front()["address"], "星柚市出牌路8号");
  EXPECT_THAT(log.take(), ElementsAre("EVT_CLOSE_ALL_PERSONAL_REAL_INFO"));
  EXPECT_EQ(models().getUserModel()->getPersonRealInfo().phone, "13800000000");

  dispatchEvent(EVT_CHECK_PERSONAL_REAL_INFO, home);
  // No request is expected, so there is nothing to wait for but time.
  wait(0.5);
  EXPECT_EQ(webServer.calls("/address/acquistion").size(), 1) << "nothing changed";
  EXPECT_THAT(log.take(), ElementsAre("EVT_CLOSE_ALL_PERSONAL_REAL_INFO"));

  dispatchEvent(EVT_GET_PERSONAL_REAL_INFO);
  // This event asks the server again even though the details are already in the user model.
  until([&] { return webServer.calls("/get/address").size() == 2; }, "the details sent");
  wait(0.5);
  EXPECT_THAT(log.take(), ElementsAre("NTF_OPEN_PERSONAL_INFO_CONFIRM 星柚市出牌路8号"));

  webServer.amend("/address/acquistion", engine::Value{{"code", 3}});
  // The event sends even this address of six bytes: lengths are checked in the form and not on
  // this path.
  dispatchEvent(EVT_CHECK_PERSONAL_REAL_INFO, ZZPERSONALINFO{.name = "李四", .phone = "1", .address = "某地"});
  until([&] { return webServer.calls("/address/acquistion").size() == 2; }, "the refused details");
  wait(0.5);
  // The answer gave a code without a reason, and the toast has a text of its own.
  EXPECT_THAT(log.take(), ElementsAre("NTF_TIP_COMMON 提交个人信息失败!"));
  EXPECT_EQ(models().getUserModel()->getPersonRealInfo().name, "张三") << "the stored details stay";
}

}  // namespace
