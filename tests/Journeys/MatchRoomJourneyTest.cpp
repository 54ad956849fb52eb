// The tournament rooms by taps against the stand-ins: the rooms that the web server lists, the board's list of the
// other rooms, a horn's invitation to a match, and a login while the player is in a match.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Features/Match/Room/MatchRoomLevelLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Horn.h"
#include "Records/MessageIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/People.h"
#include "Support/Servers/Web/Replies.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::Contains;

bool inTheTournamentRooms() {
  return models().getSceneType() == SCENE_TYPE::Room && models().getRoomType() == ROOMTYPE::Match;
}

class MatchRoomJourney : public OnlineJourney {
 protected:
  void enterTheTournamentRooms() {
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_match_big.png");
    until(inTheTournamentRooms, "the tournament rooms");
    wait(2);  // the board has come down and the tiles have slid in
  }

  /// The stand-in's one match, under other ids and titles, as the web server's list of rooms.
  void listMatches(int count) {
    engine::ValueList matches;
    for (int i = 0; i < count; ++i) {
      engine::Value match = support::sharedReply("tournament");
      match.set("matchid", 4001 + i);
      match.set("title", fmt::format("第{}场万豆赛", i + 1));
      match.set("matchiconurl", fmt::format("http://{}/pictures/match/bg_small_goldcup.png", webServer.host()));
      matches.push_back(match);
    }
    webServer.amend("/competition/cfg", engine::Value{{"info", matches}});
  }
};

TEST_F(MatchRoomJourney, TheWebServersRoomsShowAsTilesAndTheBoardListsTheOtherRooms) {
  launchLoggedIn();
  listMatches(5);
  enterTheTournamentRooms();
  const auto* page = top<MatchRoomLevelLayer>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->tiles().size(), 5u);
  for (const char* title : {"第1场万豆赛", "第2场万豆赛"}) EXPECT_TRUE(shows(title)) << title;
  EXPECT_THAT(layoutFaults(page), testing::IsEmpty());

  tap("比赛场");
  until("经典场");
  wait(0.5);
  tap("经典场");
  until([] { return models().getSceneType() == SCENE_TYPE::Room && models().getRoomType() == ROOMTYPE::Online; },
        "the classic rooms");
}

// The invitation's button signs up for its match; one that the server does not know is refused with its reason.
TEST_F(MatchRoomJourney, AHornsInvitationSignsUpForItsMatch) {
  launchLoggedIn();
  support::EventLog log;
  log.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  const int invitation = static_cast<int>(ENUM_PLAYER_HORN_TYPE::MatchInvitation);
  for (const char* match : {"4999", "4001"}) {
    gameServer.broadcastHorn(support::BOTS[0], fmt::format("第{}场开始报名啦", match), invitation, match);
    tapWhenThere("home/bg_notice.png");
    until(fmt::format("第{}场开始报名啦", match));
    wait(0.5);
    const std::size_t before = webServer.calls("/join/match").size();
    tap("notice/btn_txt_match.png");
    until([&] { return webServer.calls("/join/match").size() > before; }, "the sign-up");
    EXPECT_EQ(webServer.calls("/join/match").back()["matchid"], match);
    wait(1);
    if (std::string_view(match) == "4999") {
      EXPECT_THAT(log.take(), Contains("NTF_TIP_COMMON 比赛不存在"));
      EXPECT_EQ(models().getOnlineModel()->getMatchChannel(), nullptr);
    }
  }
  until([&] { return gameServer.requests(MsgId::REQJoinMatch).size() == 1; }, "the join at the game server");
}

// A tournament whose room names a play type that no hand flow knows, as a damaged record may, says so at its table
// and lets the player go, rather than keeping him under the waiting overlay.
TEST_F(MatchRoomJourney, AMatchOfAnUnknownPlayTypeSaysSoAndLetsThePlayerGo) {
  engine::Value match = support::sharedReply("tournament");
  engine::Value room = match["roominfo"];
  room.set("playtype", 0);
  match.set("roominfo", room);
  webServer.amend("/join/match", engine::Value{{"matchinfo", match}});
  gameServer.matchPlan.signUpSeconds = 0.3f;
  launchLoggedIn();
  enterTheTournamentRooms();
  tapWhenThere("万豆争夺赛");
  tapWhenThere("报    名");
  // The dialog's text, as it is broken over two lines.
  until("告吧。[加入游戏:499]", 30);
  EXPECT_TRUE(shows("哎呀游戏出问题了，快向客服报"));
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  tap("确 定");
  until([] { return models().getSceneType() != SCENE_TYPE::Game; }, "away from the tournament table");
  EXPECT_EQ(models().getOnlineModel()->getMatchChannel(), nullptr);
}

// An invitation whose text is no match id would otherwise ask for the match that the player is in.
TEST_F(MatchRoomJourney, AnInvitationWithoutAMatchIdJoinsNothing) {
  launchLoggedIn();
  gameServer.broadcastHorn(support::BOTS[0], "快来比赛", static_cast<int>(ENUM_PLAYER_HORN_TYPE::MatchInvitation),
                           "abc");
  tapWhenThere("home/bg_notice.png");
  until("快来比赛");
  wait(0.5);
  tap("notice/btn_txt_match.png");
  until("报名失败，请稍后再试", 2);
  wait(1);
  EXPECT_TRUE(webServer.calls("/join/match").empty());
}

// The login says that the player sits at a table of his match: the game asks for the match he is in and starts
// the table, and once both have answered it enters it.
TEST_F(MatchRoomJourney, ALoginWhileInAMatchAsksForItAndComesBackToItsTable) {
  account.change([](support::Person& player) {
    player.matchRoom = 401;
    player.atMatchTable = true;
  });
  support::EventLog log;
  log.watch(EVT_ENTER_GAME_ONLINE);
  launchLoggedIn();
  until([&] { return !webServer.calls("/join/match").empty() && !webServer.calls("/start").empty(); },
        "the sign-up and the table's start");
  EXPECT_EQ(webServer.calls("/join/match").front()["matchid"], "0");
  until([&] { return !log.take().empty(); }, "the way to the table");
  EXPECT_TRUE(models().getMatchModel()->getInMatch());
  EXPECT_EQ(models().getMatchModel()->getRoomId(), 401);
}

}  // namespace
