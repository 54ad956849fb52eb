#include "Platform/Engine/Base/Scheduler.h"

#include <cmath>

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double TOLERANCE = 1e-4;
/// How often a timer that changed nothing at its last call needs to run while nothing else does: what makes it
/// matter again, such as its node shown, comes with other calls that run it too.
constexpr double QUIET_INTERVAL = 0.25;

}  // namespace

struct Scheduler::Timer {
  const void* address;
  WeakRef<const Object> object;
  std::string key;
  float interval;
  Repeat repeat;
  TimerCallback callback;
  double elapsed = 0;
  bool cancelled = false;
  /// Its last call changed nothing that is shown.
  bool quiet = false;
  /// Its last call moved only what moves for ever.
  bool ambient = false;
};

Scheduler& scheduler() { return shared<Scheduler>(); }

void Mailbox::post(std::function<void()> call) {
  std::lock_guard guard(lock_);
  calls_.push_back(std::move(call));
  if (calls_.size() == 1 && wake_) wake_();
}

bool Mailbox::hasCalls() {
  std::lock_guard guard(lock_);
  return !calls_.empty();
}

void Mailbox::wakeWith(std::function<void()> wake) {
  std::lock_guard guard(lock_);
  wake_ = std::move(wake);
}

bool Mailbox::runAll() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard guard(lock_);
    due.swap(calls_);
  }
  for (const auto& call : due) call();
  return !due.empty();
}

Scheduler::Timer* Scheduler::find(TimerTarget target, const TimerKey& key) const {
  for (const auto& timer : timers_)
    if (timer->address == target.address && !timer->cancelled && timer->key == key.bytes && !timer->object.expired())
      return timer.get();
  return nullptr;
}

void Scheduler::schedule(TimerTarget target, TimerKey key, float interval, Repeat repeat, TimerCallback callback) {
  if (Timer* pending = find(target, key)) {
    pending->interval = interval;
    return;
  }
  timers_.push_back(std::make_shared<Timer>(target.address, target.object, std::move(key.bytes), interval, repeat,
                                            std::move(callback)));
}

void Scheduler::cancel(TimerTarget target, const TimerKey& key) {
  if (Timer* timer = find(target, key)) timer->cancelled = true;
}

void Scheduler::cancelAllAt(const void* address) {
  for (const auto& timer : timers_)
    if (timer->address == address) timer->cancelled = true;
}

bool Scheduler::advance(float seconds) {
  bool changes = false, beyondAmbience = false;
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Timer& timer = *timers_[i];
    // Whether the object is alive is asked once: for a node that is a walk up the tree.
    const Object* object = timer.object;
    if (!object && timer.object.expired()) timer.cancelled = true;
    if (timer.cancelled) continue;
    if (object && !object->timersRun()) continue;
    timer.elapsed += seconds;
    if (timer.elapsed + TOLERANCE < timer.interval) continue;
    // The overshoot counts towards the next call, so that a one-second clock does not run slow.
    double overshoot = timer.elapsed - timer.interval;
    double carried = overshoot < timer.interval && overshoot < seconds ? overshoot : 0;
    float passed = static_cast<float>(std::exchange(timer.elapsed, carried) - carried);
    timer.cancelled = timer.repeat == Repeat::Once;
    quiet_ = ambient_ = false;
    timer.callback(passed);
    timer.quiet = quiet_;
    timer.ambient = ambient_;
    changes |= !quiet_;
    beyondAmbience |= !quiet_ && !ambient_;
  }
  std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
  onlyAmbience_ = changes && !beyondAmbience;
  return changes;
}

float Scheduler::secondsUntilDue(bool beyondAmbience) const {
  double soonest = INFINITY;
  for (const auto& timer : timers_) {
    const Object* object = timer->object;
    if (timer->cancelled || (!object && timer->object.expired()) || (object && !object->timersRun())) continue;
    if (beyondAmbience && timer->ambient && !timer->quiet) continue;
    const double interval = timer->quiet ? std::max<double>(timer->interval, QUIET_INTERVAL) : timer->interval;
    soonest = std::min(soonest, std::max(0.0, interval - timer->elapsed - TOLERANCE));
  }
  return static_cast<float>(soonest);
}

void Scheduler::step(float seconds) {
  clock().advance(seconds);
  mailbox_->runAll();
  advance(seconds);
  Object::freeUnreferenced();
}

}  // namespace engine
