/*
 * Checks the home's navigation: the row of cells, the tray behind the "more" button, the banner,
 * the red dots and the way back. The row is kept in the config functions, and the module on screen
 * shows its first five cells in the bar and the rest in the tray. Most tests change a model or
 * send an event and then read the widgets. The last one opens the tray at several screen sizes and
 * compares its box with whatever the bar's cells draw.
 */
#include <gmock/gmock.h>

#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Navigate/HallButtons.h"
#include "Features/Hall/Navigate/HomeMoreFunctionPanel.h"
#include "Features/Hall/Navigate/NavigateBanner.h"
#include "Features/Hall/Navigate/NavigateLayer.h"
#include "Features/Hall/Navigate/NavigateModule.h"
#include "Features/Hall/Rooms/RoomSelectPanel.h"
#include "Models/AppModel.h"
#include "Models/Config/HallCells.h"
#include "Models/Config/RoomCells.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Social/MailModel.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SceneEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"

namespace {

using enum NavigateCellType;
using testing::ElementsAre;
using testing::IsEmpty;

class Navigate : public support::GameTest {
 protected:
  void SetUp() override {
    launchToHome();
    wait(2.5);
  }

  NavigateModule* module() const { return top<NavigateModule>(); }
  NavigateBanner* banner() const { return top<NavigateBanner>(); }

  // Reduces cells to their types, so that a whole row can be compared in one matcher.
  static std::vector<NavigateCellType> kinds(const std::vector<NavigateCellInfo>& cells) {
    std::vector<NavigateCellType> found;
    for (const auto& cell : cells) found.push_back(cell.type);
    return found;
  }
};

TEST_F(Navigate, TheRowOfCellsKeepsWhatWasRemovedForTheRun) {
  // The first build has already taken out what this edition hides.
  auto current = kinds(config::getCurrNavigateCellInfo());
  EXPECT_EQ(std::ranges::count(current, MoreGames), 0);
  // Removing a cell shortens the current row, while the initial list keeps its 11 entries, the
  // hidden one included.
  EXPECT_EQ(config::getInitialNavigateCellInfo().size(), 11);

  // Walks the initial list rather than the current one, which shrinks with each removal.
  for (const auto& cell : config::getInitialNavigateCellInfo()) config::removeCellInfoByType(cell.type);
  // The refill comes from the full initial list, so the cell that this edition hides is back as
  // well. That is why MoreGames appears in the next expected row.
  EXPECT_EQ(config::getCurrNavigateCellInfo().size(), 11) << "an empty row starts again";

  for (auto type : {Exchange, FreeMoney, Rankings, Activities, ShareForMoney, Service}) {
    config::removeCellInfoByType(type);
  }
  // Six of the 11 are removed and five remain, still in their old order.
  EXPECT_THAT(kinds(config::getCurrNavigateCellInfo()), ElementsAre(Tasks, Replays, Mail, Recommend, MoreGames));
  EXPECT_THAT(config::getLeftCellInfoInMoreFunction(), IsEmpty()) << "five fit in the bar";
  config::removeCellInfoByType(MoreGames);
  config::updateCellInfoRedDotByType(MoreGames, true);  // gone: nothing changes
  config::updateCellInfoRedDotByType(Mail, true);
  const auto row = config::getCurrNavigateCellInfo();
  EXPECT_THAT(kinds(row), ElementsAre(Tasks, Replays, Mail, Recommend));
  // Index 2 is Mail. The failed update of the removed cell must not have lit a dot on another one.
  EXPECT_TRUE(row[2].redDot && !row[0].redDot && !row[3].redDot);
}

TEST_F(Navigate, TheBarShowsFiveCellsAndTheRestOpenBehindMore) {
  const auto row = config::getCurrNavigateCellInfo();
  ASSERT_GE(row.size(), 7);
  // A cell without a parent is not part of the scene, so this counts the cells that really stand
  // in the bar.
  EXPECT_EQ(std::ranges::count_if(module()->cells(), [](const auto& cell) { return cell->parent() != nullptr; }), 5);
  HomeMoreFunctionPanel* panel = module()->morePanel();
  ASSERT_TRUE(module()->moreButton() && panel);
  // The bar takes five and the tray the rest: a row of seven, the least allowed above, leaves two.
  EXPECT_EQ(panel->cells().size(), row.size() - 5);
  EXPECT_GE(panel->background()->width(), HomeMoreFunctionPanel::MIN_WIDTH);
  EXPECT_FALSE(panel->isOpen());

  tap("button/btn_more_function.png");
  wait(0.5);
  EXPECT_TRUE(panel->isOpen());
  EXPECT_TRUE(shows("button/btn_mail.png"));
  tap("button/btn_more_function.png");  // reaches both the panel and the button: it closes
  wait(0.5);
  EXPECT_FALSE(panel->isOpen());
}

TEST_F(Navigate, OfflineOnlyTheOpenButtonsActAndBackAsksBeforeQuitting) {
  int feedbackKit = 0;
  // The comparison adds 1 for each "showFeedback" call and 0 for any other, so the counter holds
  // the number of times the kit was asked for.
  java::observeCalls(
      [&](const java::Method& method, const ValueList&) { feedbackKit += method.name == std::string("showFeedback"); });
  support::EventLog events;
  // The rank and sign events are watched to show that they are not sent: without a login those
  // buttons must bring up the question instead.
  events.watch(EVT_AUTO_LOGIN, NTF_OPEN_RANK_WINDOW, NTF_SHOW_SIGN, EVT_QUICK_ENTER, EVT_GET_MORE_GAME);

  tap("button/btn_rank.png");
  until("您还没有登录，不能进入游戏");
  tap("暂时不");
  wait(0.5);
  tap("home/btn_sign.png");
  until("您还没有登录，不能进入游戏");
  tap("暂时不");
  wait(0.5);
  EXPECT_THAT(events.take(), IsEmpty());

  tap("button/btn_people_serve.png");
  EXPECT_EQ(feedbackKit, 1);
  until(PlatformFunction::NO_FEEDBACK, 1);  // this machine has no such kit, and says so
  tap("button/btn_clickMe.png");
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_LOGIN"));
  // The kit of this machine stays silent, as a kit does of a login that fails.
  wait(11);
  // The retry question must not come too early. It is still absent 11 seconds after the tap and
  // has to appear soon after that.
  EXPECT_FALSE(shows("您没登录成功，点击再试一次"));
  until("您没登录成功，点击再试一次", 2);
  tap("取 消");
  wait(0.5);

  back();
  until("真的要退出游戏吗？");
  tap("取 消");
  untilGone("真的要退出游戏吗？");
  gallery("home_after_exit_cancelled");

  dispatchEvent(NOTIFY_CLICK_BUTTON, 23);  // more games, whose cell this edition hides
  // The list holds everything watched since the login attempt, so it also shows that cancelling
  // the retry did not start a second login.
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_MORE_GAME"));
}

TEST_F(Navigate, RedDotsFollowTheModels) {
  EXPECT_FALSE(banner()->signRedDot()->isVisible());
  // The model is changed before the event goes out, so a banner that reads it on the event finds
  // the new state.
  models().getSignModel()->setSigned(false);
  dispatchEvent(NTF_SIGN_FAILED, {1, "您今天已经签到了！"});
  EXPECT_TRUE(banner()->signRedDot()->isVisible());
  models().getSignModel()->setSigned(true);
  dispatchEvent(NTF_SIGN_FINISH);
  EXPECT_FALSE(banner()->signRedDot()->isVisible());

  EXPECT_FALSE(banner()->settingsRedDot()->isVisible());
  // Reports 9.9.9 as an available version. The dot on the settings is checked after the login
  // event that follows.
  AppUpdate::getInstance()->onCheckUpdateResultWithUpdate("", "9.9.9", "");
  dispatchEvent(NTF_LOGIN_FINISH);
  EXPECT_TRUE(banner()->settingsRedDot()->isVisible());

  // Mail stands behind "more": its dot shows on the button and in the panel.
  EXPECT_FALSE(module()->moreRedDot()->isVisible());
  models().getMailModel()->setUnread(2);
  // Storing the number and announcing it are two calls, and the dots are checked only after the
  // second.
  models().getMailModel()->updateUnread();
  EXPECT_TRUE(module()->moreRedDot()->isVisible());
  const auto& inPanel = module()->morePanel()->cells();
  // The projection works on the pointers that the list holds, because std::invoke dereferences
  // them before it calls the member.
  auto mail = std::ranges::find(inPanel, Mail, &NavigateModuleCell::type);
  ASSERT_NE(mail, inPanel.end());
  EXPECT_TRUE((*mail)->showsRedDot());
  // The iterator found above is used again below, so the panel has to keep its cells while the
  // number changes.
  models().getMailModel()->setUnread(0);
  models().getMailModel()->updateUnread();
  EXPECT_FALSE(module()->moreRedDot()->isVisible());
  EXPECT_FALSE((*mail)->showsRedDot());

  // A cell in the bar shows its own.
  const auto& cells = module()->cells();
  auto exchange = std::ranges::find(cells, Exchange, [](const auto& cell) { return cell->type(); });
  // Exchange stands in the bar, so its dot is visible by itself and the "more" button must stay
  // unlit.
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, CellRedDot{Exchange, true});
  EXPECT_TRUE((*exchange)->showsRedDot());
  EXPECT_FALSE(module()->moreRedDot()->isVisible());
}

TEST_F(Navigate, InTheTournamentRoomsTheBarIsEmptyAndBackLeadsHome) {
  dispatchEvent(NTF_ROOM_SELECT_LAYER, PLAYERTYPE::Classic);
  wait(0.5);
  EXPECT_TRUE(top<RoomSelectPanel>());
  dispatchEvent(NTF_ROOM_SELECT_LAYER_CLOSE);
  // Checked without a wait: the panel has to be gone as soon as the event has been handled.
  EXPECT_FALSE(top<RoomSelectPanel>());

  // Set before the scene changes, so that the module finds the flag already in place when the room
  // scene appears.
  models().getRemoteModel()->setInMatchRoom(true);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Match);
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the tournament rooms");
  wait(1);
  ASSERT_TRUE(module());
  // The module itself is still there, as asserted just before. It simply holds no cells in these
  // rooms.
  EXPECT_TRUE(module()->cells().empty());
  tap("common/btn_arrow_back.png");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  wait(1);
  EXPECT_FALSE(module()->cells().empty());
  EXPECT_FALSE(find("common/btn_arrow_back.png")) << "no way back from the home";
}

TEST(RoomCells, TheMostUsedComeFirstWithinTheirGroup) {
  // The table has three cells of sort type 0: classic, bottom frying, one deck.
  support::Harness game;
  game.launch();
  RemoteModel* remote = models().getRemoteModel();
  // Both keys end at five clicks while classic has none from this test. Classic therefore drops
  // from first to last, and the two that tie keep the order they have in the table.
  for (int i = 0; i < 5; ++i) {
    remote->saveHomeClickCount(RemoteModel::getHomeClickDefineKey(PLAYERTYPE::BottomUp));
    remote->saveHomeClickCount(RemoteModel::getHomeClickDefineKey(PLAYERTYPE::OneSet));
  }
  std::vector<PLAYERTYPE> order;
  for (const auto& cell : config::getSortRoomSelectCellBySortTypeAndClickCount()) order.push_back(cell.playerType);
  EXPECT_THAT(order, ElementsAre(PLAYERTYPE::BottomUp, PLAYERTYPE::OneSet, PLAYERTYPE::Classic));
}

}  // namespace

namespace {

// Launches inside the test, because the screen size comes from the parameter.
class NavigateLooks : public support::GameTest, public testing::WithParamInterface<engine::Size> {};

TEST_P(NavigateLooks, TheOpenMoreTrayLeavesTheBarsCellsWhole) {
  launchToHome({.size = GetParam()});
  wait(2.5);
  tap("button/btn_more_function.png");
  wait(0.5);
  gallery("home_more_tray");
  const NavigateModule* module = top<NavigateModule>();
  ASSERT_TRUE(module->morePanel()->isOpen());
  const engine::Rect tray = module->morePanel()->background()->worldBox();
  // Goes through everything drawn and looks for the cell it belongs to, so that pictures, captions
  // and dots inside a cell are checked one by one.
  for (const support::Sight& sight : list()) {
    for (const auto& cell : module->cells()) {
      bool inCell = false;
      // Climbs from the drawn node to the root and stops early at the cell. Reaching the root
      // without a match means that the item belongs to something else.
      for (const engine::Node* node = sight.node; node && !inCell; node = node->parent()) inCell = node == cell.get();
      // Cells without a parent are not in the bar, and an empty tray has nothing to compare.
      if (inCell && cell->parent() != nullptr && !module->morePanel()->cells().empty()) {
        bool inTray = false;
        for (const engine::Node* node = sight.node; node && !inTray; node = node->parent())
          inTray = node == module->morePanel();
        // Items inside the tray naturally overlap its box, so they are left out.
        if (!inTray) {
          EXPECT_FALSE(tray.intersects(sight.box)) << "the tray covers " << sight.name;
        }
      }
    }
  }
}

// Runs the test once for each size in the shared list.
INSTANTIATE_TEST_SUITE_P(Screens, NavigateLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
