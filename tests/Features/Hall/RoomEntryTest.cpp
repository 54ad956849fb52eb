// Choosing a room: the room-level page's tabs, and entries that the web server answers with a room we do not know.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/Hall/Home/RoomSelectCell.h"
#include "Features/Hall/Rooms/RoomLevelItem.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OnlineParams.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Support/EventLog.h"
#include "Support/ScriptedWebServer.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

using RoomLevels = support::GameTest;

TEST_F(RoomLevels, ATabWithoutRoomsShowsAnEmptyPage) {
  launchToHome();
  RoomModel* rooms = models().getRoomModel();
  rooms->setListRoomInfo({{.roomid = 101, .roomtype = 1, .playtype = 1, .roomname = "新手场"},
                          {.roomid = 102, .roomtype = 1, .playtype = 1, .roomname = "初级场"}});
  rooms->setCurSelectType(ROME_SELECT_TYPE::Classic);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  until("炒底玩法");
  wait(1);
  EXPECT_THAT(all<RoomLevelItem>(), SizeIs(2));

  tap("炒底玩法");
  wait(0.5);
  EXPECT_THAT(all<RoomLevelItem>(), IsEmpty()) << "the classic rooms stand under the other title";
  EXPECT_FALSE(shows("home/btn_quick_enter_new.png"));

  tap("经典玩法");
  wait(0.5);
  EXPECT_THAT(all<RoomLevelItem>(), SizeIs(2));
}

// The light passes over the cards one after another, a second apart, and again once all have had it; on the real
// clock too, whose time moves between the page's opening and the making of its first card.
TEST_F(RoomLevels, TheLightPassesOverTheCardsInTurn) {
  launchToHome();
  models().getRoomModel()->setListRoomInfo({{.roomid = 101, .roomtype = 1, .playtype = 1, .roomname = "新手场"},
                                            {.roomid = 102, .roomtype = 1, .playtype = 1, .roomname = "初级场"},
                                            {.roomid = 103, .roomtype = 1, .playtype = 1, .roomname = "高级场"}});
  models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Classic);
  const engine::Clock stepped = engine::clock();
  engine::clock() = engine::Clock();
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  auto lit = [this] {
    std::vector<int> cards;
    const auto items = all<RoomLevelItem>();
    for (int card = 0; card < std::ssize(items); ++card) {
      std::vector<engine::Node*> open{items[card]};
      while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (auto* light = dynamic_cast<engine::Animation*>(node);
            light && light->shownPicture() == "Ani_pm_si_saoguang" && light->isPlaying())
          cards.push_back(card);
        for (engine::Node* child : node->children()) open.push_back(child);
      }
    }
    return cards;
  };
  std::vector<std::pair<int, int>> starts;  // Tenths of a second from the scene's change, and the card lit.
  std::vector<int> before;
  for (int tenth = 0; tenth <= 70; ++tenth) {
    if (tenth > 0) wait(0.1f);
    const std::vector<int> now = lit();
    for (int card : now)
      if (std::ranges::find(before, card) == before.end()) starts.emplace_back(tenth, card);
    before = now;
  }
  engine::clock() = stepped;
  ASSERT_THAT(all<RoomLevelItem>(), SizeIs(3));
  ASSERT_GE(starts.size(), 4u);
  const int expected[][2] = {{0, 0}, {10, 1}, {20, 2}, {40, 0}};
  for (int turn = 0; turn < 4; ++turn) {
    EXPECT_EQ(starts[turn].second, expected[turn][1]) << "turn " << turn;
    EXPECT_NEAR(starts[turn].first - starts[0].first, expected[turn][0], 1) << "turn " << turn;
  }
}

// A server may list thousands of rooms: the strip makes only the cards in sight, each with lights and animations that
// step in every frame, and makes the others as they come into it.
TEST_F(RoomLevels, ALongListMakesOnlyTheCardsInSight) {
  launchToHome();
  std::vector<PKROOM> list;
  for (int i = 0; i < 2000; ++i)
    list.push_back({.roomid = 1000 + i, .roomtype = 1, .playtype = 1, .roomname = fmt::format("场{}", i)});
  models().getRoomModel()->setListRoomInfo(list);
  models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Classic);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  until("炒底玩法");
  wait(1);
  auto names = [this] {
    std::vector<std::string> shown;
    for (int i : {0, 1, 1998, 1999})
      if (findWhole(fmt::format("场{}", i))) shown.push_back(fmt::format("场{}", i));
    return shown;
  };
  ASSERT_THAT(all<RoomLevelItem>(), SizeIs(5));
  EXPECT_THAT(names(), testing::ElementsAre("场0", "场1"));

  auto* strip = dynamic_cast<engine::ScrollView*>(all<RoomLevelItem>().front()->parent()->parent()->parent());
  ASSERT_NE(strip, nullptr);
  strip->jumpToPercent(100);
  wait(0.5);
  EXPECT_THAT(all<RoomLevelItem>(), SizeIs(5));
  EXPECT_THAT(names(), testing::ElementsAre("场1998", "场1999"));

  support::EventLog events;
  events.watchData(VIEW_ROOM_LEVEL);
  tap("场1999");
  EXPECT_THAT(events.take(), testing::ElementsAre("VIEW_ROOM_LEVEL 2999")) << "a card made late chooses its room";
}

using HomeRooms = support::GameTest;

TEST_F(HomeRooms, TheShownSideGameFallsBackToTheFirstWhenTheListShrinks) {
  launchToHome();
  models().getRemoteModel()->setOnline(true);
  models().getUserModel()->setMyCardAge(9);
  onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
  AttachedGameModel* games = models().getAttachedGameModel();
  games->setAttachedGameConfig({{.id = 1}});
  games->setAttachedH5Config({{.id = "h5"}});
  games->setH5ShowInHall(true);
  dispatchEvent(NTF_ATTACHED_GAME_STATE);
  wait(0.5);
  EXPECT_FALSE(shows("home/btn_hall_attached.png"));
  tap("home/btn_hall_exchange_roomtype.png");
  EXPECT_TRUE(shows("home/btn_hall_attached.png"));

  games->setH5ShowInHall(false);
  dispatchEvent(NTF_ATTACHED_GAME_STATE);
  wait(0.5);
  EXPECT_TRUE(shows("home/btn_hall_attached.png"));
  EXPECT_FALSE(shows("home/btn_hall_exchange_roomtype.png"));
}

TEST_F(HomeRooms, TheWebGameEntryLogsInToThatGame) {
  support::ScriptedWebServer sdk;
  launchToHome();
  models().getUserModel()->setMyCardAge(9);
  onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
  AttachedGameModel* games = models().getAttachedGameModel();
  games->setAttachedH5Config({{.id = "h5", .domain_url = "http://" + sdk.host()}});
  games->setH5ShowInHall(true);
  dispatchEvent(NTF_ATTACHED_GAME_STATE);
  wait(0.5);
  ASSERT_THAT(all<RoomSelectCell>(), SizeIs(3));

  tap(all<RoomSelectCell>().back());
  until("您还没有登录，不能进入游戏");
  EXPECT_THAT(sdk.requests(), IsEmpty()) << "offline the prompt comes instead";

  tap("暂时不");
  models().getRemoteModel()->setOnline(true);
  wait(0.5);
  sdk.answer({.body = R"({"code":3})"});
  tap(all<RoomSelectCell>().back());
  until([&] { return !sdk.requests().empty(); }, "the web game's login");
  EXPECT_THAT(sdk.requests().front().target, testing::StartsWith("/sdk/v1/login?appid=h5&"));
}

using QuickEntry = support::OnlineTest;

TEST_F(QuickEntry, ARoomThatTheListLacksIsRefusedAndLeavesTheHallFree) {
  launchLoggedIn();
  wait(2);  // The hall's own requests, which end by lifting any overlay, are answered.
  support::EventLog events;
  events.watch(EVT_MATCH_TABLE);
  webServer.amend("/quickenterroom", {{"roomid", 999}});

  dispatchEvent(EVT_QUICK_ENTER);
  until("房间号无效，请手动选择房间！");
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing()) << "the overlay holds the hall";
  EXPECT_THAT(events.take(), IsEmpty());
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);

  // The entry is over, so the next one goes out.
  webServer.behave();
  dispatchEvent(EVT_QUICK_ENTER);
  until([this] { return webServer.calls("/quickenterroom").size() == 2; }, "a second request");
}

// From the home the quick start goes back into the room last entered where its table is found later, and else asks
// for a room of the last play type beside it.
TEST_F(QuickEntry, FromTheHomeARoomOfFloatingStakesIsEnteredAgainByItsNumber) {
  launchLoggedIn();
  wait(2);
  // Each answer names a room that the list lacks, so that the player stays at the home.
  for (const char* path : {"/enterroom", "/quickenterroom"}) webServer.amend(path, {{"roomid", 999}});
  LocalStorageModel* storage = models().getLocalStorageModel();
  storage->setRecordPlayType(PLAYTYPE::Classic);
  const struct {
    int lastRoom;
    const char* path;
  } cases[] = {{support::room::Floating, "/enterroom"}, {101, "/quickenterroom"}};
  for (const auto& [lastRoom, path] : cases) {
    ASSERT_EQ(models().getSceneType(), SCENE_TYPE::Home);
    storage->setRecordRoomId(lastRoom);
    const std::size_t before = webServer.calls(path).size();
    dispatchEvent(EVT_QUICK_ENTER);
    until([&] { return webServer.calls(path).size() == before + 1; }, path);
    EXPECT_EQ(webServer.calls(path).back()["roomid"], std::to_string(lastRoom)) << path;
    wait(1);
  }
  EXPECT_THAT(webServer.calls("/enterroom"), SizeIs(1)) << "the room of even stakes is not entered by its number";
}

}  // namespace
