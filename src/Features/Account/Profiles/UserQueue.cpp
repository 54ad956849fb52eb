/*
 * A push only schedules a flush on the work queue, so ids pushed before it runs leave together,
 * each once.
 */
#include "Features/Account/Profiles/UserQueue.h"

#include <algorithm>
#include <utility>

#include "Core/App.h"
#include "Core/CWorkQueue.h"

void UserQueue::push(std::uint64_t userId) {
  if (std::ranges::find(waiting_, userId) == waiting_.end()) waiting_.push_back(userId);
  if (!std::exchange(scheduled_, true)) app->workQueue->PushItem(this, &UserQueue::flush);
}

void UserQueue::finish(bool succeeded) {
  inFlight_ = false;
  // An already scheduled flush will send the waiting users itself.
  if (succeeded && !scheduled_) flush();
}

void UserQueue::flush() {
  scheduled_ = false;
  if (inFlight_ || waiting_.empty()) return;
  inFlight_ = true;
  send_(std::exchange(waiting_, {}));
}
