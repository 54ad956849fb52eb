/*
 * Shows queued notices one at a time, with a timer that starts the next.
 */
#include "Features/Rewards/Tasks/TaskCompleteMediator.h"

void TaskCompleteMediator::addObserver() {
  addEventListener(NTF_TASK_FINISH, [this](const TableNotice& notice) {
    queue_.push_back(notice);
    if (queue_.size() == 1) return showMessage();
    // The front is on screen, so the oldest waiting notice is at index 1; a 32nd entry pushes it
    // out.
    if (queue_.size() > MOST_WAITING + 1) queue_.erase(queue_.begin() + 1);
  });
  addEventListener(NTF_CHANGE_SCENE, [this] { layer_.close(); });
}

void TaskCompleteMediator::showMessage() {
  if (queue_.empty()) return;
  const TableNotice& front = queue_.front();
  layer_.open()->tipTop(front.message, static_cast<float>(front.seconds), front.music);
  // For 3 seconds the tick comes at 4.5, after the banner's two half-second moves.
  tickOnce(&TaskCompleteMediator::popMessage, this, static_cast<float>(front.seconds) + GAP);
}

void TaskCompleteMediator::popMessage() {
  queue_.pop_front();
  showMessage();
}
