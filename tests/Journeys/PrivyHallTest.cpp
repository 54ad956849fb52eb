// The private-room hall by taps: a room made of chosen rules, and one joined by its number.
#include "Features/Privy/Hall/PrivyRoomNumInput.h"
#include "Features/Privy/History/PrivyHistory.h"
#include "Features/Privy/Table/PrivyGameLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/GameModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/PrivyEvents.h"

namespace {

// Drives the private-room hall from launch to table by taps, then compares what the screen shows
// with the calls that the web server received and the room that the game server holds. Tests on
// the first fixture run once for each screen size, since their layouts are photographed and partly
// measured. Tests on the second, PrivyRecords, run once and cover the history, the listeners left
// after a table and unusual configurations. Server answers and faults are set before the tap that
// needs them, and until() holds a test back until the screen has caught up.
class PrivyHall : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  void openHall() {
    launchLoggedIn({.size = GetParam()});
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_privy_big.png");
    until("button/btn_privy_joinroom.png");
    wait(1);
  }
  void untilTable() {
    until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
  }
  /// The dialog's title says the same.
  void pressCreate() {
    // Looking the label up as a button tells it apart from the title. A failed assertion leaves
    // only this helper, so the calling test still goes on to its next line.
    engine::MenuItem* button = support::TapPlayer(*this).button("创建房间");
    ASSERT_NE(button, nullptr);
    tap(button);
  }
  void typeNumber(int number) {
    // Taps the decimal digits from left to right, so 4071 becomes 4, 0, 7, 1. Leading zeros are
    // not produced.
    for (const char digit : std::to_string(number)) tap(std::string(1, digit));
  }
};

// Follows the choices in the dialog through to the fields of the create request, and checks the
// layout and the river choice on the way.
TEST_P(PrivyHall, ABeanRoomIsMadeOfTheRulesChosen) {
  openHall();
  gallery("privy_hall");
  // The hall counts the players that the home's card promised.
  const int players = models().getRoomModel()->getPlayersNum(PLAYERTYPE::Privy);
  // Without this, the comparisons below would also hold if no count had arrived and both were
  // zero.
  EXPECT_GT(players, 0);
  EXPECT_EQ(models().getRoomModel()->getTotalOnlineCount(ROOMTYPE::Privy), players);
  EXPECT_TRUE(shows(std::to_string(players)));
  tapWhenThere("button/btn_privy_createroom.png");
  wait(1);
  gallery("privy_mode");
  tapWhenThere("button/btn_privy_money_type.png");
  until("主牌选择：");
  wait(1);
  tap("炒底玩法");
  wait(0.5);
  tap("500");
  tap("过河");
  wait(0.5);
  gallery("privy_create_beans");
  // The chosen base score's tip hangs clear of the row of trump choices under it, with a little room between.
  const auto tip = find("bg/bg_privy_bottom_score.png"), trumpRow = find("主牌选择：");
  ASSERT_TRUE(tip && trumpRow);
  // Walks up the parents to tell whether a sight belongs to the same panel as the trump row.
  // Sights elsewhere in the scene, which may share the same height on screen, are thereby left
  // out.
  const auto inRules = [rules = trumpRow->node->parent()](const engine::Node* node) {
    for (; node; node = node->parent())
      if (node == rules) return true;
    return false;
  };
  for (const support::Sight& sight : list()) {
    // Keeps the sights whose centre is less than one row height above or below the row's centre.
    // With a row 40 high centred at 300, that means centres between 260 and 340.
    if (inRules(sight.node) && std::abs(sight.box.center().y - trumpRow->box.center().y) < trumpRow->box.height) {
      // The tip's box grows by 4 units at the top and bottom but not sideways: one from 100 to 130
      // is tested as 96 to 134. A choice that merely comes too close therefore fails as well.
      const engine::Rect room{tip->box.x, tip->box.y - 4, tip->box.width, tip->box.height + 8};
      EXPECT_FALSE(room.intersects(sight.box)) << "the tip lies on " << sight.name;
    }
  }
  tap("一副牌");
  wait(0.5);
  EXPECT_FALSE(shows("过河")) << "one deck has no river";
  gallery("privy_create_one_deck");
  // Goes back to a play type that has the river, then picks the score and the river again, so the
  // request is checked against choices made after the switch.
  tap("炒底玩法");
  wait(0.5);
  tap("500");
  tap("过河");
  pressCreate();
  untilTable();
  // The newest create call is read once the table is up, by which time the request must have gone
  // out.
  const support::WebCall call = webServer.calls("/privy/createtable").back();
  EXPECT_EQ(call["playtype"], "2");
  EXPECT_EQ(call["btmoney"], "500");
  EXPECT_EQ(call["main5river"], "1");
  // A bean room sends 0 here, while the practice room test below expects 1.
  EXPECT_EQ(call["costmode"], "0");
}

TEST_P(PrivyHall, TheExplanationTellsBothKindsOfRoom) {
  openHall();
  tapWhenThere("button/btn_new_help_green.png");
  until("私人场说明");
  wait(1);
  gallery("privy_guide");
  EXPECT_TRUE(shows("【游戏豆模式】"));
  back();
  untilGone("私人场说明");
}

// Checks that the number of games tapped reaches the create request, together with the cost mode
// of a practice room.
TEST_P(PrivyHall, APracticeRoomOffersItsNumbersOfGames) {
  openHall();
  tapWhenThere("button/btn_privy_createroom.png");
  tapWhenThere("button/btn_privy_practice_type.png");
  until("游戏局数：");
  wait(1);
  gallery("privy_create_practice");
  tap("8局");
  pressCreate();
  untilTable();
  EXPECT_EQ(webServer.calls("/privy/createtable").back()["playgames"], "8");
  EXPECT_EQ(webServer.calls("/privy/createtable").back()["costmode"], "1");
}

TEST_P(PrivyHall, AWrongNumberClearsTheKeypadAndARightOneLeadsThroughTheRoomToItsTable) {
  // The room is opened on the server side before the hall is entered, so its number can be looked
  // up without creating it through the dialog.
  const support::PrivyRoom room =
      account.privyRooms.open({.playType = 1, .baseScore = 100, .entryBeans = 2000, .fee = 200, .owner = "江南烟雨"});
  openHall();
  tapWhenThere("button/btn_privy_joinroom.png");
  until("加入房间");
  wait(1);
  tap("1");
  tap("2");
  gallery("privy_keypad");
  // The fourth digit sends the number by itself; no confirming key is tapped before the answer is
  // awaited.
  tap("3");
  tap("4");
  until("房间不存在，请核对房间号");
  wait(0.5);
  // An empty keypad matters for the next step, since digits left over would mix with those of the
  // right number.
  EXPECT_TRUE(top<PrivyRoomNumInput>()->digits().empty()) << "the keypad starts again";
  typeNumber(room.number);
  until("房间信息");
  wait(1);
  gallery("privy_room_info");
  EXPECT_TRUE(shows("江南烟雨的房间"));
  EXPECT_TRUE(shows("2000豆准入， 200豆房间费"));
  tap("加 入");
  untilTable();
  // Being at a table is not enough: the game server must have put the player into the room whose
  // number was typed.
  EXPECT_EQ(gameServer.privyRoom(), room.number);
}

TEST_P(PrivyHall, APracticeRoomsInformationNamesItsGamesAndNoFee) {
  // The room carries a fee of 200 and an entry limit of 2000 on purpose. With cost mode 1 the
  // information must still say that neither applies.
  const support::PrivyRoom room = account.privyRooms.open({.playType = 2,
                                                           .baseScore = 100,
                                                           .entryBeans = 2000,
                                                           .fee = 200,
                                                           .games = 8,
                                                           .costMode = 1,
                                                           .owner = "江南烟雨"});
  openHall();
  tapWhenThere("button/btn_privy_joinroom.png");
  until("加入房间");
  wait(1);
  typeNumber(room.number);
  until("房间信息");
  wait(1);
  gallery("privy_room_info_practice");
  EXPECT_TRUE(shows("8局"));
  EXPECT_TRUE(shows("练习场免房费准入无限制"));
}

TEST_P(PrivyHall, AKeypadHammeredWhileTheRoomIsLookedUpAsksOnce) {
  openHall();
  tapWhenThere("button/btn_privy_joinroom.png");
  until("加入房间");
  wait(1);
  // The stalled reply keeps the lookup open while more digits are tapped, which a quick answer
  // would not allow.
  webServer.misbehave(support::WebFault::Stall, "/privy/roominfo");
  for (const char* digit : {"1", "2", "3", "4"}) tap(digit);
  wait(0.5);
  for (const char* digit : {"5", "6", "7", "8", "9"}) tap(digit);  // under the overlay, or held unseen
  // The first four digits must still be there while the answer is pending; the refusal is what
  // clears them later.
  EXPECT_GE(top<PrivyRoomNumInput>()->digits().size(), 4u);
  webServer.behave();
  until("房间不存在，请核对房间号");
  wait(1);
  // Nine digits were tapped, enough for a second number of four, yet a single lookup may have gone
  // out.
  EXPECT_EQ(webServer.calls("/privy/roominfo").size(), 1u);
  EXPECT_TRUE(top<PrivyRoomNumInput>()->digits().empty()) << "the refusal clears what was typed";
}

// Names each run by its size, so 960 by 640 ends in 960x640. The x keeps to the letters, digits
// and underscores that GoogleTest accepts in such names, and the sizes must differ for the names
// to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, PrivyHall, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace

namespace {

class PrivyRecords : public OnlineJourney {
 protected:
  // Expects the hall to be on screen already, and returns with the history open.
  void openRecords() {
    tapWhenThere("button/btn_military_exploits.png");
    until("战绩总览");
    wait(1);
  }
};

// Plays two hands in a new room, leaves it, and compares the newest history row with the result
// shown at the table.
TEST_F(PrivyRecords, TheRoomsPlayedShowNewestFirstAndARowOpensItsHands) {
  gameServer.options.thinkingSeconds = 0.2f;
  launchLoggedIn();
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_privy_big.png");
  tapWhenThere("button/btn_privy_createroom.png");
  tapWhenThere("button/btn_privy_money_type.png");
  until("主牌选择：");
  wait(1);
  tap(support::TapPlayer(*this).button("创建房间"));
  until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
  // The player is set up here because this test reaches its table through the private hall;
  // playHand() below needs it.
  player.emplace(*this);
  tapWhenThere("game/btn_head_sitdown.png");
  // The tap merely asks for a seat, so the test waits until the model holds a valid one before
  // getting ready.
  until([] { return isSeat(models().getTableModel()->getMyRealSeat()); }, "a seat");
  wait(1);
  tapWhenThere("准 备");
  player->playHand();
  tapWhenThere("继 续");
  player->playHand();
  until("继 续");
  // The levels that the last result shows, which the history must repeat.
  const ZZGAMERESULT result = hand().getGameResult();
  // The result names levels by banker and other side, the history by own and opposing side. Seat 0
  // stands for the own side: with bankerFace 5 and otherFace 3, the own level is 5 if the banker
  // is on seat 0's team, otherwise 3.
  const bool ownBanks = teamOf(result.bankerSeat) == teamOf(0);
  const int ownFace = ownBanks ? result.bankerFace : result.otherFace;
  const int otherFace = ownBanks ? result.otherFace : result.bankerFace;
  back();  // closes the result
  wait(1);
  back();  // after a result, the leave tip
  tapWhenThere("狠心离开");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
  openRecords();
  gallery("privy_history");
  const PrivyHistory* history = top<PrivyHistory>();
  // Fatal on a wrong count, because front() below needs at least one row.
  ASSERT_EQ(history->rows().size(), 3u);
  EXPECT_EQ(history->rows().front().game_id, account.privyRooms.hands().front()["game_id"].asString())
      << "the room just played is the newest";
  EXPECT_EQ(history->rows().front().ownEndFace, ownFace) << "the own side's level after the last hand";
  EXPECT_EQ(history->rows().front().oppEndFace, otherFace) << "the other side's";
  EXPECT_EQ(history->rows().front().ownBeginFace, FACE_2) << "both sides began the room at 2";
  EXPECT_EQ(history->rows().front().oppBeginFace, FACE_2);
  // Two hands were played and each counts as a win for one side, so the sum is 2 whichever side
  // won.
  EXPECT_EQ(history->rows().front().ownWins + history->rows().front().oppWins, 2);
  tap("看牌的阿秋");  // only in the room whose players changed
  until("详  情");
  wait(1);
  gallery("privy_history_detail");
  EXPECT_TRUE(shows("江南烟雨")) << "the hand before the newcomer came";
}

TEST_F(PrivyRecords, LeavingTheTableAndComingBackLeavesNoListenerBehind) {
  launchLoggedIn();
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_privy_big.png");
  until("button/btn_privy_joinroom.png");
  wait(1);
  // The baseline is taken once the hall has settled, so that its own listeners are included and
  // whatever is counted above it later came from the visit to the table.
  const std::size_t inTheHall = engine::events().listenerCount();
  for (int round = 0; round < 2; ++round) {
    tapWhenThere("button/btn_privy_createroom.png");
    tapWhenThere("button/btn_privy_money_type.png");
    until("主牌选择：");
    wait(1);
    tap(support::TapPlayer(*this).button("创建房间"));
    until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
    wait(1);
    // The second time as one who has joined but holds no step of a hand yet.
    if (round == 1) models().getGameModel()->setProcess(PROCESS::None);
    back();  // before the deal the table is left at once
    until("button/btn_privy_joinroom.png");
    // Gives the leaving time to finish before the listeners and layers are counted.
    wait(2);
    EXPECT_EQ(engine::events().listenerCount(), inTheHall) << "round " << round;
    EXPECT_TRUE(all<PrivyGameLayer>().empty());
  }
}

// Neither reply offers a usable play type: the first has no rules at all, the second has one only
// under key 9.
TEST_F(PrivyRecords, AConfigurationWithNothingToChooseOpensNoDialog) {
  launchLoggedIn();
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_privy_big.png");
  until("button/btn_privy_joinroom.png");
  const char* const replies[] = {
      R"({"code": 0, "plays": {"games": [4], "btmoneys": []}})",
      R"({"code": 0, "plays": {"games": [4], "btmoneys": [], "rule": {"9": {"maintype": [0]}}}})",
  };
  for (const char* reply : replies) {
    webServer.answer("/privy/cfg_v2", reply);
    tapWhenThere("button/btn_privy_createroom.png");
    tapWhenThere("button/btn_privy_practice_type.png");
    // A fixed wait, since a dialog that must not appear gives nothing to wait for.
    wait(2);
    EXPECT_FALSE(shows("主牌选择：")) << reply;
    EXPECT_TRUE(shows("button/btn_privy_joinroom.png")) << "the hall stays";
  }
  // Empty lists still leave a play type to choose, with nothing else to pick.
  webServer.answer("/privy/cfg_v2", R"({"code": 0, "plays": {"games": [], "btmoneys": [], "rule": {"1": {}}}})");
  // The rule under key 1 is empty, yet its presence is enough for the dialog to open.
  tapWhenThere("button/btn_privy_createroom.png");
  tapWhenThere("button/btn_privy_practice_type.png");
  until("游戏局数：");
  EXPECT_FALSE(shows("随机主") || shows("从2打到A")) << "no trump offered";
}

TEST_F(PrivyRecords, AnEmptyHistorySaysSo) {
  // Set before launch so that the empty list is already in place whenever the records are fetched.
  webServer.answer("/private/recorde", R"({"code": 0, "recorde": []})");
  launchLoggedIn();
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_privy_big.png");
  openRecords();
  gallery("privy_history_empty");
  EXPECT_TRUE(shows("您近期未在私人场中玩游戏，快去邀请好友来玩吧！"));
  dispatchEvent(EVT_PRIVY_HISTORY_CONFIG);  // as the records button asks while the history is open
  wait(1);
  EXPECT_EQ(all<PrivyHistory>().size(), 1u) << "the history opened again stands in for the first";
  // Closing once must leave no history at all, which also shows that none was hidden beneath the
  // one on top.
  dispatchEvent(VIEW_PRIVY_HISTORY_CLOSE);
  wait(0.5);
  EXPECT_TRUE(all<PrivyHistory>().empty());
}

}  // namespace
