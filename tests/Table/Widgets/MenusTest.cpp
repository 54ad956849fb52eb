/*
 * Taps through the offline and online table menus and the deck viewer. Each test first names the
 * events to record, then sets the room type where it matters, shows the widget, touches it and
 * compares the record in order. Taking the record also empties it, so each check covers just the
 * touches since the last one.
 */
#include "Models/OfflineModel.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Widgets/ClothTest.h"
#include "Table/Widgets/Menus/GroupMenu.h"
#include "Table/Widgets/Menus/OfflineGameMenu.h"
#include "Table/Widgets/Menus/ViewCardsNode.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char CROSS[] = "common/btn_cross.png", SETTINGS[] = "common/btn_icon_set_new.png";
constexpr char GO_ONLINE[] = "button/btn_go_online_game.png", TRUSTEESHIP_BUTTON[] = "game/btn_trusteeship.png";

using MenusTest = ClothTest;

// Payloads are recorded as plain numbers, so the expected text reads "VIEW_GAME_MENU 4".
const auto number = [](auto value) { return static_cast<int>(value); };

TEST_F(MenusTest, TheOfflineMenuFoldsOnAChoiceOrATouchBesideIt) {
  events.watchData(VIEW_GAME_MENU, number);
  models().setRoomType(ROOMTYPE::Offline);
  show<OfflineGameMenu>();
  tap(CROSS);
  gallery("menu_offline");
  EXPECT_FALSE(shows(GO_ONLINE));
  tap({1200, 60});
  EXPECT_TRUE(shows(SETTINGS));
  tap({300, 300});
  EXPECT_FALSE(shows(SETTINGS));

  // The freshly opened menu had no GO_ONLINE button, so this pass taps back before it.
  tap(CROSS);
  tap("common/btn_common_back_new.png");
  tap(GO_ONLINE);
  EXPECT_THAT(events.take(), ElementsAre("VIEW_GAME_MENU 4", "VIEW_GAME_MENU 36"));
}

TEST_F(MenusTest, InTheGuideBackAsksToLeaveAndATouchPlaysTheOnlyFollow) {
  events.watchData(NTF_OPEN_WINDOW);
  events.watchData(VIEW_OPTION, number);
  models().setRoomType(ROOMTYPE::NewUserGuide);
  show<OfflineGameMenu>();
  EXPECT_FALSE(shows(GO_ONLINE));
  // This touch comes before setOnlyFollow(true) and must record nothing: one VIEW_OPTION is
  // expected for two such touches.
  tap({300, 300});
  back();
  hand().setOnlyFollow(true);
  tap(CROSS);
  tap({300, 300});
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPEN_WINDOW ExitGameMediator", "VIEW_OPTION 3"));
}

TEST_F(MenusTest, TrusteeshipTakesTheFirstRowOfTheOnlineMenuWhileItIsOffered) {
  using enum ZZMENUSTATE::Switch;
  events.watchData(EVT_MENUOPT_CLICK, number);
  place(show<OnlineGameGroupMenu>()).at(1280, 720);
  tap(CROSS);
  const float firstRow = find(SETTINGS)->box.center().y;
  dispatchEvent(NTF_MENUOPT_UPDATE, {.trusteeshipShown = On});
  // A default ZZMENUSTATE must leave the button shown by the update before it.
  dispatchEvent(NTF_MENUOPT_UPDATE, ZZMENUSTATE{});
  EXPECT_EQ(find(TRUSTEESHIP_BUTTON).value().box.center().y, firstRow);
  EXPECT_LT(find(SETTINGS)->box.center().y, firstRow - 100);
  tap(TRUSTEESHIP_BUTTON);
  EXPECT_THAT(events.take(), IsEmpty());

  dispatchEvent(NTF_MENUOPT_UPDATE, {.trusteeshipEnabled = On});
  gallery("menu_online");
  tap(TRUSTEESHIP_BUTTON);
  EXPECT_THAT(events.take(), ElementsAre("EVT_MENUOPT_CLICK 15"));
  EXPECT_FALSE(shows(TRUSTEESHIP_BUTTON));
}

TEST_F(MenusTest, TheDeckViewerCannotBeEnabledWhileItCoolsDown) {
  events.watch(EVT_OFFLINE_VIEW_CARDS);
  ViewCardsNode* viewer = show<ViewCardsNode>();
  viewer->updateViewNum(0);
  EXPECT_FALSE(shows("x"));
  dispatchEvent(NTF_VIEW_CARDS_COUNT_DOWN, 3);
  // Enabling during the 3 s cool-down has no effect yet: at 1.5 s the label reads 2 and a tap is
  // ignored, at 3.1 s it counts.
  viewer->setBtnEnable(true);
  wait(1.5);
  tap("2");
  EXPECT_THAT(events.take(), IsEmpty());
  wait(1.6);
  tap(viewer);

  dispatchEvent(NTF_VIEW_CARDS_COUNT_DOWN, 30);
  // clear() ends the 30 s cool-down, so enabling works at once.
  viewer->clear();
  viewer->setBtnEnable(true);
  tap(viewer);
  EXPECT_THAT(events.take(), ElementsAre("EVT_OFFLINE_VIEW_CARDS", "EVT_OFFLINE_VIEW_CARDS"));
}

}  // namespace
