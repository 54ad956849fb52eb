// Finding a table for the player in an online room.
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/MessageIds.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using TableControllerTest = support::OnlineTest;

TEST_F(TableControllerTest, ARoomTapWithoutAMatchingChannelMakesOneAndAsks) {
  launchLoggedIn();
  // The launch may have left a channel, so it is removed to make the tap create its own.
  models().getOnlineModel()->destroyMatchTableChannel();
  models().getRoomModel()->setCurrentRoomId(support::room::Classic);
  dispatchEvent(EVT_MATCH_TABLE);
  EXPECT_TRUE(models().getOnlineModel()->getMatchTableChannel());
  until([&] { return !gameServer.requests(MsgId::REQMatchTable).empty(); }, "the match request");
}

TEST_F(TableControllerTest, OneStartIsAskedForAtATimeAndItsTableIsEntered) {
  launchLoggedIn();
  models().getRoomModel()->setCurrentRoomId(support::room::Frying);
  // Comparing with this count keeps starts made during the launch out of the result.
  const std::size_t before = webServer.calls("/start").size();
  dispatchEvent(EVT_AUTO_START);
  // Sent before the first start can be answered, so it meets one still under way and must add no
  // call.
  dispatchEvent(EVT_AUTO_START);
  until([] { return models().getSceneType() == SCENE_TYPE::Game; }, "the table");
  EXPECT_EQ(webServer.calls("/start").size(), before + 1);
  EXPECT_EQ(models().getPlayType(), PLAYTYPE::BottomUp);
}

TEST_F(TableControllerTest, ARoomThatIsNoOnlineRoomEndsTheWaitOfItsEntry) {
  launchLoggedIn();
  // A damaged room list has left the room without its type.
  models().getRoomModel()->setListRoomInfo({{.roomid = support::room::Classic, .roomtype = 0}});
  models().getRoomModel()->setCurrentRoomId(support::room::Classic);
  // The overlay is put up by hand. The handler has to take it down before dispatchEvent returns,
  // because nothing waits between the event and the check.
  showWaiting();
  dispatchEvent(EVT_MATCH_TABLE);
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  // Gives a wrongly sent request a second to reach the server, without which the empty list would
  // prove little.
  wait(1);
  EXPECT_TRUE(gameServer.requests(MsgId::REQMatchTable).empty());
}

}  // namespace
