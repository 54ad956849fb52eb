/*
 * Checks the offline room from the outside: its three start buttons, the ways in and out, and the
 * player's record as the room and its statistics window show it. Two tests jump into the room by a
 * scene change, the other two tap their way from the home. No hand is played for the record:
 * finished results go straight into the OfflineModel, before the room opens, so that the figures
 * on the screen can be held against known sums. The last test repeats this on several screen
 * sizes.
 */
#include <gmock/gmock.h>

#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Rooms/MorePlaysCard.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/OfflineRoomEvents.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"
#include "UI/Players/Head.h"

namespace {

using testing::ElementsAre;

constexpr char CLASSIC[] = "button/btn_classic_start.png", SINGLE_CARD[] = "home/btn_room_single_big.png";

class OfflineRoom : public support::GameTest {
 protected:
  void enterRoom() {
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
    until(CLASSIC);
    wait(0.8);
  }

  // Books one finished hand, with the experience as the score change of item 0. The dereferenced
  // string passes its first character, which is zero for the empty default and nonzero once cards
  // are named. What the call leaves in roundDone and round is dropped.
  static void record(ZZGAMERESULT result, int experience, const char* dugOutWith = "") {
    bool roundDone = false;
    ZZROUNDRECORD round;
    result.items[0].scoreChange = experience;
    models().getOfflineModel()->updateResult(result, roundDone, round, support::cardIds(dugOutWith), {}, *dugOutWith,
                                             2);
  }

  /// A lost hand, a won one with a tractor in the last trick, and the ace passed. The first loss finds no experience
  /// to take.
  static void playARound() {
    // The experience goes 0, 120, 132 over the three hands, as the loss of 4 stops at zero.
    record({.bankerLost = 1, .scoreTotal = 90}, -4);
    // The banker loses here as in the first hand, but he sits at seat 1, so this counts as a win
    // for the player. With the third hand that makes two won and one lost.
    record({.otherFace = FACE_A, .bankerLost = 1, .bankerSeat = 1, .scoreTotal = 215, .multipleDigOut = 16}, 120,
           "S5566");
    record({.bankerLost = 0, .scoreTotal = 0}, 12);
  }
};

TEST_F(OfflineRoom, EachStartButtonStartsItsOwnGameOnce) {
  launchToHome();
  support::EventLog events;
  events.watch(EVT_ENTER_GAME_OFFLINE, EVT_ENTER_GAME_BOTTOM, EVT_ENTER_GAME_ONESET);
  const std::tuple<const char*, const char*, int> buttons[] = {
      {"button/btn_one_set_start.png", "EVT_ENTER_GAME_ONESET", 1},
      {"button/btn_bottomup_start.png", "EVT_ENTER_GAME_BOTTOM", 2},
      {CLASSIC, "EVT_ENTER_GAME_OFFLINE", 2}};
  for (const auto& [picture, request, decks] : buttons) {
    enterRoom();
    // Taken before the first tap, since the button may be gone afterwards. The second tap lands on
    // the same spot and must not start another game; in the last round it hits the same button
    // twice.
    const engine::Point other = find(CLASSIC)->box.center();
    tap(picture);
    tap(other);
    EXPECT_THAT(events.take(), ElementsAre(request));
    EXPECT_EQ(models().getGameModel()->getPokerSet(), decks);
    until([] { return models().getSceneType() == SCENE_TYPE::Game; });
    EXPECT_FALSE(shows(CLASSIC));

    openWindow(OfflineUserInfoLayer::MEDIATOR);  // It outlives the room, for the table.
    EXPECT_TRUE(top<OfflineUserInfoLayer>());
    closeWindow(OfflineUserInfoLayer::MEDIATOR);
    // Leaves the table so that the next round can enter the room again. This event is not watched,
    // so it does not turn up in the next take().
    dispatchEvent(EVT_EXIT_GAME_OFFLINE);
  }
}

TEST_F(OfflineRoom, ItIsReachedFromTheHomeAndBackLeadsToTheOtherPlays) {
  launchToHome();
  wait(1);
  tap("home/btn_more_plays.png");
  until(SINGLE_CARD);
  wait(1);
  tap(SINGLE_CARD);
  wait(1.5);
  EXPECT_TRUE(shows(CLASSIC) && shows("经验：0"));
  EXPECT_FALSE(shows("完成"));
  back();
  until(SINGLE_CARD);
  EXPECT_FALSE(shows(CLASSIC) || shows("经验：0"));
}

TEST_F(OfflineRoom, AResetRecordHasNoWinRateAndNoBestDigOut) {
  launchToHome();
  playARound();
  enterRoom();
  dispatchEvent(VIEW_ROOM_MENU, RoomMenuId::ResetRecord);
  // Asked for twice, the window must still open only once.
  for (int times = 0; times < 2; ++times) dispatchEvent(VIEW_ROOM_MENU, RoomMenuId::UserInfo);
  wait(0.4);
  EXPECT_EQ(all<OfflineUserInfoLayer>().size(), 1u);
  // With no hands left to count, the rate must read as zero.
  EXPECT_TRUE(shows("0.0% (0胜/0负)"));
  EXPECT_FALSE(shows("倍)"));
  EXPECT_TRUE(shows("暂无")) << "the best dig-out's heading stands over nothing";
}

struct OfflineRoomLooks : OfflineRoom, testing::WithParamInterface<engine::Size> {
  /// The few other plays leave no side of their strip empty.
  void expectCardsInTheMiddleOfTheirStrip() {
    const auto cards = all<MorePlaysCard>();
    ASSERT_FALSE(cards.empty());
    const engine::Rect first = cards.front()->worldBox(), last = cards.back()->worldBox();
    const auto strip = all<engine::ScrollView>();
    ASSERT_EQ(strip.size(), 1u);
    const engine::Rect room = strip.front()->worldBox();
    // The gap left of the first card must equal the gap right of the last one, within 2 units.
    EXPECT_NEAR(first.x - room.x, room.right() - last.right(), 2);
  }

  /// The bay's moon and both its palms are in sight at the screen's edges, not cut to stubs.
  void expectTheBayWhole() {
    int palms = 0, moons = 0;
    for (const support::Sight& sight : list()) {
      const bool palm = sight.name == "home/bg_hall_palm.png", moon = sight.name == "home/bg_hall_moon.png";
      if (!palm && !moon) continue;
      palms += palm, moons += moon;
      const engine::Rect whole = sight.node->worldBox();
      // Compares the part in sight with the whole picture: one of 100 by 200 needs more than 12000
      // of its 20000 in sight. The abs keeps the sign of the sides out of it.
      EXPECT_GT(sight.box.width * sight.box.height, std::abs(whole.width * whole.height) * 0.6f)
          << sight.name << " is cut";
    }
    EXPECT_EQ(palms, 2);
    EXPECT_EQ(moons, 1);
  }
};

TEST_P(OfflineRoomLooks, TheRecordIsShownAndExplained) {
  launchToHome({.size = GetParam()});
  playARound();
  wait(1.5);
  gallery("home");
  expectTheBayWhole();
  tap("home/btn_more_plays.png");
  until(SINGLE_CARD);
  wait(1);
  gallery("home_more_plays");
  expectCardsInTheMiddleOfTheirStrip();
  tap(SINGLE_CARD);
  until(CLASSIC);
  wait(1);
  gallery("offline_room");
  expectTheBayWhole();
  EXPECT_TRUE(shows("经验：132") && shows("高级业务员(4级)") && shows("完成 1 轮"));

  tap(top<Head>());
  wait(0.4);
  gallery("offline_statistics");
  // Two of three hands won give 66.7%, and the best dig-out comes from the second hand of
  // playARound().
  EXPECT_TRUE(shows("66.7% (2胜/1负)") && shows("215分") && shows("(拖拉机16倍)"));
  EXPECT_FALSE(shows("点这里看战绩") || shows("战绩只保存在本设备"));

  tap("详细说明");
  tap("详细说明");  // Ignored while it unfolds.
  wait(0.7);
  gallery("offline_statistics_explained");
  EXPECT_TRUE(shows("战绩只保存在本设备"));
  // The explanation takes the place of the figures, and the next tap brings them back.
  EXPECT_FALSE(shows("215分"));
  tap("详细说明");
  wait(0.7);
  EXPECT_TRUE(shows("215分"));

  back();
  wait(1);
  EXPECT_FALSE(shows("我的战绩"));
  EXPECT_TRUE(shows(CLASSIC));
}

INSTANTIATE_TEST_SUITE_P(Screens, OfflineRoomLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
