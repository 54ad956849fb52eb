/*
 * Keeps the daily and the members' tasks in two lists and answers questions about them by type or
 * by id. Several tasks can share a type, and the methods differ in whether they take the first or
 * the last match and in which list they search first. One map of tip statuses, keyed by task id,
 * serves both lists and is pruned when either is replaced.
 */
#include "Models/Rewards/TaskModel.h"

#include <set>

#include "Models/Lookup.h"

namespace {

std::vector<TaskList> reachedFirst(std::vector<TaskList> tasks) {
  // A stable partition keeps the server's order within both halves, which a plain partition would
  // not.
  std::ranges::stable_partition(tasks, isReached);
  return tasks;
}

}  // namespace

void TaskModel::clear() {
  taskList_.clear();
  taskStatusList_.clear();
}

void TaskModel::setTaskList(std::vector<TaskList> value) {
  taskList_ = std::move(value);
  forgetStatusesOfGoneTasks();
}

void TaskModel::setVIPTaskList(std::vector<TaskList> value) {
  vipTaskList_ = std::move(value);
  forgetStatusesOfGoneTasks();
}

void TaskModel::forgetStatusesOfGoneTasks() {
  // 500 entries are still kept; the 501st lets the next list that comes trigger the pruning.
  if (taskStatusList_.size() <= MOST_TIP_STATUSES) return;
  std::set<int> listed;
  // Both lists count, since the map is shared: looking at one alone would drop the statuses of the
  // other's tasks. The new list is already in place here, so its ids survive.
  for (const std::vector<TaskList>* list : {&taskList_, &vipTaskList_})
    for (const TaskList& task : *list) listed.insert(task.id);
  std::erase_if(taskStatusList_, [&](const auto& entry) { return !listed.contains(entry.first); });
}

bool TaskModel::isYearVIPTask(int id) const { return contains(yearVIPTaskList_, id); }

std::vector<TaskList> TaskModel::getSortTaskList() const { return reachedFirst(taskList_); }

std::vector<TaskList> TaskModel::getSortVIPTaskList() const { return reachedFirst(vipTaskList_); }

int TaskModel::getProDistance(int type) const {
  TaskList task = firstOrEmpty(taskList_, type, &TaskList::type);
  // Not clamped: a task with total 10 and num 12 gives -2.
  return task.total - task.num;
}

std::string TaskModel::getChestDes(int type) const { return lastOrEmpty(taskList_, type, &TaskList::type).desc; }

int TaskModel::getCurTaskIdByType(int type) const { return lastOrEmpty(taskList_, type, &TaskList::type).id; }

int TaskModel::getCurVipTaskIdByType(int type) const { return lastOrEmpty(vipTaskList_, type, &TaskList::type).id; }

std::vector<TASKREWARDLIST> TaskModel::getTaskAwardList(int type) const {
  const TaskList* task = findLast(vipTaskList_, type, &TaskList::type);
  return task ? task->rewardlist : lastOrEmpty(taskList_, type, &TaskList::type).rewardlist;
}

bool TaskModel::judgeRoomHaveChest(int type, int roomId) const {
  auto namesRoom = [&](const TASKREWARDLIST& reward) { return contains(reward.roomlist, roomId); };
  // Also true while no daily tasks are loaded, or when none has this type.
  return std::ranges::none_of(taskList_, [&](const TaskList& task) {
    return task.type == type && std::ranges::any_of(task.rewardlist, namesRoom);
  });
}

ChestState TaskModel::judgeChestCanGet(int type, bool vip) const {
  const TaskList* task = findFirst(vip ? vipTaskList_ : taskList_, type, &TaskList::type);
  // Received is tested first because a task whose reward was taken is usually still reached and
  // would otherwise pass as claimable.
  if (task && isReceived(*task)) return ChestState::Received;
  return task && isReached(*task) ? ChestState::Claimable : ChestState::NotEarned;
}

TaskList TaskModel::getTaskInfoById(int id) const {
  // The daily list is searched first, the reverse of getTaskAwardList, so a daily task wins where
  // both lists hold the id.
  const TaskList* task = findLast(taskList_, id, &TaskList::id);
  return task ? *task : lastOrEmpty(vipTaskList_, id, &TaskList::id);
}

TASKREWARDLIST TaskModel::getTaskItemAwardInfo(int id) const {
  std::vector<TASKREWARDLIST> rewards = getTaskInfoById(id).rewardlist;
  return rewards.empty() ? TASKREWARDLIST{} : rewards.front();
}

int TaskModel::getJumpByTaskId(int id) const {
  const TaskList* task = findLast(taskList_, id, &TaskList::id);
  return task ? task->jump : -1;
}

void TaskModel::progressGoldGrowth(int id, int amount) {
  for (TaskList& task : taskList_) {
    // There is no early exit, so every daily task with this id advances. The members' tasks are
    // not touched.
    if (task.id == id) task.num += amount;
  }
}

std::vector<int> TaskModel::getUnRewardTask(const std::vector<TaskList>& tasks) {
  std::vector<int> ids;
  for (const TaskList& task : tasks) {
    if (isClaimable(task) && !isChestTask(task)) ids.push_back(task.id);
  }
  return ids;
}

TASKTIPSTATUS TaskModel::getTaskStatus(int id) const { return valueOrEmpty(taskStatusList_, id); }

void TaskModel::setTaskStatusList(const std::vector<TaskList>& tasks) {
  // Overwrites the status of each task passed in; the entries of other tasks stay as they are.
  for (const TaskList& task : tasks)
    setTaskStatus(task.id, isReached(task) ? TASKTIPSTATUS::Shown : TASKTIPSTATUS::NotShown);
}
