// The mix-in that gives an object timers and cancels them all with one call.
#pragma once

#include <vector>

#include "Platform/Engine/Base/Scheduler.h"

/// A timer calls a member function, which takes the elapsed seconds or nothing. It does not keep its
/// target alive. Arming a pending timer again only changes its interval: `unTick` first to start anew.
class TimeTick {
 public:
  TimeTick() = default;
  TimeTick(const TimeTick&) = delete;
  TimeTick& operator=(const TimeTick&) = delete;
  virtual ~TimeTick();

  template <class Method, class T>
  void tick(Method method, T* target, float interval) {
    arm(target, method, interval, engine::Repeat::Forever, engine::timerCallback(method, target));
  }
  template <class Method, class T>
  void tickOnce(Method method, T* target, float delay) {
    arm(target, method, delay, engine::Repeat::Once, engine::timerCallback(method, target));
  }
  void unTick(const engine::TimerKey& method, engine::TimerTarget target);

  /// One-shots for calls that need arguments, told apart by name.
  void tickOnce(const char* name, float delay, std::function<void()> call);
  void unTick(const char* name) { unTick(name, this); }

  /// Cancels every timer of every target that was ever ticked through this object.
  void unTickAll();

 private:
  void arm(engine::TimerTarget target, engine::TimerKey key, float interval, engine::Repeat repeat,
           engine::TimerCallback callback);

  std::vector<const void*> targets_;
};
