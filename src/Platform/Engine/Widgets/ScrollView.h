// A window on a larger content that the finger drags.
#pragma once

#include "Platform/Engine/Scene/Clipping.h"

namespace engine {

enum class Direction { Horizontal, Vertical, Both };

/// Anchored at its bottom left. It does not swallow touches unless told to. The offset is where the
/// content's bottom-left corner stands, so (0, 0) shows the content's bottom and the least y its top.
class ScrollView : public ClipRect {
 public:
  explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);

  /// The node to put things in.
  Node* content() const { return content_; }
  /// Keeps the offset. Content that is too low for the window belongs at its top.
  void setInnerSize(Size size);
  Size innerSize() const { return content_->size(); }

  Point offset() const { return content_->position(); }
  /// The view size less the inner size, so above 0 for a content smaller than the window.
  Point minOffset() const { return {width() - content_->width(), height() - content_->height()}; }
  Point maxOffset() const { return {}; }
  /// Jumps there, also beyond the limits.
  void setOffset(Point offset);
  void scrollTo(Point offset, float seconds);
  void jumpToTop() { jumpToPercent(0); }
  void jumpToBottom() { jumpToPercent(100); }
  /// 0 is the top or the left.
  void jumpToPercent(float percent);

  void setBounces(bool bounces) { bounces_ = bounces; }
  void setInertia(bool inertia) { inertia_ = inertia; }
  void setTouchEnabled(bool enabled) { listener_->enabled = enabled; }
  void setSwallows(bool swallows) { listener_->swallows = swallows; }
  /// Whether a finger is on it and has moved the content.
  bool isDragged() const { return dragged_; }
  void setOnScroll(std::function<void()> call) { onScroll_ = std::move(call); }
  Direction direction() const { return direction_; }

 protected:
  virtual bool touchBegan(const Touch& touch);
  virtual void touchMoved(const Touch& touch);
  virtual void touchEnded(const Touch& touch);
  virtual void onScrolled();
  void onExit() override { dragged_ = false; }
  /// The nearest offset at which the content may rest.
  Point withinLimits(Point offset) const;
  void moveContent(Point offset);

 private:
  Point alongAxes(Point distance) const;
  void measureSpeed(float seconds);
  void glide(float seconds);
  void stopMoving();

  RefPtr<Node> content_ = create<Node>();
  TouchListener* listener_;
  Direction direction_;
  bool bounces_ = true;
  bool inertia_ = true;
  bool dragged_ = false;
  Point velocity_;
  Point lastOffset_;
  std::function<void()> onScroll_;
};

}  // namespace engine
