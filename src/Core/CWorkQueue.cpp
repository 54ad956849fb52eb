#include "Core/CWorkQueue.h"

#include "Platform/Engine/Base/Scheduler.h"

namespace {

constexpr char DRAIN[] = "drain";

}  // namespace

CWorkQueue::CWorkQueue() : self_(this), mailbox_(engine::scheduler().mailbox()) {}

// The scheduler belongs to the main thread, so the first call in an empty queue goes by the mailbox, which wakes a
// resting loop; the queue then looks every frame until it is empty again.
bool CWorkQueue::PushItem(Call call) {
  if (!call) return false;
  std::unique_lock guard(lock_);
  const bool wasEmpty = calls_.empty();
  calls_.push_back(std::move(call));
  guard.unlock();
  if (wasEmpty) {
    mailbox_->post([self = self_] {
      if (CWorkQueue* queue = self.get())
        engine::scheduler().schedule(queue, DRAIN, 0, engine::Repeat::Forever, [queue](float) { queue->Execute(); });
    });
  }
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
  if (calls_.empty()) return engine::scheduler().cancel(this, DRAIN);
  Call call = std::move(calls_.front());
  calls_.pop_front();
  const bool emptied = calls_.empty();
  guard.unlock();
  if (emptied) engine::scheduler().cancel(this, DRAIN);
  call();
}
