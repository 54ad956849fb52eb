#include "Core/TimeTick.h"

#include <algorithm>

#include "Platform/Engine/Base/Shared.h"

TimeTick::~TimeTick() { unTickAll(); }

void TimeTick::arm(engine::TimerTarget target, engine::TimerKey key, float interval, engine::Repeat repeat,
                   engine::TimerCallback callback) {
  if (std::ranges::find(targets_, target.address) == targets_.end()) targets_.push_back(target.address);
  engine::scheduler().schedule(target, std::move(key), interval, repeat, std::move(callback));
}

void TimeTick::tickOnce(const char* name, float delay, std::function<void()> call) {
  arm(this, name, delay, engine::Repeat::Once, [call = std::move(call)](float) { call(); });
}

void TimeTick::unTick(const engine::TimerKey& method, engine::TimerTarget target) {
  engine::scheduler().cancel(target, method);
}

void TimeTick::unTickAll() {
  if (auto* scheduler = engine::sharedIfAny<engine::Scheduler>())
    for (const void* target : targets_) scheduler->cancelAllAt(target);
  targets_.clear();
}
