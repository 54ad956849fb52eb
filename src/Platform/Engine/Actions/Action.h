// Actions change a node over time. An action is a value: one may be run on many nodes, many times.
//
//   node->run(act::sequence(act::delay(1), act::eased(ease::backOut, act::scaleTo(0.3, 1)), [this] { done(); }));
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"

namespace engine {

class Node;

class Action {
 public:
  /// Brings the node to its state at so many seconds into the action.
  using Step = std::function<void(float seconds)>;
  /// Notes the node's state when the action begins.
  using Begin = std::function<Step(Node&)>;

  Action(float duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}
  /// A plain function is the action that calls it.
  template <std::invocable F>
  Action(F call) : Action(calling(std::move(call))) {}

  float duration() const { return duration_; }
  /// Runs for ever, as a glow or a sweep light.
  bool isEndless() const { return std::isinf(duration_); }
  Step begin(Node& node) const { return begin_(node); }

 private:
  static Action calling(std::function<void()> call);

  float duration_;
  Begin begin_;
};

/// Maps the share of time passed to the share of the way gone.
using Ease = std::function<float(float)>;

namespace ease {
Ease in(float rate);
Ease out(float rate);
Ease inOut(float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float expoIn(float t);
float expoOut(float t);
float expoInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
Ease elasticIn(float period = 0.3f);
Ease elasticOut(float period = 0.3f);
Ease elasticInOut(float period = 0.45f);
}  // namespace ease

namespace act {

Action delay(float seconds);
/// An empty function does nothing.
Action call(std::function<void()> call);
Action show();
Action hide();
Action removeSelf();

/// What is due in one frame all runs, even after a step has removed the node.
Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
template <class... More>
Action sequence(Action first, Action second, More&&... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(second), Action(std::forward<More>(more))...});
}
template <class... More>
Action spawn(Action first, Action second, More&&... more) {
  return spawn(std::vector<Action>{std::move(first), std::move(second), Action(std::forward<More>(more))...});
}
/// `action` after a delay.
Action after(float seconds, Action action);
Action repeat(int times, Action action);
Action forever(Action action);
Action eased(Ease ease, Action action);

Action moveTo(float seconds, Point position);
/// Adds to whatever else moves the node meanwhile, as the jumps and the curves do.
Action moveBy(float seconds, Point distance);
Action jumpTo(float seconds, Point position, float height, int jumps);
Action jumpBy(float seconds, Point distance, float height, int jumps);
Action bezierTo(float seconds, Point control1, Point control2, Point end);
Action bezierBy(float seconds, Point control1, Point control2, Point end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Opacity runs from 0 to 255, starting from the node's own.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// For a ProgressTimer.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);
Action tween(float seconds, float from, float to, std::function<void(float)> apply);
/// Jolts the node by up to `strength` each way in every frame, and leaves it at (0, 0).
Action shake(float seconds, float strength);
/// For a Sprite: shows the pictures in turn and stays on the last.
Action frames(std::vector<std::string> pictures, float secondsEach);

}  // namespace act
}  // namespace engine
