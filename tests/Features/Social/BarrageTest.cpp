// The horns of the players at the table as barrage: seven lanes, a line entering a lane only once the one before it
// is wholly on screen, the time a line takes to cross, and clearing when the barrage is switched off.
#include <gtest/gtest.h>

#include "Core/View/WindowUtil.h"
#include "Features/Social/Horns/BarrageHornLayer.h"
#include "Models/AppModel.h"
#include "Models/Social/HornModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PropEvents.h"
#include "Support/Harness/ScreenTest.h"
#include "UI/Horn/MultipleLine.h"

using namespace engine;

namespace {

// The models are set up before the layer is created, and each test gets a fresh layer with empty
// lanes.
struct Barrage : support::ScreenTest {
  Barrage() {
    models().initialize();
    layer = place(create<BarrageHornLayer>()).in(scene);
  }

  void blow(const std::string& text) {
    // The event carries no text, so the horn has to be in the model before it is sent.
    models().getHornModel()->setBarrageHornInfo({{.color = Color::White, .text = text}});
    dispatchEvent(NTF_SHOW_BARRAGE_HORN);
  }
  /// Blows and gives the lane that the line went into, or 0.
  int blowInto(const std::string& text) {
    std::vector<const MultipleLine*> lasts;
    for (int lane = 1; lane <= BarrageHornLayer::LANES; ++lane) {
      // Lanes count from 1 and the list from 0. A lane is taken as entered when its last line is a
      // different object than before, so one whose last object stays the same is not reported.
      const auto& lines = layer->getMoveQueueByNum(lane);
      lasts.push_back(lines.empty() ? nullptr : lines.back());
    }
    blow(text);
    for (int lane = 1; lane <= BarrageHornLayer::LANES; ++lane) {
      const auto& lines = layer->getMoveQueueByNum(lane);
      if (!lines.empty() && lines.back() != lasts[lane - 1]) return lane;
    }
    return 0;
  }
  // Finished lines stay in the area as hidden children, so the number of children can be 7 while
  // this gives 0.
  int visibleLines() const {
    int count = 0;
    for (const auto& node : layer->laneArea()->children()) count += node->isVisible();
    return count;
  }

  BarrageHornLayer* layer;
};

TEST_F(Barrage, LanesLieInSevenBandsFromTheBottomAndLinesStartAtTheRightEdge) {
  const float band = BarrageHornLayer::LANE_AREA_HEIGHT / 7;
  for (int lane = 1; lane <= 7; ++lane) {
    const Point start = layer->getBarrageStartPosition(lane);
    // The middle of each band: half a band up for lane 1, six and a half for lane 7.
    EXPECT_FLOAT_EQ(start.y, band * (lane - 0.5f)) << lane;
    EXPECT_FLOAT_EQ(start.x, device().sizeDevice.width);
  }
}

TEST_F(Barrage, ALineTakesElevenSecondsAScreensWidthToCross) {
  const float width = device().sizeDevice.width;
  // The way is the line's own width plus the screen's: two widths and one make three, at 11
  // seconds each. Even an empty line needs one full crossing.
  EXPECT_FLOAT_EQ(BarrageHornLayer::getShowItemMoveTime(2 * width), 33);
  EXPECT_FLOAT_EQ(BarrageHornLayer::getShowItemMoveTime(0), 11);
}

TEST_F(Barrage, ALineRunsAcrossAndHidesAndTheNextTakesItsPlace) {
  const int lane = blowInto("出来混，总是要还的");
  ASSERT_NE(lane, 0);
  const MultipleLine* first = layer->getMoveQueueByNum(lane).back();
  const float startX = first->position().x;
  wait(4);
  EXPECT_LT(first->position().x, startX);
  gallery("social/barrage_line");
  // With the 4 seconds above this makes 24, and a line as wide as the screen needs 22.
  wait(20);
  EXPECT_EQ(visibleLines(), 0);
}

TEST_F(Barrage, AFinishedLineIsReusedInItsLane) {
  // Blown without a pause, so no line has time to finish. The limit of 60 ends the loop should the
  // lanes never fill.
  for (int horn = 0; horn < 60 && visibleLines() < 7; ++horn) blow("每条道上一条");
  ASSERT_EQ(visibleLines(), 7);
  wait(30);
  ASSERT_EQ(visibleLines(), 0);
  blow("再来一句");
  EXPECT_EQ(visibleLines(), 1);
  EXPECT_EQ(layer->laneArea()->children().size(), 7u) << "no new line while every lane holds a finished one";
}

TEST_F(Barrage, ANewLineNeverEntersALaneWhoseLastLineIsStillComingOnScreen) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // A fixed seed makes each round repeatable, and the failure message names it.
    engine::random().seed(seed);
    layer->clear();
    const int first = blowInto("一条很长很长很长很长很长很长很长很长很长很长的喇叭");
    // Lines move a screen's width in 11 seconds, so only a twenty-second of the screen has been
    // covered and the long line's tail is still outside.
    wait(0.5f);
    const int second = blowInto("短的");
    EXPECT_NE(second, 0) << seed;
    EXPECT_NE(second, first) << seed;
  }
}

TEST_F(Barrage, WithEveryLaneBusyAHornIsDroppedAndSaysSo) {
  std::string logged;
  engine::observeLog([&](std::string_view line) { logged.append(line); });
  for (int horn = 0; horn < 60 && visibleLines() < 7; ++horn) blow("满了满了满了满了满了满了满了");
  ASSERT_EQ(visibleLines(), 7) << "each lane holds one line that has not yet come in";
  // The eighth horn shows up only in the log, as the count of lines stays the same.
  blow("挤不进去");
  engine::observeLog(nullptr);
  EXPECT_EQ(visibleLines(), 7);
  EXPECT_NE(logged.find("执行增加弹幕操作找不到队列退出"), std::string::npos);
}

TEST_F(Barrage, SwitchingTheBarrageOffClearsTheRunningLinesAndTheNextHornBuildsAnew) {
  blow("一");
  blow("二");
  dispatchEvent(NTF_CLOSE_BARRAGE_HORN);
  EXPECT_TRUE(layer->laneArea()->children().empty());
  // The queues are checked apart from the nodes, because a line left in one would still occupy its
  // lane.
  for (int lane = 1; lane <= 7; ++lane) EXPECT_TRUE(layer->getMoveQueueByNum(lane).empty());
  blow("三");
  EXPECT_EQ(visibleLines(), 1);
}

}  // namespace
