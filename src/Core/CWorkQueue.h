// A queue of deferred calls, of which the main thread runs one a frame.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Base/Scheduler.h"

class CWorkQueue : public engine::Object {
 public:
  using Call = std::function<void()>;

  CWorkQueue();

  /// Any thread may push. An empty call is refused.
  bool PushItem(Call call);
  /// Holds `target` until the call has run. A missing target is refused.
  bool PushItem(engine::Object* target, Call call);
  template <class T, class Base, class... Params, class... Args>
  bool PushItem(T* target, void (Base::*method)(Params...), Args... args) {
    return method && PushItem(target, [=] { (target->*method)(args...); });
  }

  /// Forgets every call without running it.
  void Clear();

 private:
  void Execute();

  /// Made on the main thread, for the other threads to hand to it.
  engine::WeakRef<CWorkQueue> self_;
  std::shared_ptr<engine::Mailbox> mailbox_;
  std::mutex lock_;
  std::deque<Call> calls_;
};
