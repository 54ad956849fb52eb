// Daily and membership tasks, and their rewards.
#pragma once

#include <string>
#include <vector>

#include "Records/Web/Chests.h"
#include "Records/Web/Props.h"
#include "Records/Web/WebResult.h"

struct TASKREWARDLIST {
  int propid = 0;
  int propnum = 0;
  std::vector<int> roomlist;  ///< The rooms to which it applies.
};

/// One task.
struct TaskList {
  static constexpr int NewUserChest = 23;
  /// The values of `status`.
  static constexpr int RewardNotTaken = 0, RewardTaken = 1;

  int id = 0;
  int type = 0;
  std::string desc;
  int status = RewardNotTaken;
  int total = 0;
  int num = 0;  ///< The progress towards `total`.
  int money = 0;
  std::string title;
  int last = 0;
  int jump = 0;
  int order = 0;  ///< Its place in the server's list; 0 for all after a claim.
  int extra = 0;  ///< Of a comeback task: 1 when the reward can be taken.
  std::vector<TASKREWARDLIST> rewardlist;
};

struct TaskResult : WebResult {
  std::vector<TaskList> tasks;
  std::vector<TaskList> viptasks;
  std::vector<int> yearviptasks;  ///< The ids of the tasks for year members only.
};

/// The reward, beside the refreshed lists.
struct GetTaskAwardResult : TaskResult {
  int money = 0;
  int taskid = 0;
  std::string desc;
  std::vector<ZZPROPINFO> rewardlist;
};

struct GetChestTaskAwardResult : WebResult {
  std::vector<CHESTREWARDINFO> awardcfg;  ///< What the chest can hold.
  CHESTREWARDINFO award;
  std::vector<CHESTREWARDINFO> other_three;  ///< The chests that can be bought afterwards.
  int chestid = 0;
};
