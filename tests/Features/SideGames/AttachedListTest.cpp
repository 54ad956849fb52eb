// The row of attached games on the "找刺激" tab: its icons, their rings while a game is fetched, and its layout.
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/SideGames/Attached/AttachedGameList.h"
#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Widgets/DownloadProgress.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Puts the games straight into the model instead of having a web server list them, so the tests
// set each game's state themselves.
struct AttachedList : support::GameTest {
  explicit AttachedList(engine::Size size = support::SCREEN_SIZES[0]) {
    launchToHome({.size = size});
    models().getUserModel()->setMyCardAge(9);
    onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
  }
  // The model and the selected tab are set before the scene changes, so that the row finds its
  // games when it is built. Returns null if no list appeared, which the tests assert against
  // before using it.
  AttachedGameList* open(std::vector<ZZATTACHEDGAMEINFO> games, std::vector<ZZATTACHEDH5INFO> h5Games = {}) {
    AttachedGameModel* model = models().getAttachedGameModel();
    model->setAttachedGameConfig(std::move(games));
    model->setAttachedH5Config(std::move(h5Games));
    models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Attached);
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Attached);
    until("找刺激");
    wait(1);
    return all<AttachedGameList>().empty() ? nullptr : all<AttachedGameList>().front();
  }
  static ZZATTACHEDGAMEINFO game(int id, bool active = true) { return {.id = id, .name = "游戏", .active = active}; }
  support::EventLog events;
};

TEST_F(AttachedList, TheRingFollowsTheDownloadAndOnlyActiveGamesCanBePressed) {
  AttachedGameList* list = open({game(7), game(8, false)}, {{.id = "h5"}});
  ASSERT_NE(list, nullptr);
  events.watchData(EVT_GET_UPDATE_CONFIG);
  events.watchData(EVT_ATTACHED_H5_LAUNCH);
  tap(list->menuItem(8));
  tap(list->menuItem(7));
  // The inactive game 8 was tapped first and left no entry, and the tap on game 7 was not taken
  // for an H5 launch, which is watched too.
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_UPDATE_CONFIG 7"));

  DownloadProgress* ring = list->progressBar(7);
  EXPECT_FALSE(ring->isVisible());
  dispatchEvent(NTF_DOWNLOAD_PROGRESS, {.gameId = 7, .percent = 35, .text = ""});
  EXPECT_TRUE(ring->isVisible());
  EXPECT_TRUE(shows("35%"));
  EXPECT_FALSE(list->menuItem(7)->isEnabled());
  dispatchEvent(NTF_ATTACHED_WAITING_UPDATE, {.gameId = 7, .text = "等待更新"});
  EXPECT_TRUE(shows("等待更新"));
  gallery("attached-list-waiting");

  // The end of a download hides the ring and lets the icon be pressed again.
  dispatchEvent(NTF_DOWNLOAD_RESULT, {.gameId = 7, .code = 1});
  EXPECT_FALSE(ring->isVisible());
  EXPECT_TRUE(list->menuItem(7)->isEnabled());
  dispatchEvent(NTF_DOWNLOAD_PROGRESS, {.gameId = 99, .percent = 10, .text = ""});
  EXPECT_FALSE(shows("10%")) << "a game without a ring";

  // Changing the tab removes the list, so list and ring must not be used from here on; the check
  // below goes by the text on screen.
  tap("经典玩法");
  wait(0.5);
  EXPECT_THAT(all<AttachedGameList>(), IsEmpty());
  dispatchEvent(NTF_DOWNLOAD_PROGRESS, {.gameId = 7, .percent = 50, .text = ""});
  EXPECT_FALSE(shows("50%")) << "the list and its mediator have gone with the tab";
}

TEST_F(AttachedList, OneIconStandsLeftOfTheMiddleAndManyScroll) {
  AttachedGameList* list = open({game(1)});
  ASSERT_NE(list, nullptr);
  auto* strip = all<engine::ScrollView>().front();
  // For a list 800 wide the single icon's strip would start at 400 - 126 = 274.
  EXPECT_FLOAT_EQ(strip->position().x, AttachedGameList::SIZE.width / 2 - 126);
  gallery("attached-list-one");

  std::vector<ZZATTACHEDGAMEINFO> many;
  for (int id = 1; id <= 6; ++id) many.push_back(game(id));
  // The scene is built anew, so both the list and the strip have to be fetched again.
  list = open(many);
  strip = all<engine::ScrollView>().front();
  // The strip is held to the list's width while its content is wider, which is what makes the row
  // scroll.
  EXPECT_FLOAT_EQ(strip->width(), AttachedGameList::SIZE.width);
  EXPECT_GT(strip->innerSize().width, AttachedGameList::SIZE.width);
  EXPECT_FLOAT_EQ(list->menuItem(1)->parent()->position().x, 50) << "a scrolling row starts further in";
}

// A fixture of its own, so that only the gallery runs on every screen size; the tests above keep
// to the first size through the default argument.
struct AttachedListGallery : AttachedList, testing::WithParamInterface<engine::Size> {
  AttachedListGallery() : AttachedList(GetParam()) {}
};

TEST_P(AttachedListGallery, IdlePercentWaitingAndOneIcon) {
  AttachedGameList* list = open({game(7), game(8)});
  ASSERT_NE(list, nullptr);
  gallery("attached-list-idle");
  // One ring shows a percentage and the other a waiting text at the same time, so the layout check
  // covers both.
  dispatchEvent(NTF_DOWNLOAD_PROGRESS, {.gameId = 7, .percent = 35, .text = ""});
  dispatchEvent(NTF_ATTACHED_WAITING_UPDATE, {.gameId = 8, .text = "等待更新"});
  EXPECT_THAT(layoutFaults(list), IsEmpty());
  gallery("attached-list-percent-waiting");
  open({game(7)});
  gallery("attached-list-one-icon");
}

// Names each run by its size, 1280 by 720 becoming 1280x720. GoogleTest accepts only letters,
// digits and underscores here and wants each name once, so the sizes have to be whole and
// distinct.
INSTANTIATE_TEST_SUITE_P(Screens, AttachedListGallery, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
