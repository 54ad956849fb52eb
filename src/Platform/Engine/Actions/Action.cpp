/*
 * Builds the actions that change a node over time. Each is a duration and a function that, when
 * the action begins on a node, notes the node's state and returns a step to be called with the
 * seconds gone. Changes over time rest on `gradual`, which turns seconds into a share of the way,
 * and one-off effects on `instant`. `sequence`, `repeat` and `forever` share `chain`, which begins
 * an action only when its turn comes, while `spawn` begins its parts together. Running state lives
 * in the step, so one action can run on many nodes at once.
 */
#include "Platform/Engine/Actions/Action.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Scene/ProgressTimer.h"
#include "Platform/Engine/Scene/Sprite.h"

namespace engine {
namespace {

constexpr float ENDLESS = std::numeric_limits<float>::infinity();

Action instant(std::function<void(Node&)> apply) {
  return Action(0, [apply](Node& node) {
    return [apply, &node, done = false](float) mutable {
      // A step can be called again after its time, for example as the last of a sequence, so the
      // flag lets `apply` run once per beginning. It is set before the call, which keeps a nested
      // call from repeating it.
      if (!std::exchange(done, true)) apply(node);
    };
  });
}

/// `begin` returns a function of the share of the way gone, which an ease may take past 0 and 1.
template <class F>
Action gradual(float seconds, F begin) {
  // Infinite and NaN lengths become 0, as do negative ones.
  seconds = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
  return Action(seconds, [=](Node& node) {
    // With no length the share is 1 straight away, which avoids dividing by zero and puts the node
    // at its end state.
    return [seconds, apply = begin(node)](float time) mutable { apply(seconds > 0 ? time / seconds : 1); };
  });
}

/// Moves along `path`, which gives the distance from the start, on top of any other movement.
template <class F>
auto along(Node& node, F path) {
  return [&node, path, start = node.position(), last = node.position()](float t) mutable {
    // Whatever moved the node since our last step is added to the start. If we last set (10, 0)
    // and the node is now at (10, 5), the start (0, 0) becomes (0, 5), and a path value of (20, 0)
    // puts the node at (20, 5).
    start += node.position() - last;
    node.setPosition(last = start + path(t));
  };
}

auto jumpPath(Point distance, float height, int jumps) {
  return [=](float t) {
    float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    // Each jump is a parabola that peaks at `height` when phase is 0.5. With 2 jumps, t = 0.25 is
    // the top of the first; at t = 1 the phase is 0, so the node lands exactly on `distance`.
    return distance * t + Point(0, height * 4 * phase * (1 - phase));
  };
}

auto bezierPath(Point control1, Point control2, Point end) {
  return [=](float t) {
    // A cubic Bézier curve whose first point is the origin, so that term drops out and the other
    // points must be relative to the start.
    return control1 * (3 * t * (1 - t) * (1 - t)) + control2 * (3 * t * t * (1 - t)) + end * (t * t * t);
  };
}

auto scaling(Node& node, float toX, float toY) {
  return [&node, toX, toY, x = node.scaleX(), y = node.scaleY()](float t) {
    node.setScale(std::lerp(x, toX, t), std::lerp(y, toY, t));
  };
}

auto turning(Node& node, float degrees) {
  return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
}

/// Runs `count` actions one after another; `actionAt` names each.
template <class F>
Action chain(float duration, std::size_t count, F actionAt) {
  return Action(duration, [=](Node& node) {
    return [=, &node, index = std::size_t(0), start = 0.0, step = Action::Step()](float time) mutable {
      while (index < count) {
        const Action& action = actionAt(index);
        // Begun only now, so that the action sees the node as the ones before it left it.
        if (!step) step = action.begin(node);
        float local = static_cast<float>(time - start);
        // The last action gets its exact length at the end, because `time - start` may fall just
        // short through rounding.
        if (index + 1 == count) return step(time == duration ? action.duration() : local);
        if (time < duration && local < action.duration()) return step(local);
        // An action that is over is brought to its end before the next begins, so a long frame
        // skips none. For a delay of 1, a call and another delay of 1, time 1.2 ends the first,
        // makes the call and begins the third at 0.2. Emptying `step` makes the next pass begin a
        // new one.
        std::exchange(step, nullptr)(action.duration());
        start += action.duration();
        ++index;
      }
    };
  });
}

}  // namespace

Action Action::calling(std::function<void()> call) { return act::call(std::move(call)); }

namespace act {

Action delay(float seconds) {
  return gradual(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> call) {
  return instant([call](Node&) {
    if (call) call();
  });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instant([](Node& node) { node.remove(); });
}

Action sequence(std::vector<Action> steps) {
  float duration = 0;
  for (const Action& step : steps) duration += step.duration();
  // Shared, so that copying the action or beginning it on a node does not copy the list.
  auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
  return chain(duration, shared->size(), [shared](std::size_t i) -> const Action& { return (*shared)[i]; });
}

Action spawn(std::vector<Action> parts) {
  float duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.duration());
  // Padded to one length, so that a part which has ended leaves the node alone.
  for (Action& part : parts)
    if (part.duration() < duration) part = sequence(part, delay(duration - part.duration()));
  return Action(duration, [parts, duration](Node& node) {
    std::vector<std::pair<Action::Step, float>> running;
    for (const Action& part : parts) running.emplace_back(part.begin(node), part.duration());
    return [running, duration](float time) {
      // At the end each part gets its own length, since a padded part's sum may differ from
      // `duration` by rounding and would then miss its exact end.
      for (const auto& [step, end] : running) step(time == duration ? end : time);
    };
  });
}

Action after(float seconds, Action action) { return sequence(delay(seconds), std::move(action)); }

Action repeat(int times, Action action) {
  times = std::max(times, 0);
  // Each round begins the action afresh, so a repeated moveBy carries on from where the last round
  // ended. Zero times gives an empty chain that does nothing.
  return chain(action.duration() * static_cast<float>(times), times,
               [action](std::size_t) -> const Action& { return action; });
}

Action forever(Action action) {
  constexpr float SHORTEST_ROUND = 1.f / 60;
  // An action of no length would never advance `start`, and the loop in `chain` would spin without
  // returning. Padding to a sixtieth of a second lets each round take time.
  if (action.duration() < SHORTEST_ROUND) action = sequence(action, delay(SHORTEST_ROUND - action.duration()));
  return chain(ENDLESS, SIZE_MAX, [action](std::size_t) -> const Action& { return action; });
}

Action eased(Ease ease, Action action) {
  return Action(action.duration(), [ease, action](Node& node) {
    return [ease, duration = action.duration(), step = action.begin(node)](float time) {
      // The end passes through untouched, so the action finishes exactly whatever the curve gives;
      // lengths of zero or infinity cannot be divided by. Otherwise, 1 second into 2 under quadIn
      // becomes 0.25 * 2 = 0.5 seconds.
      step(time == duration || duration == 0 || duration == ENDLESS
               ? time
               : ease(std::clamp(time / duration, 0.f, 1.f)) * duration);
    };
  });
}

Action moveTo(float seconds, Point to) {
  return gradual(seconds, [to](Node& node) {
    return [&node, to, from = node.position()](float t) {
      // Sets the position outright, so other movement is overwritten, unlike in the actions built
      // on `along`.
      node.setPosition(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
  });
}

Action moveBy(float seconds, Point distance) {
  return gradual(seconds, [=](Node& node) { return along(node, [=](float t) { return distance * t; }); });
}

Action jumpTo(float seconds, Point to, float height, int jumps) {
  // The distance is measured once, at the beginning; movement added meanwhile shifts the landing
  // point by as much.
  return gradual(seconds, [=](Node& node) { return along(node, jumpPath(to - node.position(), height, jumps)); });
}

Action jumpBy(float seconds, Point distance, float height, int jumps) {
  return gradual(seconds, [=](Node& node) { return along(node, jumpPath(distance, height, jumps)); });
}

Action bezierTo(float seconds, Point control1, Point control2, Point end) {
  return gradual(seconds, [=](Node& node) {
    Point start = node.position();
    // Positions become offsets here because `bezierPath` starts from the origin; bezierBy takes
    // offsets already.
    return along(node, bezierPath(control1 - start, control2 - start, end - start));
  });
}

Action bezierBy(float seconds, Point control1, Point control2, Point end) {
  return gradual(seconds, [=](Node& node) { return along(node, bezierPath(control1, control2, end)); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
  return gradual(seconds, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

Action scaleBy(float seconds, float factor) {
  return gradual(seconds, [=](Node& node) { return scaling(node, node.scaleX() * factor, node.scaleY() * factor); });
}

Action rotateTo(float seconds, float degrees) {
  return gradual(seconds, [=](Node& node) {
    float turn = degrees - std::fmod(node.rotation(), 360.f);
    // From 350 to 10 the plain difference is -340, which becomes a turn of 20 and leaves the
    // rotation at 370.
    return turning(node, turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn);
  });
}

Action rotateBy(float seconds, float degrees) {
  return gradual(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action fadeTo(float seconds, int opacity) {
  return gradual(seconds, [opacity](Node& node) {
    return [&node, opacity, from = node.opacity()](float t) {
      node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
    };
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action progressTo(float seconds, float percent) {
  return gradual(seconds, [percent](Node& node) {
    // A node of another type makes this cast throw std::bad_cast when the action begins.
    auto& timer = dynamic_cast<ProgressTimer&>(node);
    return [&timer, percent, from = timer.percent()](float t) { timer.setPercent(std::lerp(from, percent, t)); };
  });
}

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
  // The first action sets the starting value at once, and the second reads it when it begins.
  return sequence(progressTo(0, fromPercent), progressTo(seconds, toPercent));
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
  return gradual(seconds, [=](Node&) { return [=](float t) { apply(std::lerp(from, to, t)); }; });
}

Action shake(float seconds, float strength) {
  return gradual(seconds, [strength](Node& node) {
    return [&node, strength](float t) {
      if (t >= 1) return node.setPosition(0, 0);
      // The offsets are taken from (0, 0), not from where the node stood, so the node should rest
      // at its parent's origin.
      node.setPosition(random().real(-strength, strength), random().real(-strength, strength));
    };
  });
}

Action frames(std::vector<std::string> pictures, float secondsEach) {
  std::vector<Action> steps;
  for (const std::string& path : pictures) {
    steps.push_back(instant([path](Node& node) { dynamic_cast<Sprite&>(node).setPicture(path); }));
    // The last picture has its delay too, so 3 pictures at 0.1 seconds make an action of 0.3
    // seconds.
    steps.push_back(delay(secondsEach));
  }
  return sequence(std::move(steps));
}

}  // namespace act
}  // namespace engine
