#include "Core/CWorkQueue.h"

#include "Platform/Engine/Base/Scheduler.h"

// The scheduler belongs to the main thread, so a push cannot wake it: the queue looks every frame.
CWorkQueue::CWorkQueue() {
  engine::scheduler().schedule(this, "drain", 0, engine::Repeat::Forever, [this](float) { Execute(); });
}

bool CWorkQueue::PushItem(Call call) {
  if (!call) return false;
  std::lock_guard guard(lock_);
  calls_.push_back(std::move(call));
  return true;
}

bool CWorkQueue::PushItem(engine::Object* target, Call call) {
  if (!target || !call) return false;
  return PushItem([held = RefPtr<engine::Object>(target), call = std::move(call)] { call(); });
}

void CWorkQueue::Clear() {
  std::lock_guard guard(lock_);
  calls_.clear();
}

void CWorkQueue::Execute() {
  std::unique_lock guard(lock_);
  if (calls_.empty()) return;
  Call call = std::move(calls_.front());
  calls_.pop_front();
  guard.unlock();
  call();
}
