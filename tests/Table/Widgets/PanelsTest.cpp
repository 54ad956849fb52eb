/*
 * Checks the panels laid over the table, mostly by their timing: each test shows a panel, lets a
 * stretch of time pass and looks up texts or pictures by name. The waits add up within a test, so
 * changing one of them shifts the moment at which the later checks look.
 */
#include "Platform/Engine/Audio/Audio.h"
#include "Table/Widgets/ClothTest.h"
#include "Table/Widgets/Panels/AnimBanker.h"
#include "Table/Widgets/Panels/Clock.h"
#include "Table/Widgets/Panels/GameFacePanel.h"
#include "Table/Widgets/Panels/GameMultipleInfo.h"
#include "Table/Widgets/Panels/GrabScoreCards.h"
#include "Table/Widgets/Panels/Main5RiverIndicator.h"
#include "Table/Widgets/Panels/OneByOneTip.h"
#include "Table/Widgets/Panels/RolePop.h"
#include "Table/Widgets/Panels/RoomTipLayer.h"
#include "Table/Widgets/Panels/TipGameRuleLayer.h"

namespace {

using engine::Point;
using support::cardIds;

using PanelsTest = ClothTest;

TEST_F(PanelsTest, TheScoreTurnsRedJustShortOfWinning) {
  GameFacePanel* panel = place(show<GameFacePanel>()).at(6, 611);
  panel->setFaces({FACE_10, FACE_A});
  panel->setBanker(0);
  panel->setSuit(0, SUIT_HEART);
  panel->setPracticeSchedule();
  // Looks up the label by the score's own text after 2.5 s, so the new figure must be on display
  // by then.
  const auto isRedAt = [&](int score) {
    panel->setScore(score, true);
    wait(2.5);
    return find(std::to_string(score))->node->color() != engine::Color::White;
  };
  // Red marks the change that reaches the range, not the score itself: 65 to 70 turns red, while
  // 70 set again and 120 stay white.
  EXPECT_FALSE(isRedAt(65));
  EXPECT_TRUE(isRedAt(70));
  EXPECT_FALSE(isRedAt(70));
  EXPECT_FALSE(isRedAt(120));
  // Two changes close together: the second still warns after the first has settled.
  panel->setScore(65, true);
  wait(0.3);
  EXPECT_TRUE(isRedAt(70));
  gallery("panel_faces");

  // In this play type 35 already warns, where the earlier checks needed 70.
  models().setPlayType(PLAYTYPE::OneSet);
  EXPECT_TRUE(isRedAt(35));
  panel->clear();
  EXPECT_EQ(find("0")->node->color(), engine::Color::White);
  EXPECT_FALSE(shows("card_main_2.png"));
}

TEST_F(PanelsTest, TakenPointsNameTheThrowPenalty) {
  GrabScoreCards* taken = show<GrabScoreCards>();
  taken->toggleScore(cardIds("S5TK"), 25);
  EXPECT_FALSE(shows("甩牌失败"));
  taken->toggleScore({}, 0);
  EXPECT_FALSE(shows("闲家得分"));
  // The cards are worth 50 in spades, 50 in diamonds and 15 in clubs, 115 in all. The score given
  // is 105, so the difference of 10 appears as the penalty.
  taken->toggleScore(cardIds("S55TTKK D55TTKK C5T"), 105);
  EXPECT_TRUE(shows("-10"));
  gallery("panel_taken_points");
}

TEST_F(PanelsTest, TheClockCountsDownTicksAtThreeAndStaysOnZero) {
  int ticks = 0;
  engine::audio().observeEffects([&](std::string_view sound) { ticks += sound == "music/sfx_clock.mp3"; });
  Clock* clock = show<Clock>();
  clock->update({640, 308}, 15);
  wait(0.5);
  gallery("panel_clock");
  // Counting from 5, the clock still reads 4 at 1.9 s and has made no sound. The one tick falls
  // between there and zero.
  clock->update({640, 308}, 5);
  wait(1.9);
  EXPECT_TRUE(shows("4"));
  EXPECT_EQ(ticks, 0);
  wait(6);
  until("0", 1);
  EXPECT_EQ(ticks, 1);

  // A clock set to zero seconds stays in view until NTF_CLEAR_CLOCK removes it.
  clock->update({200, 430}, 0);
  wait(3);
  EXPECT_TRUE(shows("txt/txt_play.png"));
  dispatchEvent(NTF_CLEAR_CLOCK);
  EXPECT_FALSE(shows("game/icon_clock.png"));
}

TEST_F(PanelsTest, TheMultiplesCloseOnlyOnATapOutside) {
  hand().setMultipleInfo({{"下家", "亮主", cardIds("S2"), 1}, {"自己", "反无主", cardIds("XX"), 2}});
  Point inside = place(show<GameMultipleInfo>()).at(300, 100).get()->box().center();
  wait(0.5);
  gallery("panel_multiples");
  tap(inside);
  // A drag that starts inside and ends outside must not close the panel; the tap at the same end
  // point does.
  drag(inside, {900, 600});
  EXPECT_TRUE(shows("2倍"));
  tap({900, 600});
  EXPECT_FALSE(top<GameMultipleInfo>());
}

TEST_F(PanelsTest, ALongChatScrollsToItsSecondLineAndFades) {
  RolePop* brief = show<RolePop>(RolePop::Type::Up, ViewSeat::Left);
  brief->setLocation({120, 520});
  brief->popChatInfo("快点吧");
  RolePop* lengthy = show<RolePop>(RolePop::Type::Down, ViewSeat::Partner);
  lengthy->setLocation({960, 560});
  lengthy->popChatInfo("和你合作真是太愉快了，我们下一局再接着一起玩吧");
  wait(0.5);
  gallery("panel_chat");
  const engine::Node *oneLine = find("快点吧")->node, *twoLines = find("和你合作")->node;
  // Both heights are taken before the scroll. Two seconds later the long text has moved by half
  // its height, which is one of its two lines, and the short one has not moved.
  const float oneLineY = oneLine->y(), twoLinesY = twoLines->y();
  wait(2);
  EXPECT_EQ(oneLine->y(), oneLineY);
  EXPECT_NEAR(twoLines->y(), twoLinesY + twoLines->height() / 2, 0.5);
  untilGone("快点吧", 1);
}

TEST_F(PanelsTest, BannersRunTheirCourse) {
  show<OneByOneTip>(5);
  show<RoomTipLayer>();
  show<TipGameRuleLayer>()->show("除打无主时，主牌≤5张可过河给同伴。", "五主过河");
  show<AnimBanker>(Point(300, 560), Point(60, 457))->runAnimation();
  Main5RiverIndicator* river = place(show<Main5RiverIndicator>()).anchor(engine::Anchor::Center).at(640, 560);
  river->updateIndicatorBySeat(ViewSeat::Self, true);
  river->updateIndicatorBySeat(ViewSeat::Right, true);
  wait(0.1);
  gallery("panel_banners");

  // This makes 2.5 s since the start, so the count from 5 reads 2. The room tip is still there now
  // and gone at 6.1 s.
  wait(2.4);
  EXPECT_TRUE(shows("2")) << "the countdown";
  EXPECT_FALSE(top<AnimBanker>());
  EXPECT_TRUE(top<RoomTipLayer>());
  wait(3.6);
  EXPECT_FALSE(top<RoomTipLayer>());
  river->reset();
  EXPECT_FALSE(river->isAnyItemVisible());
}

}  // namespace
