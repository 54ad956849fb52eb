// Finding a table for the player in an online room.
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/MessageIds.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using TableControllerTest = support::OnlineTest;

TEST_F(TableControllerTest, ARoomTapWithoutAMatchingChannelMakesOneAndAsks) {
  launchLoggedIn();
  models().getOnlineModel()->destroyMatchTableChannel();
  models().getRoomModel()->setCurrentRoomId(support::room::Classic);
  dispatchEvent(EVT_MATCH_TABLE);
  EXPECT_TRUE(models().getOnlineModel()->getMatchTableChannel());
  until([&] { return !gameServer.requests(MsgId::REQMatchTable).empty(); }, "the match request");
}

}  // namespace
