// Tasks, their rewards and the chests that they earn.
#include "Models/AppProtection.h"
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/PropIds.h"
#include "Records/Web/Tasks.h"

namespace {

TASKREWARDLIST readTaskReward(JsonObject json) {
  return {
      .propid = json.code("propid"),
      .propnum = json.quantity("propnum"),
      .roomlist = json["roomlist"].ints(),
  };
}

TaskList readTask(JsonObject json) {
  return {
      .id = json.code("id"),
      .type = json.code("type"),
      .desc = json.text("desc"),
      .status = json.code("status"),
      .total = json.count("total"),
      .num = json.count("num"),
      .money = json.amount("money"),
      .title = json.text("title"),
      .last = json.count("last"),
      .jump = json.code("jump"),
      .rewardlist = json["rewardlist"].list(readTaskReward),
  };
}

// Shared by the task list and the reward reply, whose result is passed here as a TaskResult. The
// yearly entries are plain numbers, not task records.
void readTaskLists(JsonObject json, TaskResult& out) {
  out.tasks = json["tasks"].list(readTask);
  out.viptasks = json["viptasks"].list(readTask);
  out.yearviptasks = json["yearviptasks"].ints();
}

// Records the position in the reply, counted from 0, so that the server's order can be restored
// after sorting.
void numberInOrder(std::vector<TaskList>& tasks) {
  int order = 0;
  for (TaskList& task : tasks) task.order = order++;
}

// Tasks of type NewUserChest stay only while isShowNewUserBox() holds; the others keep their
// relative order.
void dropHiddenTasks(std::vector<TaskList>& daily) {
  if (AppProtection::getInstance()->isShowNewUserBox()) return;
  std::erase_if(daily, [](const TaskList& task) { return task.type == TaskList::NewUserChest; });
}

ZZPROPINFO readAwardedProp(JsonObject json) {
  ZZPROPINFO prop{.id = json.code("id"), .type = json.code("type")};
  // A prop has either a time or a count here: Timed reads "timeleft", and any other type reads
  // "num". readBoughtProp differs, as it reads a count for Timed props too.
  if (prop.type == prop_kind::Timed) {
    prop.time = json.seconds("timeleft");
  } else {
    prop.num = json.quantity("num");
  }
  return prop;
}

/// A prop of an unknown kind comes without a count.
CHESTREWARDINFO readTaskChest(JsonObject json) {
  CHESTREWARDINFO won = readOpenedChest(json);
  // Beans are recognised by propid and keep their count whatever the type says. For the rest, a
  // type other than Counted or Timed sets propnum to 0, even if readOpenedChest had read a number.
  if (won.propid != PropId::Beans && won.type != prop_kind::Counted && won.type != prop_kind::Timed) won.propnum = 0;
  return won;
}

// Extends the record that "awardcfg" uses with the two amounts that come with the "other_three"
// chests.
CHESTREWARDINFO readChestOnOffer(JsonObject json) {
  CHESTREWARDINFO chest = readChestReward(json);
  chest.price = json.amount("price");
  chest.cost = json.amount("cost");
  return chest;
}

struct TaskCommand {
  static constexpr Endpoint endpoint{Get, "/task/info", CodeOptional};
  static void parseResult(JsonObject json, TaskResult& out) {
    readTaskLists(json, out);
    // Numbering comes before hiding, so order stays the place in the reply. If the second of three
    // tasks is hidden, the remaining ones have 0 and 2.
    numberInOrder(out.tasks);
    numberInOrder(out.viptasks);
    dropHiddenTasks(out.tasks);
  }
};

struct GetTaskAwardCommand {
  static constexpr Endpoint endpoint{Post, "/task/reward", CodeOptional};
  static void parseResult(JsonObject json, GetTaskAwardResult& out) {
    out.money = json.gift("money");
    out.taskid = json.code("taskid");
    out.desc = json.text("desc");
    out.rewardlist = json["rewardlist"].list(readAwardedProp);
    // The reward reply also carries the task lists, so they go through the same reader and the
    // same hiding. They are not numbered here, and order keeps its initial value.
    readTaskLists(json, out);
    dropHiddenTasks(out.tasks);
  }
};

struct GetChestTaskAwardCommand {
  static constexpr Endpoint endpoint{Post, "/open/chest", CodeOptional};
  static void parseResult(JsonObject json, GetChestTaskAwardResult& out) {
    out.chestid = json.code("chestid");
    out.award = readTaskChest(json["awardinfo"]);
    out.awardcfg = json["awardcfg"].list(readChestReward);
    out.other_three = json["other_three"].list(readChestOnOffer);
  }
};

}  // namespace

bool WebManager::doGetTaskList(WebCallback<TaskResult> done) { return send<TaskCommand>({}, done); }

bool WebManager::GetTaskAward(int taskId, WebCallback<GetTaskAwardResult> done) {
  // The task goes out as "id", though the reply names it "taskid".
  return send<GetTaskAwardCommand>({{"id", taskId}}, done);
}

bool WebManager::doGetChestAward(int chestId, WebCallback<GetChestTaskAwardResult> done) {
  return send<GetChestTaskAwardCommand>({{"chestid", chestId}}, done);
}
