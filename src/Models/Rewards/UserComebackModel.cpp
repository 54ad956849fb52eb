/*
 * Tells what a returning player's gifts hold and whether one waits, from a report with a login
 * part and a play part. A gift is addressed by group and task id. The pictures are chosen from the
 * same pair through fixed tables, without the report.
 */
#include "Models/Rewards/UserComebackModel.h"

#include "Models/Lookup.h"

namespace {

struct Bag {
  const char* prefix;
  int frames;
};

constexpr Bag LOGIN_BAG{"usercomeback/icon_bag_green", 7};
constexpr Bag PLAY_BAGS[] = {
    {"usercomeback/icon_bag_yellow", 7}, {"usercomeback/icon_bag_pink", 8}, {"usercomeback/icon_bag_violet", 8}};

// The task id doubles as the index into PLAY_BAGS, so only 0 to 2 have a bag.
bool hasPlayBag(int taskId) { return taskId >= 0 && taskId < std::ssize(PLAY_BAGS); }

const Bag& bagOf(int group, int taskId) {
  // Any pair without a play bag falls back to the login bag: Play with 2 gives violet with 8
  // frames, Play with 3 gives green with 7.
  return group == ComebackGroup::Play && hasPlayBag(taskId) ? PLAY_BAGS[taskId] : LOGIN_BAG;
}

// The login group knows only the id 0, which stands for its first task whatever that task's own id
// is. The pointer leads into `info` and lasts only as long as its task lists are unchanged.
const TaskList* findTask(const ZZUSERCOMEBACKINFO& info, int group, int taskId) {
  if (group == ComebackGroup::Play) return findFirst(info.second.tasks, taskId, &TaskList::id);
  return group == ComebackGroup::Login && taskId == 0 && !info.first.tasks.empty() ? &info.first.tasks.front()
                                                                                   : nullptr;
}

}  // namespace

void UserComebackModel::reset() {
  isComebackUser_ = false;
  userComebackInfo_ = {};
}

std::vector<TaskList> UserComebackModel::allTasks() const {
  std::vector<TaskList> tasks = userComebackInfo_.first.tasks;
  std::ranges::copy(userComebackInfo_.second.tasks, std::back_inserter(tasks));
  return tasks;
}

bool UserComebackModel::isComebackHaveRed() const {
  // A task whose `extra` is 0 raises no red dot even though its reward is not taken, so
  // isGetAllRewards can be false while this is false too.
  return std::ranges::any_of(
      allTasks(), [](const TaskList& task) { return task.extra != 0 && task.status == TaskList::RewardNotTaken; });
}

bool UserComebackModel::isGetAllRewards() const {
  // Also true when the report holds no tasks.
  return !contains(allTasks(), TaskList::RewardNotTaken, &TaskList::status);
}

std::vector<ZZPROPINFO> UserComebackModel::getRewardListById(int group, int taskId) const {
  std::vector<ZZPROPINFO> props;
  if (const TaskList* task = findTask(userComebackInfo_, group, taskId)) {
    for (const TASKREWARDLIST& reward : task->rewardlist) props.push_back({.id = reward.propid, .num = reward.propnum});
  }
  return props;
}

std::string UserComebackModel::getComebackGameBagRes(int taskId) {
  return hasPlayBag(taskId) ? std::string(PLAY_BAGS[taskId].prefix) + ".png" : "";
}

std::string UserComebackModel::getComebackGameActionRes(int group, int taskId) { return bagOf(group, taskId).prefix; }

int UserComebackModel::getComebackGameActionNums(int group, int taskId) { return bagOf(group, taskId).frames; }
