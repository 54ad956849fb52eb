// The hall's ways into the tournament rooms: the more-plays card and the link.
#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::Contains;

using TournamentWayIn = support::OnlineTest;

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
  EXPECT_EQ(webServer.calls("/competition/cfg").size(), 1);
  EXPECT_THAT(log.take(), Contains("EVT_REPORT_ACTION 2106"));
  EXPECT_TRUE(models().getRemoteModel()->getInMatchRoom());
  EXPECT_EQ(models().getMatchModel()->getMatchRoomInfo().front().matchinfo.matchid, 4001);
}

TEST_F(TournamentWayIn, TheLinkToTheTournamentsFetchesTheirRooms) {
  launchLoggedIn();
  dispatchEvent(EVT_INNER_LINK, ZZINNERLINK{.type = INNER_TYPE::ToMatch});
  until([] { return models().getRoomType() == ROOMTYPE::Match; }, "the tournament rooms");
  EXPECT_EQ(webServer.calls("/competition/cfg").size(), 1);
}

}  // namespace
