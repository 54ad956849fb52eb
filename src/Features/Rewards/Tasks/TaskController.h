// The web work of the tasks: their lists, a claim, and the chest that a chest task gives.
#pragma once

#include <vector>

#include "Core/Controller.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Web/Tasks.h"

class TaskController : public Controller {
 public:
  /// Prop ids that mean something here.
  static constexpr int DAILY_CHEST = 1101, MEMBER_CHEST = 1102, GROWTH_POINTS = 3100;
  /// Who claims a chest task from the chest scene.
  static constexpr int CHEST_SCENE_CLAIM = 4, NEW_USER_CHEST_CLAIM = 23;

  TaskController();

  bool getIsAutoGetAward() const { return autoGetAward_; }
  bool getAcrossDayChestFailed() const { return acrossDayChestFailed_; }

 private:
  /// `show` is the wish to see the list, which ends with this request.
  void doGetTaskList(bool show);
  /// `forChest`: a chest scene waits for the chest that the task pays.
  void doGetTaskAward(int taskId, bool forChest);
  void doOpenChestGetAward(int chestId);
  void onGetTaskListComplete(const TaskResult& result, bool show);
  void onGetTaskAwardComplete(const GetTaskAwardResult& result, bool forChest);
  void doOpenChestGetAwardComplete(const GetChestTaskAwardResult& result);
  void onExecute(const TaskProgress& progress);

  /// Tips every task of the list that has become claimable since the last tip.
  void judgeIsTaskGetReward(const std::vector<TaskList>& tasks, bool member);
  /// Counts one event for every daily task of the type, and claims those that reach their target.
  void countProgress(int type, int amount);
  void onPlayOneChestGame();

  bool autoGetAward_ = true;
  /// Once a chest claim has failed, every list that follows also says that a chest was opened.
  bool acrossDayChestFailed_ = false;
};
