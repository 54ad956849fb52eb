// One row of the task dialog: title, reward, progress and the button that fits the task.
#pragma once

#include <functional>

#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Web/Tasks.h"

class LabelButton;

/// What a row's button asks for; the numbers are those of the button types.
enum class TaskAction {
  Go = 0,
  ChestClaim = 1,
  ChestView = 2,
  Recharge = 3,
  YearMember = 4,
  QuickClaim = 5,
  Claim = 6,
  Match = 7,
  QuickStart = 8
};

struct TaskPress {
  TaskAction action;
  int taskId;
  bool member;
  int status;
};

class TaskItem : public engine::Node {
 public:
  static constexpr engine::Size SIZE{658, 98};
  using Handler = std::function<void(const TaskPress&)>;

  /// `member` for a row of the member tab; `onPlus` shows the bubble of all the row's rewards.
  /// Its buttons take touches only inside `window`, the list that it lies on.
  TaskItem(const TaskList& task, bool member, engine::Node* window, Handler onPress,
           std::function<void(TaskItem*)> onPlus);

  /// By the task's type, and for year members' tasks by the player's year membership.
  static int rowKind(const TaskList& task);
  const TaskList& task() const { return task_; }
  LabelButton* button() const { return button_; }
  /// Null unless the task has two or more rewards.
  engine::Node* plusButton() const { return plus_; }
  /// Whether the fill shows, and its width.
  static float fillWidth(int num, int total);

 private:
  void addProgress();
  void addButton(Handler onPress);

  TaskList task_;
  bool member_;
  int kind_;
  engine::Menu* items_;
  LabelButton* button_ = nullptr;
  engine::Node* plus_ = nullptr;
};
