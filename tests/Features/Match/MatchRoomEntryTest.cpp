// The hall's ways into the tournament rooms: the more-plays card and the link.
#include <gmock/gmock.h>

#include "Features/Match/Room/MatchRoomLevelLayer.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

using TournamentWayIn = support::OnlineTest;

// Follows the player's own way: the card opens the choice of plays, and the tournament picture
// there leads to the rooms. The log starts after the launch, so the login's reports are not in it.
TEST_F(TournamentWayIn, TheMorePlaysCardOpensTheTournamentRooms) {
  launchLoggedIn();
  support::EventLog log;
  log.watchData(EVT_REPORT_ACTION);
  tap("home/btn_more_plays.png");
  until("home/btn_room_match_big.png");
  EXPECT_FALSE(shows("icon/icon_match_lock.png"));
  gallery("more_plays_tournament");
  tap("home/btn_room_match_big.png");
  until([] { return models().getSceneType() == SCENE_TYPE::Room && models().getRoomType() == ROOMTYPE::Match; },
        "the tournament rooms");
  // One request is enough for the way in, and the rooms it brought are in the model, with match
  // 4001 at the front.
  EXPECT_EQ(webServer.calls("/competition/cfg").size(), 1);
  EXPECT_THAT(log.take(), Contains("EVT_REPORT_ACTION 2106"));
  EXPECT_TRUE(models().getRemoteModel()->getInMatchRoom());
  EXPECT_EQ(models().getMatchModel()->getMatchRoomInfo().front().matchinfo.matchid, 4001);
}

// The link skips the more-plays card, so it has to fetch the rooms by itself; landing in the scene
// without that request would fail here.
TEST_F(TournamentWayIn, TheLinkToTheTournamentsFetchesTheirRooms) {
  launchLoggedIn();
  dispatchEvent(EVT_INNER_LINK, ZZINNERLINK{.type = INNER_TYPE::ToMatch});
  until([] { return models().getRoomType() == ROOMTYPE::Match; }, "the tournament rooms");
  EXPECT_EQ(webServer.calls("/competition/cfg").size(), 1);
}

TEST_F(TournamentWayIn, ARoomChosenInTheTournamentRoomsIsEnteredOnlyWhenLoggedIn) {
  launchLoggedIn();
  dispatchEvent(EVT_INNER_LINK, ZZINNERLINK{.type = INNER_TYPE::ToMatch});
  // The room is chosen by event below, not by a tap, so the page must be up first.
  until([this] { return top<MatchRoomLevelLayer>() != nullptr; }, "the tournament rooms");
  support::EventLog log;
  log.watchData(EVT_COMMON_ENTER);
  log.watchData(NTF_SHOW_FEEDBACK_DIALOG);
  dispatchEvent(VIEW_ROOM_LEVEL, 4001);
  // The same choice is made twice with the network as the one difference: the first enters room
  // 4001, the second brings up the feedback dialog and no entry.
  models().getRemoteModel()->setOnline(false);
  dispatchEvent(VIEW_ROOM_LEVEL, 4001);
  EXPECT_THAT(log.take(), ElementsAre("EVT_COMMON_ENTER 4001", "NTF_SHOW_FEEDBACK_DIALOG 0"));
}

}  // namespace
