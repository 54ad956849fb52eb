// Opens and closes the task dialog, in the hall and at the table, and turns its buttons into requests.
#pragma once

#include "Core/Mediator.h"
#include "Features/Rewards/Tasks/TaskLayer.h"

class TaskMediator : public Mediator {
 public:
  static constexpr char NAME[] = "TaskMediator";

  TaskLayer* view() const { return layer_.get(); }

  void OpenTaskLayer(TaskLayer::TYPE_LIST tab);
  void CloseTaskLayer();

 private:
  void addObserver() override;
  void onPress(const TaskPress& press);

  WindowSlot<TaskLayer> layer_{this, LAYER_WINDOW};
};
