#include <gmock/gmock.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Features/Privy/PrivyLink.h"
#include "Features/Privy/Table/FriendPanel.h"
#include "Features/Privy/Table/PrivyGameMenu.h"
#include "Models/AppModel.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RemoteModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "Table/Widgets/Panels/RolePop.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for a logged-in player in the hall. Its helpers wait for their own outcome, so a test
// body can go straight on to its checks.
class PrivyRooms : public support::OnlineTest {
 protected:
  void SetUp() override {
    launchLoggedIn();
    settle();
  }
  void settle() {
    // The second of waiting comes first so that a request just sent has time to raise its overlay;
    // without it the check below could pass before the overlay appears.
    wait(1);
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
  }
  /// A room of the stand-in, made as another player would.
  support::PrivyRoom otherRoom(int costMode = 0) {
    return account.privyRooms.open({.playType = 1,
                                    .baseScore = 100,
                                    .entryBeans = 2000,
                                    .fee = 200,
                                    .games = 4,
                                    .costMode = costMode,
                                    .owner = "江南烟雨"});
  }
  // Returns once the game scene is up and the overlay has gone, so the caller starts at the table.
  // A creation that is refused never satisfies the wait and fails there.
  void create(ZZPRIVYGAME game) {
    dispatchEvent(EVT_PRIVY_CREATE, game);
    until([this] { return models().getSceneType() == SCENE_TYPE::Game; }, "the private table");
    settle();
  }
  // Renders the recorded seat messages as short lines. All sit requests come first and all moves
  // after them, so the result is grouped by kind and doesn't show the order in which they were
  // sent: sit 1, move 3, sit 0 reads back as sit 1, sit 0, move 3.
  std::vector<std::string> seatRequests() {
    std::vector<std::string> lines;
    for (const std::string& body : gameServer.requests(MsgId::REQPrivySitDown)) {
      REQPrivySitDown request;
      request.ParseFromString(body);
      lines.push_back(fmt::format("sit {}", request.seat_id()));
    }
    for (const std::string& body : gameServer.requests(MsgId::REQPrivyExchangeSeat)) {
      REQPrivyExchangeSeat request;
      request.ParseFromString(body);
      lines.push_back(fmt::format("move {}", request.to_seat_id()));
    }
    return lines;
  }
  PrivyModel& privy() { return *models().getPrivyModel(); }
};

TEST_F(PrivyRooms, ABeanRoomIsMadeOfItsRulesAndTheTableJoined) {
  // Starts from another play type than the one asked for, so that the change to BottomUp further
  // down can only come from the room.
  models().setPlayType(PLAYTYPE::Classic);
  create({.createnick = "柚子同学", .playtype = 2, .maintype = 1, .btmoney = 500, .main5river = 1, .costmode = 0});

  const support::WebCall call = webServer.calls("/privy/createtable").back();
  EXPECT_EQ(call["playtype"], "2");
  EXPECT_EQ(call["btmoney"], "500");
  EXPECT_EQ(call["main5river"], "1");
  EXPECT_EQ(call["maintype"], "1");
  EXPECT_EQ(call["createnick"], "柚子同学");

  const int number = gameServer.privyRoom();
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 9999) << "four digits, as the keypad takes them";
  EXPECT_EQ(privy().getPrivyId(), number);
  EXPECT_EQ(privy().getRoomOwnerNick(), "柚子同学");
  EXPECT_EQ(models().getPlayType(), PLAYTYPE::BottomUp) << "the room's, for what counts by the game";
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Privy);
  EXPECT_EQ(models().getRemoteModel()->getGameTableId(), number);
  EXPECT_EQ(models().getTableModel()->getMyRealSeat(), NO_SEAT) << "the joiner arrives without a seat";
}

TEST_F(PrivyRooms, TheRoomsNumberShowsItsInformationAndJoiningSetsTheRoomsOwnerAndPlayType) {
  const support::PrivyRoom room = otherRoom();
  // A stale name is planted so that the owner check fails if the lookup leaves the old value in
  // place.
  privy().setRoomOwnerNick("someone before");
  support::EventLog log;
  log.watch(NTF_OPEN_WINDOW, EVT_CLEAR_SELECTED_NUM);
  dispatchEvent(EVT_GET_PRIVY_ROOMINFO, room.number);
  settle();
  // The keypad event is watched too, so this also shows that a successful lookup doesn't clear the
  // typed number.
  EXPECT_THAT(log.take(), ElementsAre("NTF_OPEN_WINDOW"));
  EXPECT_EQ(privy().getPrivyId(), room.number);
  EXPECT_EQ(privy().getRoomOwnerNick(), "江南烟雨");
  EXPECT_EQ(privy().getCurrentRoomInfo().base_point, 100);

  // Both values are spoiled again after the lookup; the owner and the play type must then be set
  // by the join itself, with play type 1 of the room becoming Classic.
  models().setPlayType(PLAYTYPE::OneSet);
  privy().setRoomOwnerNick("someone before");
  dispatchEvent(EVT_PRIVY_JOINTABLE, room.number);
  until([this] { return models().getSceneType() == SCENE_TYPE::Game; }, "the private table");
  EXPECT_EQ(gameServer.privyRoom(), room.number);
  EXPECT_EQ(privy().getRoomOwnerNick(), "江南烟雨") << "a join names the owner too";
  EXPECT_EQ(models().getPlayType(), PLAYTYPE::Classic);
}

TEST_F(PrivyRooms, JoiningAOneDeckRoomCountsByOneDeck) {
  const support::PrivyRoom room =
      account.privyRooms.open({.playType = 3, .baseScore = 100, .entryBeans = 2000, .fee = 200, .owner = "江南烟雨"});
  // Classic is set first so that OneSet can only come from play type 3 of the joined room.
  models().setPlayType(PLAYTYPE::Classic);
  dispatchEvent(EVT_PRIVY_JOINTABLE, room.number);
  until([this] { return models().getSceneType() == SCENE_TYPE::Game; }, "the private table");
  EXPECT_EQ(models().getPlayType(), PLAYTYPE::OneSet);
}

TEST_F(PrivyRooms, AWrongNumberIsToastedAndClearsTheKeypad) {
  support::EventLog log;
  log.watch(NTF_OPEN_WINDOW, EVT_CLEAR_SELECTED_NUM);
  // No room has been opened in this test, so the number is unknown to the server.
  dispatchEvent(EVT_GET_PRIVY_ROOMINFO, 1234);
  until("房间不存在，请核对房间号");
  // Taking the log also empties it, which is why the same single event is expected again after the
  // second lookup.
  EXPECT_THAT(log.take(), ElementsAre("EVT_CLEAR_SELECTED_NUM"));

  // A reply that names no room opens nothing.
  webServer.answer("/privy/roominfo", R"({"code": 0, "tableid": 4000, "nick": "x"})");
  dispatchEvent(EVT_GET_PRIVY_ROOMINFO, 4000);
  settle();
  EXPECT_THAT(log.take(), ElementsAre("EVT_CLEAR_SELECTED_NUM"));
}

TEST_F(PrivyRooms, TheSpecialRefusalsLeadToTheirDialogs) {
  // One refusal: the web path, the code it answers with, and the events expected in this order. An
  // empty list means that the refusal passes without any of the watched events.
  struct Case {
    const char* path;
    int code;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"/privy/createtable", 1315, {"NTF_SHOW_TABLEERROR"}},
      {"/privy/createtable", 1220, {"NTF_GAME_MONEY_NOT_ENOUGH"}},
      {"/privy/createtable", 1223, {"EVT_GET_FREECHARGE_INFO"}},
      {"/privy/jointable", 1303, {"NTF_SHOW_TABLEERROR"}},
      {"/privy/jointable", 1209, {"EVT_GET_FREECHARGE_INFO"}},
      {"/privy/jointable", 1213, {"NTF_GAME_MONEY_NOT_ENOUGH"}},
      {"/privy/roominfo", 1315, {"NTF_GAME_MONEY_NOT_ENOUGH", "EVT_CLEAR_SELECTED_NUM"}},
      {"/privy/roominfo", 7, {"EVT_CLEAR_SELECTED_NUM"}},
      {"/privy/cfg_v2", 1315, {}},
  };
  const support::PrivyRoom room = otherRoom();
  for (const Case& each : cases) {
    support::EventLog log;
    // The events of success are watched as well, so a refusal that still opened the creation
    // dialog or reported a join would show up as an extra entry.
    log.watch(NTF_SHOW_TABLEERROR, NTF_GAME_MONEY_NOT_ENOUGH, EVT_GET_FREECHARGE_INFO, EVT_CLEAR_SELECTED_NUM,
              SHOW_PRIVY_CREATE, NTF_PRIVY_JOIN_SUCCESS);
    // Raised anew for each case, because a refusal for lack of money lowers it and would leave the
    // next case nothing to detect.
    models().getRemoteModel()->setTipInEnterRoom(true);
    // The refusal is laid over the usual answer of this path alone; behave() at the end of the
    // round takes it away again before the next case.
    webServer.amend(each.path, engine::Value{{"code", each.code}, {"reason", "不行"}});
    const std::string path = each.path;
    if (path == "/privy/createtable") dispatchEvent(EVT_PRIVY_CREATE, ZZPRIVYGAME{.playtype = 1, .btmoney = 100});
    if (path == "/privy/jointable") dispatchEvent(EVT_PRIVY_JOINTABLE, room.number);
    if (path == "/privy/roominfo") dispatchEvent(EVT_GET_PRIVY_ROOMINFO, room.number);
    if (path == "/privy/cfg_v2") dispatchEvent(EVT_PRIVY_CONFIG, 1);
    settle();
    std::vector<std::string> seen = log.take();
    // What the relief money answers in its turn is its own affair.
    if (!each.seen.empty() && each.seen.front() == "EVT_GET_FREECHARGE_INFO" && !seen.empty()) seen.resize(1);
    EXPECT_EQ(seen, each.seen) << each.path << " " << each.code;
    if (!each.seen.empty() && each.seen.front() == "NTF_GAME_MONEY_NOT_ENOUGH") {
      EXPECT_FALSE(models().getRemoteModel()->getTipInEnterRoom());
    }
    webServer.behave();
    wait(3);
  }
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home) << "no refusal leads to a table";
}

TEST_F(PrivyRooms, TheConfigurationKeepsTheCostModeAskedFor) {
  support::EventLog log;
  // The formatter turns the configuration into its cost mode, its number of game counts and its
  // number of rules, so the expected line "1 3 3" means cost mode 1 with three of each.
  log.watchData(SHOW_PRIVY_CREATE, [](const ZZPRIVYCONFIG& config) {
    return fmt::format("{} {} {}", config.costmode, config.games.size(), config.rule.size());
  });
  dispatchEvent(EVT_PRIVY_CONFIG, 1);
  settle();
  EXPECT_THAT(log.take(), ElementsAre("SHOW_PRIVY_CREATE 1 3 3"));
  EXPECT_EQ(privy().getPrivyRoomConfig().costmode, 1);
}

TEST_F(PrivyRooms, TheFriendButtonFollowsTheMenuStateAndAPlayerWithoutASeatSpeaksBesideIt) {
  create({.playtype = 1, .btmoney = 100});
  const GameMenuFriend* friends = top<PrivyGameMenu>()->friendButton();
  using enum ZZMENUSTATE::Switch;
  // Sends a menu update that speaks of the friend button alone.
  const auto allow = [](ZZMENUSTATE::Switch word) { dispatchEvent(NTF_MENUOPT_UPDATE, {.friendButton = word}); };
  EXPECT_TRUE(friends->isButtonVisible());
  allow(Off);
  EXPECT_FALSE(friends->isButtonVisible());
  // The button was switched off just before. Unchanged must leave that standing, so the visibility
  // event that follows has a refusal to run into.
  allow(Unchanged);
  dispatchEvent(NTF_BTN_FRIEND_VISIBLE, true);
  EXPECT_FALSE(friends->isButtonVisible()) << "an unchanged word keeps the refusal, and the folded menu cannot lift it";
  allow(On);
  EXPECT_TRUE(friends->isButtonVisible());

  // Standing, the player's own phrase shows beside the button, without a name.
  const UserModel* users = models().getUserModel();
  dispatchEvent(NTF_PRESET_CHAT, {users->getMyUserId(), 2});
  // Long enough for the bubble to appear and short enough that it is still there to be found.
  wait(0.3);
  EXPECT_TRUE(shows(config::getChatText(2)));
  EXPECT_FALSE(shows(users->getMyDisplayedInfo().name + ":"));
  // Seated, it shows at the seat alone.
  dispatchEvent(EVT_PRIVY_SIT_DOWN, 1);
  until([] { return isSeat(models().getTableModel()->getMyRealSeat()); }, "a seat");
  settle();
  // The first phrase has to be off the screen by now, or its bubble could be counted together with
  // the next one.
  wait(5);
  dispatchEvent(NTF_PRESET_CHAT, {users->getMyUserId(), 3});
  wait(0.3);
  // Counts the bubbles that are shown, not those that exist, since a RolePop may be in the tree
  // while hidden.
  EXPECT_EQ(std::ranges::count_if(all<RolePop>(), [](const RolePop* pop) { return pop->isShown(); }), 1)
      << "the seat's bubble only";
}

// A tap names a seat as seen from the player, the request a real one: real = (own seat + tapped
// seat) % 4. From seat 1 a tap on 2 asks for 3, and from seat 3 a tap on 1 asks for 0. A player
// who has not sat yet has no turn, so the first tap on 1 asks for 1.
TEST_F(PrivyRooms, SeatRequestsCarryTheRealSeatAsTheTableIsTurned) {
  create({.playtype = 1, .btmoney = 100});
  models().setTableMode(registry().createTableMode(ROOMTYPE::Privy));
  // Seat 2 holds a bot; the stand-in's seats are real ones.
  const auto mySeat = [] { return models().getTableModel()->getMyRealSeat(); };
  dispatchEvent(EVT_PRIVY_SIT_DOWN, 1);
  until([&] { return mySeat() == 1; }, "seat 1");
  settle();
  dispatchEvent(EVT_PRIVY_SIT_DOWN, 2);  // from real seat 1, the seat opposite
  until([&] { return mySeat() == 3; }, "seat 3");
  settle();
  dispatchEvent(EVT_PRIVY_STAND_UP);
  // The answer frees the seat for the room; the table's own news of it may come some frames later.
  until([&] { return privy().getCurrRealSeat() == NO_SEAT && mySeat() == NO_SEAT; }, "standing");
  settle();
  // The seat just left is remembered after standing up, and the next tap is still counted from it.
  EXPECT_EQ(privy().getLastRealSeat(), 3);
  dispatchEvent(EVT_PRIVY_SIT_DOWN, 1);  // still turned as from seat 3
  until([&] { return mySeat() == 0; }, "seat 0");
  settle();
  // Seats run from 0 to 3. Neither of these taps may reach the server, which the request list at
  // the end confirms.
  for (int outside : {4, -1}) dispatchEvent(EVT_PRIVY_SIT_DOWN, outside);
  dispatchEvent(EVT_READY);
  // Either state will do, because the hand can begin before the Ready state is ever observed.
  until(
      [this] {
        return models().getRemoteModel()->getOnlineState() == ONLINE_STATE::Ready ||
               models().getRemoteModel()->getOnlineState() == ONLINE_STATE::Playing;
      },
      "ready");
  // The overlay check makes sense only while the player is still waiting. If the hand has already
  // started it is skipped, and the request list still holds either way.
  if (models().getRemoteModel()->getOnlineState() == ONLINE_STATE::Ready) {
    dispatchEvent(EVT_PRIVY_SIT_DOWN, 1);
    EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing()) << "a ready player's tap shows no overlay";
  }
  settle();
  EXPECT_THAT(seatRequests(), ElementsAre("sit 1", "sit 0", "move 3"));
}

TEST_F(PrivyRooms, ALaunchLinkJoinsItsRoomOnceAndADamagedOneIsForgotten) {
  const support::PrivyRoom room = otherRoom();
  support::EventLog log;
  // Without a formatter the log writes the event's own value after its name, here the room number.
  log.watchData(EVT_PRIVY_JOINTABLE);
  const std::string good = writePrivyInvitation({.gameid = 3, .roomid = room.number});
  // In turn: data that can't be decoded, a query without the parameter, an invitation to room 0,
  // and a good invitation under a path that isn't the invitation's.
  const std::pair<std::string, std::string> damaged[] = {
      {INNER_LINK_PATH, "data=%%%"},
      {INNER_LINK_PATH, "x=1&y=2"},
      {INNER_LINK_PATH, "data=" + writePrivyInvitation({.roomid = 0})},
      {"/elsewhere", "data=" + good},
  };
  for (const auto& [path, data] : damaged) {
    PlatformFunction::onSaveSchemesData(path, data);
    dispatchEvent(EVT_CHECK_SCHEMES);
    // The stored path is emptied even when the link leads nowhere, so a damaged link isn't tried
    // again at the next check.
    EXPECT_EQ(PlatformFunction::getSchemePath(), "") << data;
  }
  EXPECT_THAT(log.take(), IsEmpty());

  PlatformFunction::onSaveSchemesData(INNER_LINK_PATH, "from=share&data=" + good);
  dispatchEvent(EVT_CHECK_SCHEMES);
  // The first check has used the link up, so this one must not join a second time; the log below
  // holds a single join.
  dispatchEvent(EVT_CHECK_SCHEMES);  // coming back from the background
  EXPECT_THAT(log.take(), ElementsAre(fmt::format("EVT_PRIVY_JOINTABLE {}", room.number)));
  until([this] { return models().getSceneType() == SCENE_TYPE::Game; }, "the private table");
  EXPECT_EQ(gameServer.privyRoom(), room.number);
}

}  // namespace
