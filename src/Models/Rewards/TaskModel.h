// The daily tasks and the members' tasks, and the chest last opened through one of them.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Chests.h"
#include "Records/Web/Tasks.h"

namespace TaskType {
inline constexpr int PlayHands = 1;
inline constexpr int WinHands = 2;
inline constexpr int WinBeans = 3;
inline constexpr int Chest = 4;
inline constexpr int VipChest = 14;
}  // namespace TaskType

enum class TASKTIPSTATUS { NotShown = 0, Shown = 1 };

enum class ChestState { Claimable = 0, NotEarned = 1, Received = 2 };

inline bool isReached(const TaskList& task) { return task.num >= task.total; }
inline bool isReceived(const TaskList& task) { return task.status == TaskList::RewardTaken; }
inline bool isClaimable(const TaskList& task) { return isReached(task) && task.status == TaskList::RewardNotTaken; }
inline bool isChestTask(const TaskList& task) {
  return task.type == TaskType::Chest || task.type == TaskType::VipChest;
}

class TaskModel : public Model {
 public:
  TaskModel() : Model("TaskModel") {}
  void reset() override { clear(); }
  /// Forgets the daily tasks and which tips were shown. The members' tasks stay.
  void clear();

  /// Past so many tip statuses, those of the tasks that neither list holds any longer are forgotten as a list comes:
  /// a hall hands out some tens of tasks a day, and one that made up fresh ids at every refresh would grow them for
  /// ever.
  static constexpr std::size_t MOST_TIP_STATUSES = 500;

  std::vector<TaskList> getTaskList() const { return taskList_; }
  void setTaskList(std::vector<TaskList> value);
  std::vector<TaskList> getVIPTaskList() const { return vipTaskList_; }
  void setVIPTaskList(std::vector<TaskList> value);
  /// The ids of the tasks for year members only.
  std::vector<int> getYearVIPTaskList() const { return yearVIPTaskList_; }
  void setYearVIPTaskList(std::vector<int> value) { yearVIPTaskList_ = std::move(value); }
  bool isYearVIPTask(int id) const;
  /// Those that are reached first, otherwise in the server's order.
  std::vector<TaskList> getSortTaskList() const;
  std::vector<TaskList> getSortVIPTaskList() const;
  /// Whether the daily tasks have been loaded.
  bool judgeIsBreakReConnect() const { return !taskList_.empty(); }

  // By type, among the daily tasks unless said otherwise.
  /// What is missing to the target.
  int getProDistance(int type) const;
  std::string getChestDes(int type) const;
  int getCurTaskIdByType(int type) const;
  int getCurVipTaskIdByType(int type) const;
  /// A members' task of the type comes before a daily one.
  std::vector<TASKREWARDLIST> getTaskAwardList(int type) const;
  /// True when the room has NO chest of this type.
  bool judgeRoomHaveChest(int type, int roomId) const;
  ChestState judgeChestCanGet(int type, bool vip) const;

  // By id.
  TaskList getTaskInfoById(int id) const;
  TASKREWARDLIST getTaskItemAwardInfo(int id) const;
  /// The room to which a daily task leads; -1 for any other task.
  int getJumpByTaskId(int id) const;
  void progressGrowth(int id) { progressGoldGrowth(id, 1); }
  void progressGoldGrowth(int id, int amount);

  /// Rewards waiting to be claimed. Chests are claimed elsewhere and do not count.
  static bool hasGetRewardTask(const std::vector<TaskList>& tasks) { return !getUnRewardTask(tasks).empty(); }
  static std::vector<int> getUnRewardTask(const std::vector<TaskList>& tasks);

  // Whether the player has been told that a task is finished.
  std::map<int, TASKTIPSTATUS> getTaskStatusList() const { return taskStatusList_; }
  TASKTIPSTATUS getTaskStatus(int id) const;
  void setTaskStatus(int id, TASKTIPSTATUS status) { taskStatusList_[id] = status; }
  /// Tasks that are reached already get no tip.
  void setTaskStatusList(const std::vector<TaskList>& tasks);

  /// What the last chest gave.
  CHESTREWARDINFO getChestAward() const { return chestAward_; }
  void setChestAward(CHESTREWARDINFO value) { chestAward_ = std::move(value); }
  /// What it could have given.
  std::vector<CHESTREWARDINFO> getConfChestAward() const { return confChestAward_; }
  void setConfChestAward(std::vector<CHESTREWARDINFO> value) { confChestAward_ = std::move(value); }
  /// The chests that were not chosen, and can be bought.
  std::vector<CHESTREWARDINFO> getQuickBuyAwardInfo() const { return quickBuyAwardInfo_; }
  void setQuickBuyAwardInfo(std::vector<CHESTREWARDINFO> value) { quickBuyAwardInfo_ = std::move(value); }
  int getFirstTaskMoney() const { return firstTaskMoney_; }
  void setFirstTaskMoney(int value) { firstTaskMoney_ = value; }

 private:
  void forgetStatusesOfGoneTasks();

  std::vector<TaskList> taskList_;
  std::vector<TaskList> vipTaskList_;
  std::vector<int> yearVIPTaskList_;
  std::map<int, TASKTIPSTATUS> taskStatusList_;
  CHESTREWARDINFO chestAward_;
  std::vector<CHESTREWARDINFO> confChestAward_;
  std::vector<CHESTREWARDINFO> quickBuyAwardInfo_;
  int firstTaskMoney_ = 0;
};
