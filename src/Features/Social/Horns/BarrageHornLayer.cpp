/*
 * Sends horn messages across the screen from right to left in a fixed number of lanes. Each show
 * event takes the current message from the horn model, draws a free lane at random, and reuses a
 * finished line there or creates one. lanes_ holds plain pointers to children of area_, with the
 * latest line of a lane at the back, and the test for a free lane depends on that order.
 */
#include "Features/Social/Horns/BarrageHornLayer.h"

#include <algorithm>

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Social/HornModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PropEvents.h"
#include "UI/Horn/MultipleLine.h"

using namespace engine;

namespace {

constexpr int FONT_SIZE = 28;
// The draws are random, so a message can be dropped even with a lane free; it isn't kept for
// later.
constexpr int TRIES = 99;
constexpr float AREA_BOTTOM = 222;
/// A line as wide as the screen crosses it in twice this.
constexpr float CROSSING_SECONDS = 11;

float screenWidth() { return device().sizeDevice.width; }

}  // namespace

BarrageHornLayer::BarrageHornLayer() {
  area_ = place(group({screenWidth(), LANE_AREA_HEIGHT}))
              .anchor(Anchor::Bottom)
              .at(screenWidth() / 2, AREA_BOTTOM)
              .scale(fitScale())
              .in(this);
}

void BarrageHornLayer::onEnter() {
  Layer::onEnter();
  addEventListener(NTF_SHOW_BARRAGE_HORN, [this] { onShowBarrageHorn(); });
  addEventListener(NTF_CLOSE_BARRAGE_HORN, [this] { clear(); });
}

void BarrageHornLayer::onExit() {
  removeAllEventListeners();
  clear();
  Layer::onExit();
}

void BarrageHornLayer::onShowBarrageHorn() { doActionBarrageHorn(models().getHornModel()->getBarrageHornInfo()); }

void BarrageHornLayer::clear() {
  // Both go together: the lanes would otherwise point at removed lines.
  for (auto& lane : lanes_) lane.clear();
  area_->removeChildren();
}

bool BarrageHornLayer::isQueueMoveEnable(int lane) const {
  const auto& lines = getMoveQueueByNum(lane);
  if (lines.empty()) return true;
  const MultipleLine* last = lines.back();
  return screenWidth() - last->position().x > last->usedWidth();
}

Point BarrageHornLayer::getBarrageStartPosition(int lane) const {
  // Lanes count from 1 and the result is a lane's middle: three lanes in 300 units would give 50,
  // 150 and 250.
  return {screenWidth(), LANE_AREA_HEIGHT / (2 * LANES) * static_cast<float>(2 * lane - 1)};
}

float BarrageHornLayer::getShowItemMoveTime(float width) {
  // A line half as wide as the screen takes 1.5 * 11 = 16.5 s.
  return (screenWidth() + width) / screenWidth() * CROSSING_SECONDS;
}

int BarrageHornLayer::getShowItemMoveQueue() const { return engine::random().between(1, LANES); }

int BarrageHornLayer::getCanMoveBarrageIndex(int lane) const {
  const auto& lines = getMoveQueueByNum(lane);
  const auto free = std::ranges::find_if(lines, [](const MultipleLine* line) { return !line->isVisible(); });
  return free == lines.end() ? -1 : static_cast<int>(free - lines.begin());
}

void BarrageHornLayer::doActionBarrageHorn(const std::vector<ZZRICHTEXT>& segments) {
  int lane = 0;
  for (int tries = 0; tries < TRIES && !lane; ++tries) {
    const int drawn = getShowItemMoveQueue();
    if (isQueueMoveEnable(drawn)) lane = drawn;
  }
  if (!lane) return log("执行增加弹幕操作找不到队列退出");
  auto& lines = lanes_[lane - 1];
  const int width = static_cast<int>(screenWidth());
  MultipleLine* line = nullptr;
  if (const int reused = getCanMoveBarrageIndex(lane); reused >= 0) {
    line = lines[reused];
    line->updateInfo(width, FONT_SIZE, segments, ENUM_SHOW_TYPE_MULTIPLE::WithButtons, true);
    line->setVisible(true);
    // Taken out here and appended below, so that the back of the lane is again the line that
    // started last.
    lines.erase(lines.begin() + reused);
  } else {
    line =
        place(create<MultipleLine>(width, FONT_SIZE, segments, ENUM_SHOW_TYPE_MULTIPLE::WithButtons, true)).in(area_);
  }
  lines.push_back(line);
  // Measured after the text is set, since a reused line's width changes with its message.
  const float w = line->usedWidth();
  const Point start = getBarrageStartPosition(lane);
  line->setAnchor(Anchor::Left);
  line->setPosition(start.x + w / 2, start.y);
  line->stopActions();
  // Hiding at the end is what marks the line as reusable for getCanMoveBarrageIndex.
  line->run(act::sequence(act::moveTo(getShowItemMoveTime(w), {-w, start.y}), act::hide()));
}
