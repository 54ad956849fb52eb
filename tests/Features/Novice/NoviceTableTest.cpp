// The novice table without its hand: the play-type panel, the buttons that ask the course for deals, leaving, the
// reward of a hand and the chest's bubble.
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Novice/Table/EscapeDialog.h"
#include "Features/Novice/Table/GreenHandGameLayer.h"
#include "Features/Novice/Table/PlayTypePanel.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint64_t MY_ID = 100;
constexpr char ESCAPE_TEXT[] = "该场次游戏中无法退出";
// Picture names serve as targets: tap() and shows() take them just like visible text.
constexpr char FRYING[] = "button/btn_bottomup_play_type.png";
constexpr char CLASSIC[] = "button/btn_classic_play_type.png";
constexpr char ARROW[] = "icon/icon_yellow_arrow.png";

// One hand of the three needed for the chest is played. There is one room for each play type, in
// the order 1, 2, 3, so rooms[1] is the frying room. With roomsLeft false the course counts as
// over.
GreenHandConfig course(bool roomsLeft = true) {
  GreenHandConfig config{.has_rookie_room = roomsLeft, .has_chest = true, .total = 5, .games = 1, .game_for_chest = 3};
  for (int playType : {1, 2, 3}) {
    config.rooms.push_back({.roomtype = 6,
                            .playtype = playType,
                            .roomname = "新手场",
                            .cost = 20,
                            .base_point = 10,
                            .money_min = 0,
                            .money_max = -1});
  }
  return config;
}

class NoviceTable : public support::GameTest {
 protected:
  void enter(engine::Size size = {1280, 720}) {
    launchToHome({.size = size});
    sitDown();
    // Watched only after sitting down, so that what led to the table stays out of the log.
    events.watch(EVT_GET_PLAYER_CARDS, EVT_READY, EVT_EXIT_GREEN_HAND_GAME, EVT_DESTROY_GREEN_HAND_GAME,
                 EVT_QUICK_ENTER, EVT_ENTER_NEW_USER_GAME);
    events.watchData(VIEW_SELECT_GREEN_HAND_GAME);
  }

  // Can be called again from the home screen, as the test of leaving does. The course, the play
  // type and the seat are stored before the scene changes, so they are there when the table is
  // built.
  void sitDown() {
    models().getGreenHandModel()->setGreenHandConfig(course());
    models().setPlayType(PLAYTYPE::Classic);
    models().getUserModel()->setMyUserId(MY_ID);
    models().getTableModel()->setMyTableUserId(MY_ID);
    models().getTableModel()->updateUserSeated(MY_ID, 0);
    changeScene(SCENE_TYPE::Game, ROOMTYPE::GreenHand);
    until([] { return engine::director().scene() && models().getSceneType() == SCENE_TYPE::Game; });
    wait(0.5);
  }

  // Tests set the step and the result here directly instead of playing a hand.
  static GameModel& hand() { return *models().getGameModel(); }
  // Null once the first hand has started, when the panel is gone. Ask again each time rather than
  // keep the pointer.
  GreenHandRoomSelectLayer* panel() const { return top<GreenHandGameLayer>()->playTypePanel(); }
  // Sends the choice without needing its button on the screen, so a press can also be tried when
  // none is offered.
  static void press(OPTION_TYPE option) { dispatchEvent(VIEW_OPTION, option); }
  static void offerStart() {
    dispatchEvent(NTF_OPTIONS, {{PROCESS::Joined, 10, ViewSeat::Self}, {OPTION_TYPE::Ready}});
  }

  support::EventLog events;
};

TEST_F(NoviceTable, ATableOfTheGameServerLeftBehindTakesNoneOfTheCoursesReadies) {
  launchToHome({});
  // The classic room's table, whose join the server refused.
  models().getRoomModel()->setListRoomInfo({{.roomid = 101, .roomtype = 1, .playtype = 1}});
  models().getRoomModel()->setCurrentRoomId(101);
  models().getOnlineModel()->createOnlineGame();
  // Without an online game left behind, the count of messages below would be 0 for the wrong
  // reason.
  ASSERT_TRUE(models().getOnlineModel()->getOnlineGame());
  models().getGreenHandModel()->setGreenHandConfig(course());
  models().setPlayType(PLAYTYPE::Classic);
  dispatchEvent(EVT_ENTER_NEW_USER_GAME);
  until([] { return models().getSceneType() == SCENE_TYPE::Game; });
  wait(0.5);
  int sent = 0;
  // Counts the log lines that begin with the sending call. The observer writes to a local
  // variable, so it has to be taken off again before the test ends.
  engine::observeLog([&](std::string_view line) { sent += line.starts_with("MsgService::SendMsg"); });
  dispatchEvent(EVT_READY);
  wait(0.5);
  engine::observeLog(nullptr);
  EXPECT_EQ(sent, 0) << "nothing goes to the game server";
  EXPECT_FALSE(models().getOnlineModel()->getGameConnected());
}

TEST_F(NoviceTable, ThePanelGoesUpByItselfComesDownByItsArrowAndLeavesAtTheFirstHand) {
  enter();
  EXPECT_EQ(models().getTableMode().seating, Seating::Novice);
  EXPECT_FALSE(panel()->isCollapsed());
  // The time until the panel starts to go up, the slide itself and a tenth of a second to spare.
  wait(GreenHandRoomSelectLayer::AUTO_UP_SECONDS + GreenHandRoomSelectLayer::SLIDE_SECONDS + 0.1f);
  EXPECT_TRUE(panel()->isCollapsed());
  EXPECT_FALSE(shows(CLASSIC));

  tap(ARROW);
  tap(ARROW);  // Nothing while it slides.
  wait(GreenHandRoomSelectLayer::SLIDE_SECONDS + 0.1f);
  EXPECT_FALSE(panel()->isCollapsed());
  EXPECT_TRUE(shows(CLASSIC));

  // The current play type only folds the panel away.
  tap(CLASSIC);
  wait(GreenHandRoomSelectLayer::SLIDE_SECONDS + 0.1f);
  EXPECT_TRUE(panel()->isCollapsed());
  // Choosing the play type already in use sends none of the watched events, so the table is not
  // entered anew.
  EXPECT_THAT(events.take(), IsEmpty());

  dispatchEvent(NTF_GAME_START);
  step();
  EXPECT_EQ(panel(), nullptr);
  EXPECT_FALSE(shows(CLASSIC));
}

TEST_F(NoviceTable, AnotherPlayTypeMovesTheTableToItsRoomWhereThePlayerMayGo) {
  enter();
  GreenHandConfig config = course();
  // Index 1 is the frying room. Only its lower limit changes, so a refusal below can come from
  // nothing else.
  config.rooms[1].money_min = 1000;
  models().getGreenHandModel()->setGreenHandConfig(config);
  tap(FRYING);
  // EVT_DESTROY_GREEN_HAND_GAME is not in this list: a refused entry leaves the present table
  // standing.
  EXPECT_THAT(events.take(), ElementsAre("EVT_ENTER_NEW_USER_GAME", "VIEW_SELECT_GREEN_HAND_GAME 2"));
  // The frying room wants more beans than the player has.
  EXPECT_EQ(models().getPlayType(), PLAYTYPE::Classic);
  EXPECT_TRUE(shows("星柚豆不足！"));

  // A weak reference does not keep the layer alive, so it can show that the old table was really
  // freed and not just covered by the new one.
  const WeakRef<GreenHandGameLayer> before = top<GreenHandGameLayer>();
  models().getGreenHandModel()->setGreenHandConfig(course());
  tap(FRYING);
  wait(1);
  EXPECT_EQ(models().getPlayType(), PLAYTYPE::BottomUp);
  EXPECT_TRUE(before.isFreed());
  // The old hand has to be destroyed before the new table is entered.
  EXPECT_THAT(events.take(),
              ElementsAre("EVT_DESTROY_GREEN_HAND_GAME", "EVT_ENTER_NEW_USER_GAME", "VIEW_SELECT_GREEN_HAND_GAME 2"));
}

TEST_F(NoviceTable, TheStartAsksForOneDealAtATimeAndNoneWhileAHandRuns) {
  enter();
  offerStart();
  step();
  // A tap on the real button and two presses while its request is still open make one request in
  // all.
  tap("开始游戏");
  press(OPTION_TYPE::Ready);
  press(OPTION_TYPE::Start);
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_PLAYER_CARDS"));

  // The deal failed and the start came back.
  offerStart();
  // Offering the start again clears the open request. Without that, this press would be swallowed
  // like the two above.
  press(OPTION_TYPE::Ready);
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_PLAYER_CARDS"));

  // The cards have come, so the table readies the player. The presses below fall into a running
  // hand and add nothing, which leaves EVT_READY alone in the list.
  dispatchEvent(EVT_GET_PLAYER_CARD_FINISH);
  hand().setProcess(PROCESS::Lead);
  press(OPTION_TYPE::Ready);
  press(OPTION_TYPE::ChangeTable);
  EXPECT_THAT(events.take(), ElementsAre("EVT_READY"));
}

TEST_F(NoviceTable, AfterAResultBothButtonsDealAgainUntilTheCourseIsOver) {
  enter();
  // Two ways to the next hand, the table's own button and the menu of the result, which have to
  // behave alike.
  const std::function<void()> nextHand[] = {[] { press(OPTION_TYPE::ChangeTable); },
                                            [] { dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::PlayAgain); }};
  for (const auto& next : nextHand) {
    hand().setProcess(PROCESS::Result);
    next();
    // The step is cleared as soon as the next hand is asked for, before its cards arrive.
    EXPECT_EQ(hand().getProcess(), PROCESS::None);
    // Closes the open request. Otherwise the second round's press would be ignored, as only one
    // deal is asked for at a time.
    dispatchEvent(EVT_GET_PLAYER_CARD_FINISH);
    EXPECT_THAT(events.take(), ElementsAre("EVT_GET_PLAYER_CARDS", "EVT_READY"));
  }

  // has_rookie_room is now false, so a press after the result asks for no deal but takes the hand
  // down and requests a quick entry.
  models().getGreenHandModel()->setGreenHandConfig(course(false));
  hand().setProcess(PROCESS::Result);
  press(OPTION_TYPE::Start);
  EXPECT_THAT(events.take(), ElementsAre("EVT_DESTROY_GREEN_HAND_GAME", "EVT_QUICK_ENTER"));
}

TEST_F(NoviceTable, AHandInPlayCannotBeLeftAndTheTableTakesItsHandAlongWhenItGoes) {
  enter();
  // The state of the user decides whether going back leaves the table or brings up the warning.
  models().getTableModel()->updateUser(MY_ID, USER_STATE::Playing);
  back();
  until(ESCAPE_TEXT);
  // A second way to leave while the warning is already up. It must not stack another dialog on the
  // first.
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Leave);
  step();
  EXPECT_EQ(all<GreenHandEscape>().size(), 1u);  // Asked again, it asks again.
  tap("确 定");
  untilGone(ESCAPE_TEXT);
  // Confirming only closes the warning; neither a destroy nor an exit goes out.
  EXPECT_THAT(events.take(), IsEmpty());

  models().getTableModel()->updateUser(MY_ID, USER_STATE::Seated);
  back();
  wait(2);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  // The hand is taken down first, then the exit is announced.
  EXPECT_THAT(events.take(), ElementsAre("EVT_DESTROY_GREEN_HAND_GAME", "EVT_EXIT_GREEN_HAND_GAME"));

  // Another road home takes the hand along too.
  sitDown();
  // This road sends no EVT_EXIT_GREEN_HAND_GAME, yet the hand must still be destroyed.
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::BackToHall);
  wait(2);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_THAT(events.take(), ElementsAre("EVT_DESTROY_GREEN_HAND_GAME"));
}

// The hand on the device tells the declaring choices of every seat, one after the other.
TEST_F(NoviceTable, OnlyThePlayersOwnChoicesFillTheDeclaringMenu) {
  enter();
  constexpr char HEARTS[] = "game/btn_suit_main_2.png";
  dispatchEvent(NTF_MAIN_SUIT, {.seatId = ViewSeat::Self, .suits = {SUIT_HEART}});
  step();
  EXPECT_TRUE(shows(HEARTS));
  // If these filled the menu as well, the hearts button would give way to the one for diamonds.
  for (ViewSeat other : {ViewSeat::Right, ViewSeat::Partner, ViewSeat::Left})
    dispatchEvent(NTF_MAIN_SUIT, {.seatId = other, .suits = {SUIT_DIAMOND}});
  step();
  EXPECT_TRUE(shows(HEARTS));
  EXPECT_FALSE(shows("game/btn_suit_main_0.png"));
}

TEST_F(NoviceTable, TheRewardPromptLeavesOutWhatTheHandItselfBrought) {
  enter();
  ZZGAMERESULT result{.bankerLost = 0};
  // Seat 0 is the player's. The hand itself brought 300 beans, which the prompt takes off the 1300
  // reported below: 1300 - 300 = 1000.
  result.items[0] = {.userId = MY_ID, .moneyPlayChange = 300};
  hand().setGameResult(result);
  GreenHandConfig counted = course();
  counted.games = 2;
  models().getGreenHandModel()->setGreenHandConfig(counted);

  // A reward without beans brings up no prompt.
  dispatchEvent(NTF_GET_GREEN_HAND_USER_REWARD_FINISH, {{.id = PropId::Coins, .num = 5}});
  wait(0.5);
  EXPECT_FALSE(shows("恭喜您完成了"));
  // The beans stand second in the list, so they have to be found by their id and not by their
  // place.
  dispatchEvent(NTF_GET_GREEN_HAND_USER_REWARD_FINISH, {{.id = 3, .num = 1}, {.id = PropId::Beans, .num = 1300}});
  until("恭喜您完成了第2局对局奖励您1000游戏豆", 1);
  untilGone("恭喜您完成了第2局对局奖励您1000游戏豆", 5);
}

TEST_F(NoviceTable, TheChestsBubbleCountsTheHandsLeftForAWhileAndASecondTapHidesIt) {
  enter();
  // Three hands are needed and one is played, so two are left and the progress reads 1/3.
  dispatchEvent(NTF_NEWUSER_BOX_INFO_FINISH);
  step();
  EXPECT_TRUE(shows("再玩2局抽话费！"));
  EXPECT_TRUE(shows("1/3"));
  wait(3.1f);
  EXPECT_FALSE(shows("游戏："));

  dispatchEvent(NTF_NEWUSER_BOX_INFO_FINISH);
  wait(2);
  dispatchEvent(NTF_NEWUSER_BOX_INFO_FINISH);
  step();
  EXPECT_FALSE(shows("游戏："));
  dispatchEvent(NTF_NEWUSER_BOX_INFO_FINISH);
  // Now about four seconds have passed since the first bubble of this round and two since the
  // last. A timer left over from the first would have hidden this one after about a second.
  wait(2);
  EXPECT_TRUE(shows("游戏："));  // The first timer is gone with its bubble.

  GreenHandConfig none = course();
  none.game_for_chest = 0;
  models().getGreenHandModel()->setGreenHandConfig(none);
  // The bubble from above is still up: the first of these two hides it, the second opens a new one
  // with the changed course.
  dispatchEvent(NTF_NEWUSER_BOX_INFO_FINISH);
  dispatchEvent(NTF_NEWUSER_BOX_INFO_FINISH);
  step();
  // None needed and one played would give -1, but the count stops at 0. With nothing to count
  // towards, the progress text and its picture are left out.
  EXPECT_TRUE(shows("再玩0局抽话费！"));
  EXPECT_FALSE(shows("0/0"));
  EXPECT_FALSE(shows("chest/bg_chest_green_process.png"));
}

// Runs the test below once for each screen size, as a layout that fits one screen may run off
// another.
class NoviceTableLooks : public NoviceTable, public testing::WithParamInterface<engine::Size> {};

TEST_P(NoviceTableLooks, ThePanelTheWarningTheRewardAndTheBubbleStandInSight) {
  enter(GetParam());
  // ASSERT_TRUE leaves only this lambda, so a missing target is reported and the test goes on to
  // the next one. The half unit of slack allows for rounding at the edges.
  const auto inSight = [&](std::string_view target) {
    const auto sight = find(target);
    ASSERT_TRUE(sight) << target;
    const engine::Rect box = sight->box;
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= device().width + 0.5f &&
                box.y + box.height <= device().height + 0.5f)
        << target;
    // Not cut off by an edge.
    EXPECT_NEAR(box.width, sight->node->worldBox().width, 0.5) << target;
  };
  gallery("novice_table_panel");
  for (auto button : {CLASSIC, FRYING, "button/btn_oneset_play_type.png"}) inSight(button);

  wait(GreenHandRoomSelectLayer::AUTO_UP_SECONDS + 1);
  gallery("novice_table_panel_up");
  inSight(ARROW);

  dispatchEvent(NTF_NEWUSER_BOX_INFO_FINISH);
  // A loss this time, which the prompt adds back: 800 - (-200) = 1000.
  hand().setGameResult({.items = {{0, {.moneyPlayChange = -200}}}});
  dispatchEvent(NTF_GET_GREEN_HAND_USER_REWARD_FINISH, {{.id = PropId::Beans, .num = 800}});
  // Long enough for the prompt and the bubble to appear, and well short of the time after which
  // the bubble goes.
  wait(0.8f);
  gallery("novice_table_reward_and_chest");
  inSight("再玩2局抽话费！");
  inSight("恭喜您完成了第1局对局奖励您1000游戏豆");

  // Waits the prompt out, so that the escape dialog is pictured without it.
  untilGone("恭喜您完成了", 6);
  models().getTableModel()->updateUser(MY_ID, USER_STATE::Playing);
  back();
  until(ESCAPE_TEXT);
  wait(0.5);
  gallery("novice_table_escape");
  inSight("确 定");
}

INSTANTIATE_TEST_SUITE_P(Screens, NoviceTableLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
