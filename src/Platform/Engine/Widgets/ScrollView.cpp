#include "Platform/Engine/Widgets/ScrollView.h"

#include "Platform/Engine/Actions/Action.h"

namespace engine {
namespace {

/// How far a finger travels before it counts as dragging.
constexpr float DRAG_THRESHOLD = 8;
/// Beyond its limits the content follows the finger by this share.
constexpr float OVERPULL = 0.4f;
// Rates of decay, a second.
constexpr float FRICTION = 3.5f;
constexpr float BRAKING = 30;
constexpr float SPRING = 14;
constexpr float RESTING_SPEED = 12;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction)
    : ClipRect(viewSize),
      listener_(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                                 .moved = [this](const Touch& touch) { touchMoved(touch); },
                                 .ended = [this](const Touch& touch) { touchEnded(touch); },
                                 .cancelled = [this](const Touch& touch) { ScrollView::touchEnded(touch); },
                                 .swallows = false})),
      direction_(direction) {
  content_->setSize(viewSize);
  content_->setCascades(true);
  add(content_);
}

void ScrollView::setInnerSize(Size size) { content_->setSize(size); }

Point ScrollView::withinLimits(Point wanted) const {
  const Point least = minOffset();
  Point limited{std::min(0.f, std::max(wanted.x, least.x)), std::max(least.y, std::min(wanted.y, 0.f))};
  return wanted + alongAxes(limited - wanted);
}

Point ScrollView::alongAxes(Point distance) const {
  return {direction_ == Direction::Vertical ? 0 : distance.x, direction_ == Direction::Horizontal ? 0 : distance.y};
}

void ScrollView::setOffset(Point offset) {
  stopMoving();
  moveContent(offset);
}

void ScrollView::scrollTo(Point target, float seconds) {
  stopMoving();
  content_->run(act::tween(seconds, 0, 1,
                           [this, target, from = offset()](float t) { moveContent(from * (1 - t) + target * t); }));
}

void ScrollView::jumpToPercent(float percent) {
  Point target{minOffset().x * percent / 100, minOffset().y * (1 - percent / 100)};
  setOffset(withinLimits(offset() + alongAxes(target - offset())));
}

void ScrollView::moveContent(Point offset) {
  content_->setPosition(offset);
  onScrolled();
}

void ScrollView::onScrolled() {
  if (onScroll_) onScroll_();
}

void ScrollView::stopMoving() {
  velocity_ = {};
  content_->stopActions();
  unschedule(&ScrollView::glide);
}

bool ScrollView::touchBegan(const Touch& touch) {
  if (!isShown() || !covers(touch.location)) return false;
  stopMoving();
  lastOffset_ = offset();
  schedule(&ScrollView::measureSpeed);
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (!dragged_ && alongAxes(touch.location - touch.start).length() < DRAG_THRESHOLD) return;
  const Point from = std::exchange(dragged_, true) ? touch.previous : touch.start;
  const Point step = alongAxes(toLocal(touch.location) - toLocal(from));
  const Point limited = withinLimits(offset() + step);
  if (!bounces_) return moveContent(limited);
  const Point beyond = offset() + step - limited, wasBeyond = offset() - withinLimits(offset());
  moveContent(beyond.length() < 0.01f ? limited : limited + wasBeyond + (beyond - wasBeyond) * OVERPULL);
}

void ScrollView::touchEnded(const Touch&) {
  unschedule(&ScrollView::measureSpeed);
  if (!std::exchange(dragged_, false) || !inertia_) velocity_ = {};
  schedule(&ScrollView::glide);
}

void ScrollView::measureSpeed(float seconds) {
  if (seconds > 0) velocity_ = (velocity_ + (offset() - std::exchange(lastOffset_, offset())) / seconds) / 2;
}

void ScrollView::glide(float seconds) {
  const Point next = offset() + velocity_ * seconds, limited = withinLimits(next);
  const Point beyond = bounces_ ? (next - limited) * std::exp(-SPRING * seconds) : Point();
  velocity_ = velocity_ * std::exp(-((next - limited).length() > 0.01f ? BRAKING : FRICTION) * seconds);
  const bool rests = velocity_.length() < RESTING_SPEED && beyond.length() < 0.5f;
  if (rests) stopMoving();
  if (Point target = rests ? limited : limited + beyond; target != offset()) moveContent(target);
}

}  // namespace engine
