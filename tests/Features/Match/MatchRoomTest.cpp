// The tournament rooms' page: its tiles, two to a row and read left to right, and its corner buttons.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Match/Rankings/MatchRankEnterDialog.h"
#include "Features/Match/Rankings/MatchRankLayer.h"
#include "Features/Match/Room/MatchMilitaryLayer.h"
#include "Features/Match/Room/MatchRoomLevelLayer.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The vertical distance between two rows of tiles, against which the tests check the grid.
constexpr float ROW_PITCH = 220;

/// A match of the stand-in's kind under another id and title; the second is free.
PKROOM tournament(int matchId, bool free) {
  // The room id and the match id are the same number, so either identifies the tile in a test.
  PKROOM room{.roomid = matchId, .roomtype = static_cast<int>(ROOMTYPE::Match), .playtype = 1};
  room.matchinfo = {.matchid = matchId, .title = fmt::format("第{}场", matchId), .desc = "满12人开赛"};
  // The paid match costs 2000 of prop 800, which the tile shows as 游戏豆 x2000.
  if (!free) room.matchinfo.cost.props.push_back({.id = 800, .num = 2000});
  // A physical item alone makes no fee on the tile.
  if (free) room.matchinfo.cost.realprops.push_back({"", 1, "保温杯"});
  return room;
}

// Runs each test on every screen size. The rooms are put into the model directly, so their number
// and fees can be chosen without changing the server's answers.
class MatchRooms : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  void enterRooms(std::vector<PKROOM> rooms) {
    // The rooms must be in the model before the scene changes, since the page builds its tiles
    // from them. Calling this again while the rooms are open builds the page anew.
    models().getMatchModel()->setMatchRoomInfo(std::move(rooms));
    models().getRemoteModel()->setInMatchRoom(true);  // as the hall's way in leaves it
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Match);
    until([this] { return top<MatchRoomLevelLayer>() != nullptr; }, "the tournament rooms");
    wait(2);  // the tiles have slid in
  }
  // Looks the page up at each call, because entering the rooms a second time replaces it and a
  // pointer kept from before would no longer serve.
  MatchRoomLevelLayer* page() { return top<MatchRoomLevelLayer>(); }
};

TEST_P(MatchRooms, TilesFillTwoColumnsFromTheTopAndATapOpensTheMatchDetails) {
  launchLoggedIn({.size = GetParam()});
  enterRooms({tournament(4001, false)});
  ASSERT_EQ(page()->tiles().size(), 1);
  const MatchRoomLevelItem* only = page()->tiles().front();
  EXPECT_FLOAT_EQ(only->position().x, MatchRoomLevelLayer::getLevelItemX(0));
  EXPECT_TRUE(shows("报名：") && shows("游戏豆 x2000"));
  EXPECT_TRUE(models().getMatchModel()->getInMatchRoom());
  EXPECT_THAT(layoutFaults(page()), IsEmpty());
  gallery("match_rooms_one");

  std::vector<PKROOM> five;
  // Even ids are free, so 4002 and 4004 show no fee and the grid mixes both kinds of tile.
  for (int id = 4001; id <= 4005; ++id) five.push_back(tournament(id, id % 2 == 0));
  enterRooms(five);
  const auto& tiles = page()->tiles();
  ASSERT_EQ(tiles.size(), 5);
  // Tiles 0 and 1 form the first row, 2 and 3 the second, and 4 stands alone in the third.
  // Comparing 0 with 2 and 2 with 4 checks both steps between rows, and each pair is compared for
  // level.
  for (int i : {0, 2}) {
    EXPECT_FLOAT_EQ(tiles[i]->position().y - tiles[i + 2]->position().y, ROW_PITCH) << i;
    EXPECT_FLOAT_EQ(tiles[i]->position().y, tiles[i + 1]->position().y) << "a row's two tiles stand level";
  }
  EXPECT_FLOAT_EQ(tiles[4]->position().x, MatchRoomLevelLayer::getLevelItemX(0)) << "the last stands alone at the left";
  // A tile lies in the scroll view's inner container, so the view is two parents up. The cast is
  // asserted because everything below reads the view.
  const auto* view = dynamic_cast<const engine::ScrollView*>(tiles[0]->parent()->parent());
  ASSERT_NE(view, nullptr);
  // A grid lower than the view keeps the view's height; a taller one scrolls up to its top row.
  const bool scrolls = view->height() < 3 * ROW_PITCH;
  EXPECT_FLOAT_EQ(view->innerSize().height, scrolls ? tiles[0]->position().y + 238 : view->height());
  // Holds with and without scrolling: the top tile must fit below the upper end of the content, or
  // it could never be brought fully into view.
  EXPECT_GE(view->innerSize().height, tiles[0]->position().y + tiles[0]->height());
  EXPECT_TRUE(shows("报名：免费")) << "a physical item alone is no fee";
  EXPECT_THAT(layoutFaults(page()), IsEmpty());
  gallery("match_rooms_five");

  // The board drops the list of the other rooms; Back folds it up again.
  tap("比赛场");
  until("经典场");
  wait(0.5);
  gallery("match_rooms_list");
  back();
  untilGone("经典场");

  support::EventLog log;
  log.watchData(NTF_OPEN_WINDOW);
  tap("第4002场");
  EXPECT_THAT(log.take(), ElementsAre("NTF_OPEN_WINDOW MatchDetailInfoMediator"));
  // The tap stores the chosen room as the current one before the window is asked for, and the
  // window finds its match there.
  EXPECT_EQ(models().getRoomModel()->getCurrentRoomInfo().matchinfo.title, "第4002场");

  // Leaving for the home must clear the flag that entering set, since the ranking requests go by
  // it to tell the rooms from a table.
  changeScene(SCENE_TYPE::Home);
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  EXPECT_FALSE(models().getMatchModel()->getInMatchRoom());
}

TEST_P(MatchRooms, TheRecordButtonAsksForTheRecordAndTheRankingEntryShowsOnlyWhenOffered) {
  launchLoggedIn({.size = GetParam()});
  // The login asks whether to offer the rankings; a late answer would undo what the test sets.
  until([] { return !engine::http().busy(); }, "the login's requests");
  models().getMatchModel()->setIsShow(0);
  enterRooms({tournament(4001, false)});
  EXPECT_FALSE(shows("match/bg_match_rank_enter.png"));
  // The status event changes the look of an existing entry. Without one it must neither fail nor
  // create it.
  dispatchEvent(NTF_MATCH_RANKENTER_BUTTON_STATUS, 1);  // nothing to swap
  EXPECT_FALSE(shows("match/bg_match_rank_enter.png"));

  tap("match/btn_match_military.png");
  // The request is awaited first and the window second, so a failure tells whether the button or
  // the answer went wrong.
  until([&] { return !webServer.calls("/match/record").empty(); }, "the record");
  until([this] { return top<MatchMilitaryLayer>() != nullptr; }, "the record to open");
  back();
  until([this] { return top<MatchMilitaryLayer>() == nullptr; }, "the record to close");

  // The offer is changed while the rooms are open, and they are then entered again so that the
  // page is built with the new value.
  models().getMatchModel()->setIsShow(1);
  enterRooms({tournament(4001, false)});
  EXPECT_TRUE(page()->rankEntryPressable());
  gallery("match_rooms_ranking_entry");
  tap("match/bg_match_rank_enter.png");
  until([&] { return !webServer.calls("/match/rank/cfg/v1").empty(); }, "the ranking configurations");
}

TEST_P(MatchRooms, SeveralRankingsOpenAStripWhoseButtonChoosesOneAndATouchBesideItClosesIt) {
  launchLoggedIn({.size = GetParam()});
  engine::ValueList pages;
  // Three configurations for two kinds of match: the second and third share type 2, so the strip
  // must merge them into one button. The day ids become 20240601 and 20240602.
  for (auto [type, picture] : {std::pair{1, "daily"}, {2, "weekly"}, {2, "daily"}}) {
    pages.push_back(engine::Value{
        {"type", type},
        {"curid", 20240600 + type},
        {"buttonurl", fmt::format("http://{}/pictures/match/btn_rank_enter_{}.png", webServer.host(), picture)}});
  }
  webServer.amend("/match/rank/cfg/v1", engine::Value{{"RankCfgList", pages}});
  enterRooms({tournament(4001, false)});
  tap("match/bg_match_rank_enter.png");
  until([this] { return top<MatchRankEnterDialog>() != nullptr; }, "the strip");
  // Gives the strip time to settle, since its size, the visibility of its buttons and its layout
  // are checked next.
  wait(1);
  const MatchRankEnterDialog* strip = top<MatchRankEnterDialog>();
  ASSERT_EQ(strip->items().size(), 2) << "one button for each kind of match, the first picture counting";
  EXPECT_EQ(strip->container()->size(), MatchRankEnterDialog::getContainerSize(2));
  // The size follows from the number of buttons alone, so three can be checked without opening
  // such a strip.
  EXPECT_EQ(MatchRankEnterDialog::getContainerSize(3).width, 428);
  for (const MatchRankEnterItem* item : strip->items()) EXPECT_TRUE(item->isVisible());
  EXPECT_FALSE(page()->rankEntryPressable()) << "the entry stands still while the strip is open";
  EXPECT_THAT(layoutFaults(strip), IsEmpty());
  gallery("match_rank_entry_strip");

  // The second button stands for type 2, so the request must carry the matchid 2 and the selected
  // day is that configuration's own, 20240600 + 2.
  tap(strip->items()[1]);
  until([&] { return !webServer.calls("/match/rank/v1").empty(); }, "the ranking of the chosen match");
  // Its answer takes the waiting overlay away, which would take the next touch.
  until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "the ranking's answer");
  EXPECT_EQ(webServer.calls("/match/rank/v1").back()["matchid"], "2");
  EXPECT_EQ(models().getMatchModel()->getSelectedDayId(), 20240602);
  ASSERT_TRUE(top<MatchRankEnterDialog>()) << "the strip stays open";
  // Beneath the ranking that it opened.
  until([this] { return top<MatchRankLayer>() != nullptr; }, "the daily ranking");
  wait(1);
  // Back takes the ranking away and leaves the strip beneath it, which the next touch needs.
  back();
  until([this] { return top<MatchRankLayer>() == nullptr; }, "the daily ranking to close");

  // The middle of the screen lies beside the strip. Closing it this way must also make the entry
  // on the page pressable again.
  tap(engine::Point{device().width / 2, device().height / 2});
  until([this] { return top<MatchRankEnterDialog>() == nullptr; }, "the strip to close");
  EXPECT_TRUE(page()->rankEntryPressable());
}

// One run for each screen size, named by width and height.
INSTANTIATE_TEST_SUITE_P(Screens, MatchRooms, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
