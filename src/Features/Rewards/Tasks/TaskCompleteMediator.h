// Queues the top banners so that each stays its time before the next drops in.
#pragma once

#include <deque>

#include "Core/CommonWindowMediator.h"
#include "Features/Rewards/Tasks/TaskCompleteLayer.h"
#include "Records/Events/SeatEvents.h"

class TaskCompleteMediator : public CommonWindowMediator {
 public:
  /// The pause between a banner's return and the next one.
  static constexpr float GAP = 1.5f;
  /// The banners that wait beyond this many behind the one shown are let go, the oldest first: a hall that names
  /// thousands of claimable tasks would otherwise hold the top of the screen for hours, and the table's own notices
  /// behind them.
  static constexpr std::size_t MOST_WAITING = 30;

  TaskCompleteLayer* view() const { return layer_.get(); }
  std::size_t waiting() const { return queue_.size(); }

 private:
  void addObserver() override;
  void onOpen() override { layer_.open(); }

  void showMessage();
  void popMessage();

  std::deque<TableNotice> queue_;
  WindowSlot<TaskCompleteLayer> layer_{this, LAYER_ERROR};
};
