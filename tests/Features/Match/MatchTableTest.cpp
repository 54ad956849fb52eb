// The tournament table without a server: the waiting panel between hands, the match points and out stamps of a
// result, and what the table's presses ask for.
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Features/Match/Table/MatchGameLayer.h"
#include "Features/Match/Table/MatchTableWidgets.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the tournament table as a whole scene, with hands and results fed in through the models and
// events instead of a game server. Tests enter a room first, then move the hand along by setting
// its process and dispatching the event that announces the step. What the table does is read from
// three places: the texts on screen, the table's own child views, and a log of the events it
// sends. Events count from the moment they are watched, and taking them empties the log, so a
// check covers what came since the last one.
constexpr std::uint64_t MY_ID = 100;
/// What floats over a seat: each item of a result carries these match points.
constexpr char POINTS[] = "+30";

class MatchTable : public support::GameTest {
 protected:
  // A resultTime of 0 gives a room that does not dwell on its results. The room, the user and the
  // seat go into the models before the scene changes, so the table is built over a complete state.
  void enter(int resultTime = 2) {
    launchToHome();
    PKROOM room;
    room.roomid = 4001;
    room.roomtype = static_cast<int>(ROOMTYPE::Match);
    room.playtype = 1;
    room.result_time = resultTime;
    room.matchinfo.matchid = 4001;
    for (const char* name : {"预赛", "决赛"}) room.matchinfo.processcfg.push_back({.processname = name});
    models().getRoomModel()->setCurrentMatchRoom(room);
    models().getUserModel()->setMyUserId(MY_ID);
    models().getTableModel()->setMyTableUserId(MY_ID);
    models().getTableModel()->updateUserSeated(MY_ID, 0);
    changeScene(SCENE_TYPE::Game, ROOMTYPE::Match);
    until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table");
    wait(0.5);
  }
  MatchGameLayer* table() const { return top<MatchGameLayer>(); }
  static GameModel& hand() { return *models().getGameModel(); }
  /// A result as the match channel leaves it: items by view seat, the player's own at 0.
  static void finishHand(std::vector<std::pair<int, int>> keysAndOut) {
    // The key doubles as the seat and gives the user id: key 3 becomes user 203. The bean change
    // of 999 differs from the match points of 30, so a table that floated the wrong figure would
    // be noticed.
    ZZGAMERESULT result;
    result.bankerLost = 0;
    for (const auto& [key, out] : keysAndOut)
      result.items[key] = {
          .seatId = key, .userId = 200u + key, .moneyPlayChange = 999, .scoreChange = 30, .isOut = out};
    hand().setGameResult(result);
    // The result and the process are in the model before the event goes out, because the event
    // carries no data and its listeners can learn the outcome from the model alone.
    hand().setProcess(PROCESS::Result);
    dispatchEvent(NTF_GAME_RESULT);
  }
  void startHand() {
    dispatchEvent(NTF_GAME_START);
    wait(0.1f);
  }
  int pointsShown() const {
    int shown = 0;
    // The whole text has to equal the points, and each equal sight adds one, so four seats with
    // the same points count as 4.
    for (const auto& sight : list()) shown += sight.name == POINTS;
    return shown;
  }

  support::EventLog events;
};

TEST_F(MatchTable, TheWaitingPanelOpensOnceBetweenHandsAndTheNextHandClosesIt) {
  enter();
  EXPECT_EQ(models().getTableMode().result, ResultView::Banner);
  EXPECT_FALSE(table()->notice()->isVisible()) << "until a hand starts";
  hand().setProcess(PROCESS::Lead);
  dispatchEvent(EVT_OPEN_MATCH_WAITING_LAYER);
  EXPECT_EQ(table()->waitingLayer(), nullptr) << "not while a hand is played";

  hand().setProcess(PROCESS::None);
  dispatchEvent(EVT_OPEN_MATCH_WAITING_LAYER);
  MatchWaitingLayer* waiting = table()->waitingLayer();
  ASSERT_NE(waiting, nullptr);
  // The same pointer and a count of one are both needed: the first shows that the open panel was
  // kept, the second that no further one lies on the scene.
  dispatchEvent(EVT_OPEN_MATCH_WAITING_LAYER);
  EXPECT_EQ(table()->waitingLayer(), waiting) << "a second one is not made";
  EXPECT_EQ(all<MatchWaitingLayer>().size(), 1u);
  dispatchEvent(EVT_CLOSE_MATCH_WAITING_LAYER);
  EXPECT_EQ(table()->waitingLayer(), nullptr);
  // No panel is open at this point, so a repeated close has to pass without effect.
  dispatchEvent(EVT_CLOSE_MATCH_WAITING_LAYER);

  dispatchEvent(EVT_OPEN_MATCH_WAITING_LAYER);
  // Watched only from here, so that the log holds what the start of the hand sends and nothing
  // from the openings and closings above.
  events.watch(EVT_CLOSE_ALL_MATCH_DIALOGS);
  dispatchEvent(NTF_GAME_START);
  wait(0.1f);
  EXPECT_EQ(table()->waitingLayer(), nullptr);
  EXPECT_TRUE(table()->notice()->isVisible());
  EXPECT_THAT(events.take(), ElementsAre("EVT_CLOSE_ALL_MATCH_DIALOGS"));
}

TEST_F(MatchTable, AResultFloatsTheMatchPointsAndStampsThePlayersWhoAreOut) {
  enter();
  events.watchData(NTF_SHOW_ROLE_OUT);
  startHand();
  // The stamps expected below are for users 201 and 203, which are keys 1 and 3, the items whose
  // isOut is 0. The items with 1 bring no stamp.
  finishHand({{0, 1}, {1, 0}, {2, 1}, {3, 0}});
  EXPECT_FALSE(table()->notice()->isVisible());
  // The marks come a set time after the result. The extra 0.2 seconds carries the check past that
  // moment.
  wait(MatchGameLayer::RESULT_MARKS_SECONDS + 0.2f);
  EXPECT_EQ(pointsShown(), 4);
  EXPECT_FALSE(shows("+999")) << "the match points, not the beans";
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_ROLE_OUT 201", "NTF_SHOW_ROLE_OUT 203"));
}

TEST_F(MatchTable, AResultWithGapsOrFewItemsShowsPointsOnlyForItsNumberedKeys) {
  enter();
  startHand();
  // Three items make 0, 1 and 2 the numbered keys. Key 2 is missing and key 3 lies past the count,
  // so two seats show points although three items carry them.
  finishHand({{0, 1}, {1, 1}, {3, 1}});
  wait(MatchGameLayer::RESULT_MARKS_SECONDS + 0.2f);
  EXPECT_EQ(pointsShown(), 2) << "keys 0 and 1 of three items";
}

TEST_F(MatchTable, WithoutAResultTimeTheResultGoesOnAtOnceWithoutPointsOrStamps) {
  enter(0);
  events.watchData(NTF_SHOW_ROLE_OUT);
  events.watch(EVT_MENUOPT_RESULT);
  startHand();
  finishHand({{0, 1}, {1, 0}, {2, 1}, {3, 1}});
  // Taken before any time passes, so the request has to be sent within the dispatch of the result
  // itself. The exact match also rules out a stamp for key 1, whose isOut is 0.
  EXPECT_THAT(events.take(), ElementsAre("EVT_MENUOPT_RESULT")) << "the result is handled at once";
  // Waits past the time at which a room with a result time would show its marks, so that late
  // points or stamps would be caught too.
  wait(MatchGameLayer::RESULT_MARKS_SECONDS + 0.5f);
  EXPECT_EQ(pointsShown(), 0);
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(MatchTable, TheCentreNoticeSaysWhetherATableOrAnotherTableIsSought) {
  enter();
  for (const bool change : {false, true}) {
    // The flag is set before the event because the notice picks its wording from it: false gives
    // the search for a table, true the change of table.
    models().getOnlineModel()->setChangeTable(change);
    dispatchEvent(NTF_START_BEGIN);
    hideWaiting();
    wait(0.1f);
    EXPECT_TRUE(shows(change ? "正在努力换桌中..." : "正在努力配桌中..."));
  }
}

TEST_F(MatchTable, ThePressesOfTheTableAskForWhatTheyName) {
  enter();
  // The list is wider than the requests expected, so a press that also sent a second request from
  // it would fail the exact matches below.
  events.watch(EVT_COVER, EVT_BOTTOM_COVER, EVT_READY, EVT_MATCH_TABLE, EVT_EXIT_GAME_ONLINE, EVT_QUIT_MATCH,
               EVT_CHANGE_TABLE, EVT_TRUSTEESHIP, EVT_TRUSTEESHIP_CANCEL);
  // The hand's process decides along with the button: the same Cover asks for EVT_BOTTOM_COVER in
  // BottomUpCover and for EVT_COVER in Cover. Ready asks for a match table here, not for
  // EVT_READY.
  const struct {
    PROCESS process;
    OPTION_TYPE option;
    const char* asked;
  } options[] = {{PROCESS::BottomUpCover, OPTION_TYPE::Cover, "EVT_BOTTOM_COVER"},
                 {PROCESS::Cover, OPTION_TYPE::Cover, "EVT_COVER"},
                 {PROCESS::None, OPTION_TYPE::Ready, "EVT_MATCH_TABLE"},
                 {PROCESS::Lead, OPTION_TYPE::CancelTrusteeship, "EVT_TRUSTEESHIP_CANCEL"}};
  for (const auto& [process, option, asked] : options) {
    hand().setProcess(process);
    dispatchEvent(VIEW_OPTION, option);
    EXPECT_THAT(events.take(), ElementsAre(asked)) << static_cast<int>(option);
  }
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Trusteeship);
  // This press adds none of the watched events, so the log holds the trusteeship request alone.
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::RewardPurchase);
  EXPECT_THAT(events.take(), ElementsAre("EVT_TRUSTEESHIP"));

  // Leaving: in a match only once the match allows it, and after asking whether to give it up; without a match the
  // table is left.
  events.watch(NTF_OPEN_GIVEUP_MATCH_LAYER);
  // The match channel is what makes leaving a matter of the match. Once it is destroyed below, the
  // same button leaves the table directly, although the match model still says that quitting is
  // allowed.
  models().getOnlineModel()->createMatchChannel();
  models().getMatchModel()->setCanQuitMatch(false);
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Leave);
  EXPECT_THAT(events.take(), IsEmpty());
  models().getMatchModel()->setCanQuitMatch(true);
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Leave);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPEN_GIVEUP_MATCH_LAYER"));
  models().getOnlineModel()->destoryMatchChannel();
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Leave);
  EXPECT_THAT(events.take(), ElementsAre("EVT_EXIT_GAME_ONLINE"));
}

TEST_F(MatchTable, TheNoticeThatTheMatchCannotBeLeftIsShownOnceAndGoesOnItsButton) {
  enter();
  dispatchEvent(NTF_SHOW_EXITGAME_TIP);
  // The second notice arrives before any frame has run, so the first dialog must already count as
  // open for the total to stay at one.
  dispatchEvent(NTF_SHOW_EXITGAME_TIP);
  wait(0.5f);
  EXPECT_EQ(all<EscapeSecondMatchDialog>().size(), 1u);
  gallery("match_stay_in_match");
  tap("继续比赛");
  wait(0.5f);
  EXPECT_THAT(all<EscapeSecondMatchDialog>(), IsEmpty());
}

}  // namespace
