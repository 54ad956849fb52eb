/*
 * Fetches the task lists, claims rewards, opens chests and counts play towards tasks. Requests
 * come in as routed events; each answer is written to the models first and then announced by
 * events, on which the views and red dots depend. A claim that pays a chest runs on into a second
 * request that opens it. Progress made at the table can start a claim by itself, and a refused
 * claim fetches the lists anew. Two flags, autoGetAward_ and acrossDayChestFailed_, carry the
 * state of a chest scene's claim from one request to the next.
 */
#include "Features/Rewards/Tasks/TaskController.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/WebRequest.h"

namespace {

constexpr char CLAIM_SOUND[] = "music/sfx_money.mp3";

bool atTable() { return models().getSceneType() == SCENE_TYPE::Game; }

/// Member tasks count only while the membership is valid.
bool rewardWaiting() {
  const TaskModel* tasks = models().getTaskModel();
  return TaskModel::hasGetRewardTask(tasks->getTaskList()) ||
         (models().getVIPModel()->getMyVIPValid() && TaskModel::hasGetRewardTask(tasks->getVIPTaskList()));
}

}  // namespace

TaskController::TaskController() : Controller("TaskController") {
  // Most senders only want the list; the wish to see it comes with those that open the dialog.
  route(EVT_GET_TASK_LIST, [this](const bool* show) { doGetTaskList(show && *show); });
  route(EVT_GET_TASK_AWARD, [this](const TaskClaim& claim) {
    // Marks the claim as coming from the chest scene; the refusal handler in doGetTaskAward reads
    // the flag, and an opened chest sets it back.
    if (claim.type == CHEST_SCENE_CLAIM) autoGetAward_ = false;
    // Both chest claim types make a failure reach the waiting scene as NTF_OPEN_CHEST_FAILED; only
    // the first also clears the flag.
    doGetTaskAward(claim.id, claim.type == CHEST_SCENE_CLAIM || claim.type == NEW_USER_CHEST_CLAIM);
  });
  route(EVT_GET_CHEST_AWARD, &TaskController::doOpenChestGetAward);
  route(EVT_EXECUTE_TASK, &TaskController::onExecute);
}

void TaskController::doGetTaskList(bool show) {
  engine::log("TaskController >>> 获取任务信息");
  // The hall's task button shows the overlay before it asks; any answer takes it away.
  const RequestOptions options{.hide = HideOverlay::Always, .onRefusal = [](const WebResult& result) {
                                 engine::log("TaskController >>> 获取任务信息失败[code={}]", result.code);
                               }};
  webManager().doGetTaskList(
      request(options, [this, show](const TaskResult& result) { onGetTaskListComplete(result, show); }));
}

void TaskController::onGetTaskListComplete(const TaskResult& result, bool show) {
  TaskModel* tasks = models().getTaskModel();
  models().getRemoteModel()->setRefreshTaskList(false);
  // An empty list in this answer leaves the stored one as it is. The same holds for the daily and
  // the year lists below.
  if (!result.viptasks.empty()) {
    tasks->setVIPTaskList(result.viptasks);
    if (models().getVIPModel()->getMyVIPValid()) judgeIsTaskGetReward(result.viptasks, true);
  }
  if (!result.tasks.empty()) {
    tasks->setTaskList(result.tasks);
    dispatchEvent(NTF_GET_CHEST_DATA_FINISH);
    if (acrossDayChestFailed_) dispatchEvent(NTF_OPEN_CHEST_FINISH);
    judgeIsTaskGetReward(result.tasks, false);
  }
  if (!result.yearviptasks.empty()) tasks->setYearVIPTaskList(result.yearviptasks);
  // The first list after a login tips every claimable task; later ones only what became claimable since.
  if (tasks->getTaskStatusList().empty()) {
    tasks->setTaskStatusList(result.tasks);
    tasks->setTaskStatusList(result.viptasks);
  }
  dispatchEvent(NTF_TASK_RED_DOT_VISIBLE);
  dispatchEvent(NTF_GET_TASK_INFO_FINISH, show);
  // Only at the table: the chest's state is announced again from the fresh list, since its count
  // may have changed with the answer.
  if (atTable() && !tasks->judgeRoomHaveChest(TaskType::Chest, models().getRoomModel()->getCurrentRoomId())) {
    onPlayOneChestGame();
  }
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, {NavigateCellType::Tasks, rewardWaiting()});
}

void TaskController::judgeIsTaskGetReward(const std::vector<TaskList>& list, bool member) {
  TaskModel* tasks = models().getTaskModel();
  const VIPModel* vip = models().getVIPModel();
  for (const TaskList& task : list) {
    if (isChestTask(task) || !isClaimable(task)) continue;
    // A member task needs a valid membership, and a year member's task also needs membership type
    // 1, so that nobody is tipped about a reward that the membership does not cover.
    if (member && (!vip->getMyVIPValid() || (tasks->isYearVIPTask(task.id) && vip->getMyVIPType() != 1))) continue;
    if (tasks->getTaskStatus(task.id) == TASKTIPSTATUS::Shown) continue;
    // Marked before the tip goes out, so the next list with the same unclaimed task stays silent.
    tasks->setTaskStatus(task.id, TASKTIPSTATUS::Shown);
    dispatchEvent(NTF_TASK_FINISH, {fmt::format("恭喜您！完成{}任务，快去任务中心领取奖励吧！", task.title), 2, ""});
  }
}

void TaskController::doGetTaskAward(int taskId, bool forChest) {
  engine::log("TaskController >>> 领取任务奖励 [taskId = {}]", taskId);
  // countProgress claims in the middle of play, so at the table the request runs without the
  // overlay.
  const RequestOptions options{.overlay = !atTable(),
                               .hide = HideOverlay::Always,
                               .onFailure =
                                   [forChest](const WebResult&) {
                                     if (forChest) dispatchEvent(NTF_OPEN_CHEST_FAILED);
                                   },
                               .onRefusal =
                                   [this](const WebResult& result) {
                                     engine::log("TaskController >>> 领取任务奖励失败");
                                     showToast(result.reason);
                                     // False here means that the chest scene made the claim. The
                                     // failure is remembered for the lists that follow, and the
                                     // flag returns to true so that a later refusal of an ordinary
                                     // claim is not taken for a chest's.
                                     if (!autoGetAward_) {
                                       acrossDayChestFailed_ = true;
                                       autoGetAward_ = true;
                                     }
                                     // A refusal suggests that the stored lists no longer match
                                     // the server's, so they are fetched again, without the wish
                                     // to open the dialog.
                                     doGetTaskList(false);
                                   }};
  webManager().GetTaskAward(taskId, request(options, [this, forChest](const GetTaskAwardResult& result) {
                              onGetTaskAwardComplete(result, forChest);
                            }));
}

void TaskController::onGetTaskAwardComplete(const GetTaskAwardResult& result, bool forChest) {
  TaskModel* tasks = models().getTaskModel();
  // Held in a copy and looked up before the reply's lists are stored below, since the claimed
  // task's reward may no longer be found in them.
  const TASKREWARDLIST first = tasks->getTaskItemAwardInfo(result.taskid);
  engine::log("做过的任务ID{} 奖励ID{}", result.taskid, first.propid);
  if (first.propid == DAILY_CHEST || first.propid == MEMBER_CHEST) {
    // The chest is added to the props and opened at once; doOpenChestGetAwardComplete takes one
    // off again. A reward of 3 chests therefore leaves 2 in the props, and a failed opening leaves
    // all 3.
    models().getPropsModel()->increasePropNum(first.propid, first.propnum);
    doOpenChestGetAward(first.propid);
  } else {
    // A chest scene that waits for its chest is told that none comes.
    if (forChest) dispatchEvent(NTF_OPEN_CHEST_FAILED);
    dispatchEvent(NTF_TASK_FINISH, {result.desc, 3, CLAIM_SOUND});
    for (const ZZPROPINFO& entry : result.rewardlist) {
      if (entry.id == PropId::Beans) {
        // The reply's total, which holds a member's double.
        credit::beans(result.money);
      } else if (entry.id == GROWTH_POINTS) {
        // Growth points are not added up here; the member information is fetched again instead.
        dispatchEvent(EVT_GET_VIP_INFO);
      } else {
        credit::byType(entry.id, entry.num, entry.type, entry.time);
      }
    }
  }
  // Stored as they come, empty ones included, unlike the lists in onGetTaskListComplete. This must
  // precede the events below, because rewardWaiting reads the stored lists for the red dot.
  tasks->setTaskList(result.tasks);
  tasks->setVIPTaskList(result.viptasks);
  tasks->setYearVIPTaskList(result.yearviptasks);
  dispatchEvent(NTF_GET_ITEM_TASK_INFO_FINISH);
  dispatchEvent(NTF_TASK_RED_DOT_VISIBLE);
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, {NavigateCellType::Tasks, rewardWaiting()});
}

void TaskController::doOpenChestGetAward(int chestId) {
  engine::log("TaskController >>> 开礼包领奖励 [chestId = {}]", chestId);
  const RequestOptions options{.overlay = true,
                               .onFailure = [](const WebResult&) { dispatchEvent(NTF_OPEN_CHEST_FAILED); },
                               .onRefusal =
                                   [](const WebResult& result) {
                                     engine::log("TaskController >>> 开礼包领奖励失败");
                                     showToast(result.reason);
                                   }};
  webManager().doGetChestAward(chestId, request(options, [this](const GetChestTaskAwardResult& result) {
                                 doOpenChestGetAwardComplete(result);
                               }));
}

void TaskController::doOpenChestGetAwardComplete(const GetChestTaskAwardResult& result) {
  TaskModel* tasks = models().getTaskModel();
  models().getPropsModel()->decreasePropNum(result.chestid, 1);
  tasks->setChestAward(result.award);
  const CHESTREWARDINFO& award = result.award;
  // Only counted props, timed props and beans are credited here; an award of another kind is still
  // stored for the views but adds nothing.
  if (award.type == prop_kind::Counted || award.type == prop_kind::Timed || award.propid == PropId::Beans) {
    // A multiple below 1 counts as 1: 500 beans with multiple 2 credit 1000, with multiple 0 they
    // credit 500.
    credit::chest(award, award.propnum * std::max(award.multiple, 1));
  }
  tasks->setConfChestAward(result.awardcfg);
  tasks->setQuickBuyAwardInfo(result.other_three);
  autoGetAward_ = true;
  // Sent last, once the award, its configuration and the quick-buy offer are all in the model for
  // listeners to read.
  dispatchEvent(NTF_USE_CHEST_FINISH);
  dispatchEvent(NTF_CHEST_GET_REWARD);
  dispatchEvent(NTF_OPEN_CHEST_FINISH);
}

void TaskController::onExecute(const TaskProgress& progress) {
  switch (progress.type) {
    case TaskType::PlayHands:
    case TaskType::WinHands:
      return countProgress(progress.type, 1);
    case TaskType::WinBeans:
      // Here the amount is the beans won, while a hand played or won counts as 1.
      return countProgress(progress.type, progress.rewardnums);
    case TaskType::Chest:
      return onPlayOneChestGame();
    default:
      return;
  }
}

void TaskController::countProgress(int type, int amount) {
  TaskModel* tasks = models().getTaskModel();
  // The task is a copy: adding to its num lets isClaimable judge the new count, while the model
  // receives the same amount through progressGoldGrowth. With 9 of 10 hands done, one more makes
  // the copy's count 10.
  for (TaskList task : tasks->getTaskList()) {
    if (task.type != type) continue;
    task.num += amount;
    tasks->progressGoldGrowth(task.id, amount);
    if (isClaimable(task)) doGetTaskAward(task.id, false);
  }
}

void TaskController::onPlayOneChestGame() {
  for (const TaskList& task : models().getTaskModel()->getTaskList()) {
    // Chest tasks whose reward was taken are passed over. Each remaining one sends its own event,
    // so several open chest tasks send several.
    if (task.type != TaskType::Chest || task.status != TaskList::RewardNotTaken) continue;
    dispatchEvent(isReached(task) ? NTF_CHEST_CAN_OPEN : NTF_UPDATE_CHEST_PROGRESS);
  }
}
