// Timers, and calls handed to the main thread.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Base/Object.h"

namespace engine {

/// What a timer belongs to. A timer does not hold its target, and is silent once that is not alive.
struct TimerTarget {
  const void* address = nullptr;
  const Object* object = nullptr;

  template <class T>
  TimerTarget(const T* target) : address(target) {
    if constexpr (std::is_polymorphic_v<T>) {
      address = dynamic_cast<const void*>(target);
      object = dynamic_cast<const Object*>(target);
    }
  }
};

/// Tells a target's timers apart: a member function or a name.
struct TimerKey {
  std::string bytes;

  TimerKey(const char* name) : bytes(name) {}
  TimerKey(std::string name) : bytes(std::move(name)) {}
  template <class Method>
  requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
      : bytes(reinterpret_cast<const char*>(&method), sizeof method) {}
};

/// Gets the seconds since its last call.
using TimerCallback = std::function<void(float)>;

/// Binds a member function that takes the elapsed seconds, or nothing.
template <class Method, class T>
TimerCallback timerCallback(Method method, T* target) {
  return [method, target]([[maybe_unused]] float elapsed) {
    if constexpr (std::is_invocable_v<Method, T*>) {
      (target->*method)();
    } else {
      (target->*method)(elapsed);
    }
  };
}

enum class Repeat { Once, Forever };

/// Takes calls from any thread. A thread keeps the mailbox itself, which outlives the run.
class Mailbox {
 public:
  void post(std::function<void()> call);
  /// Returns whether there were any.
  bool runAll();
  bool hasCalls();
  /// Called, from the posting thread, when a call arrives in an empty mailbox: for a loop that sleeps. Null: none.
  void wakeWith(std::function<void()> wake);

 private:
  std::mutex lock_;
  std::vector<std::function<void()>> calls_;
  std::function<void()> wake_;
};

class Scheduler {
 public:
  /// Scheduling a pending key again changes its interval and keeps the elapsed time.
  /// An interval of 0 means the next frame.
  void schedule(TimerTarget target, TimerKey key, float interval, Repeat repeat, TimerCallback callback);
  void cancel(TimerTarget target, const TimerKey& key);
  void cancelAll(TimerTarget target) { cancelAllAt(target.address); }
  void cancelAllAt(const void* address);
  bool isScheduled(TimerTarget target, const TimerKey& key) const { return find(target, key) != nullptr; }

  /// Runs `call` at the start of the next frame. Other threads post to the mailbox.
  void post(std::function<void()> call) { mailbox_->post(std::move(call)); }
  const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }

  /// Lets time pass and fires what is due, in the order scheduled; each timer at most once. Returns whether any
  /// fired that may have changed what is shown.
  bool advance(float seconds);
  /// Called by a timer's callback that changed nothing that is shown, as an animation out of sight.
  void firedQuietly() { quiet_ = true; }
  /// Called by a timer's callback that moved only what moves for ever, as a looping animation or an endless source of
  /// particles: a rest screen's ambience, which a resting player need not see at full pace.
  void firedAmbiently() { ambient_ = true; }
  /// Whatever the last `advance` changed was ambience alone.
  bool changedOnlyAmbience() const { return onlyAmbience_; }
  /// While ambience runs, what it starts is ambience too, as a sweep light that an endless action plays now and then.
  void enterAmbience() { ++ambienceDepth_; }
  void leaveAmbience() { --ambienceDepth_; }
  bool inAmbience() const { return ambienceDepth_ > 0; }
  /// Until the next timer is due: 0 for one due in the next frame, infinite for none. Timers that wait for their
  /// node to enter the scene do not count, and those that changed nothing at their last call are looked at seldom.
  /// Beyond ambience: leaving out those whose last call moved only what moves for ever.
  float secondsUntilDue(bool beyondAmbience = false) const;
  /// A whole frame for code that has no scene: posted calls, timers, freeing.
  void step(float seconds);

 private:
  struct Timer;
  Timer* find(TimerTarget target, const TimerKey& key) const;

  std::vector<std::shared_ptr<Timer>> timers_;
  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
  bool quiet_ = false;
  bool ambient_ = false;
  bool onlyAmbience_ = false;
  int ambienceDepth_ = 0;
};

Scheduler& scheduler();

}  // namespace engine
