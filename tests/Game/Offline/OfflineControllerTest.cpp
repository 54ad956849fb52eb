/*
 * Drives OfflineController through the events for entering, restarting and leaving a game, and
 * reads the result from the event log and the models. Entering changes the scene first and seats
 * the players later, so a test has to let time pass between entering and dealing.
 */
#include <gmock/gmock.h>

#include "Core/ControllerManager.h"
#include "Game/Offline/OfflineController.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Models/TableModel.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Support/EventLog.h"
#include "Support/RunTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OfflineControllerTest : public support::RunTest {
 protected:
  OfflineControllerTest() {
    models().initialize();
    controllers.add(create<OfflineController>());
    events.watchData(NTF_CHANGE_SCENE, [](const SceneChange& change) { return static_cast<int>(change.scene); });
  }

  ControllerManager controllers;
  support::EventLog events;
};

TEST_F(OfflineControllerTest, TheTableIsSeatedAFrameAfterItsSceneAndDealsOnRequest) {
  events.watchData(NTF_ROLE_SEAT, [](const ZZSEAT& seat) { return seat.userId; });
  dispatchEvent(EVT_ENTER_GAME_ONESET);
  // This request comes before the seats are taken and is dropped: no hand is running after the
  // wait.
  dispatchEvent(EVT_GAME_RESTART_OFFLINE);
  EXPECT_THAT(events.take(), ElementsAre("NTF_CHANGE_SCENE 3"));
  wait(1);
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_ROLE_SEAT 999999", "NTF_ROLE_SEAT 1", "NTF_ROLE_SEAT 2", "NTF_ROLE_SEAT 3"));
  EXPECT_FALSE(models().getGameModel()->isPlaying());

  dispatchEvent(EVT_GAME_RESTART_OFFLINE);
  wait(4);
  // One deck of 54 less a bottom of six leaves 48 cards, twelve for each seat.
  EXPECT_EQ(models().getGameModel()->getDealCards(3).cardIds.size(), 12u);

  dispatchEvent(EVT_EXIT_GAME_OFFLINE);
  EXPECT_THAT(events.take(), ElementsAre("NTF_CHANGE_SCENE 2"));
  EXPECT_THAT(models().getTableModel()->getUsers(), IsEmpty());
}

TEST_F(OfflineControllerTest, AGameThatIsLeftOrReplacedFallsSilent) {
  dispatchEvent(EVT_ENTER_GAME_OFFLINE);
  wait(0);
  dispatchEvent(EVT_GAME_RESTART_OFFLINE);
  wait(1);
  events.take();
  events.watch(NTF_DEAL_REFRESH, NTF_MAIN_END, NTF_ROLE_SEAT);

  dispatchEvent(EVT_ENTER_GAME_BOTTOM);
  dispatchEvent(EVT_NOT_GRAB_MAIN);
  // With true as its payload the exit raises no scene change, unlike the plain exit in the test
  // above.
  dispatchEvent(EVT_EXIT_GAME_OFFLINE, true);
  wait(20);
  EXPECT_THAT(events.take(), ElementsAre("NTF_CHANGE_SCENE 3"));
}

}  // namespace
