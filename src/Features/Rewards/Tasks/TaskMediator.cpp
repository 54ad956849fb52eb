/*
 * Holds at most one task dialog and stands between it and the rest of the game. Events open,
 * refresh or close the dialog, and its handlers bring row presses to onPress, which turns each
 * into events or another window. Some actions then close the dialog, while others leave it open
 * beneath what follows. Presses on member rows that start or claim a task are first checked
 * against the current membership.
 */
#include "Features/Rewards/Tasks/TaskMediator.h"

#include "Core/CommonWindowMediator.h"
#include "Features/Rewards/Tasks/TaskOpenVipMediator.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ChestModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"

namespace {

namespace Report {
constexpr int Opened = 1230, Closed = 1231;
}
constexpr int YEAR_IN_MONTHS = 12;

bool membershipValid() { return models().getVIPModel()->getMyVIPValid(); }

}  // namespace

void TaskMediator::addObserver() {
  addEventListener(NTF_SHOW_TASKLAYER, [this] { OpenTaskLayer(TaskLayer::tabRule()); });
  addEventListener(NTF_CLOSE_TASKLAYER, &TaskMediator::CloseTaskLayer);
  // Closes the slot directly, so leaving the scene sends no Closed report.
  addEventListener(NTF_CHANGE_SCENE, [this] { layer_.close(); });
  // Only a list asked for to be seen opens the dialog; the wish ends with that list.
  addEventListener(NTF_GET_TASK_INFO_FINISH, [this](bool show) {
    if (show) OpenTaskLayer(TaskLayer::tabRule());
  });
  addEventListener(NTF_GET_ITEM_TASK_INFO_FINISH, [this] {
    // The reply can arrive when no dialog is open; then there is nothing to refresh.
    if (layer_) layer_->onGetTaskInfoFinish();
  });
}

void TaskMediator::OpenTaskLayer(TaskLayer::TYPE_LIST tab) {
  // An open dialog is closed first, so a second opening reports Closed and then Opened, and starts
  // with fresh contents.
  CloseTaskLayer();
  dispatchEvent(EVT_REPORT_ACTION, Report::Opened);
  layer_.open(tab, TaskLayer::Handlers{.onRow = [this](const TaskPress& press) { onPress(press); },
                                       .onAsk =
                                           [this](TaskLayer::Ask ask) {
                                             if (ask == TaskLayer::Ask::Close) return CloseTaskLayer();
                                             // The dialog stays open beneath the purchase.
                                             dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, 1});
                                           }});
}

void TaskMediator::CloseTaskLayer() {
  // Without this check, closing when nothing is open would still report Closed.
  if (!layer_) return;
  dispatchEvent(EVT_REPORT_ACTION, Report::Closed);
  layer_.close();
}

void TaskMediator::onPress(const TaskPress& press) {
  // Worked out at each press, so a membership that starts or ends while the dialog is open counts
  // at once. Daily rows are never locked.
  const bool memberLocked = press.member && !membershipValid();
  switch (press.action) {
    case TaskAction::Go:
      if (memberLocked) return openWindow(TaskOpenVipMediator::NAME);
      // A jump of -1 means that the task names no room of its own, so any quick entry will do.
      // Otherwise the room id must be stored before EVT_MATCH_TABLE goes out, as the event does
      // not carry it.
      if (const int jump = models().getTaskModel()->getJumpByTaskId(press.taskId); jump == -1) {
        dispatchEvent(EVT_QUICK_ENTER);
      } else {
        models().getRoomModel()->setCurrentRoomId(jump);
        dispatchEvent(EVT_MATCH_TABLE);
      }
      return CloseTaskLayer();
    // Unlike Go and Claim, this closes the task dialog even when the membership prompt opens.
    case TaskAction::ChestClaim:
      if (memberLocked) {
        openWindow(TaskOpenVipMediator::NAME);
      } else {
        dispatchEvent(NTF_OPEN_CHEST_SCENE, {false, press.member ? 1102 : 1101});
      }
      return CloseTaskLayer();
    case TaskAction::ChestView:
      // Set before the two requests, which do not say themselves whether the daily or the member
      // record is meant.
      models().getChestModel()->setRecordType(press.member ? 1 : 0);
      dispatchEvent(EVT_GET_BTN_CONFIG);
      dispatchEvent(EVT_GET_CHEST_RECORD);
      return CloseTaskLayer();
    case TaskAction::Recharge:
      models().getRemoteModel()->setTipInEnterRoom(false);
      dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, {0, "购 买", ""});
      return CloseTaskLayer();
    case TaskAction::YearMember:
      // A valid member who lacks less than a year is offered just the missing months: a result of
      // 4 asks for four MonthVip. With 12 or more, or no valid membership, one YearVip is offered.
      if (const int months = models().getVIPModel()->getMonthToYear(); membershipValid() && months < YEAR_IN_MONTHS) {
        dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, months, engine::Value(true)});
      } else {
        dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::YearVip, 1});
      }
      return;
    case TaskAction::QuickClaim:
      // The leading number is 5 here and 6 for Claim. The dialog stays open after both, and
      // onGetTaskInfoFinish refreshes it when the new list arrives.
      if (press.status == TaskList::RewardNotTaken) dispatchEvent(EVT_GET_TASK_AWARD, {5, press.taskId});
      return;
    case TaskAction::Claim:
      if (memberLocked) return openWindow(TaskOpenVipMediator::NAME);
      return dispatchEvent(EVT_GET_TASK_AWARD, {6, press.taskId});
    case TaskAction::Match:
      // The flag goes in before the room information is asked for, as the event carries nothing.
      models().getRemoteModel()->setInMatchRoom(true);
      return dispatchEvent(EVT_GET_ROOMINFO);
    case TaskAction::QuickStart:
      dispatchEvent(EVT_QUICK_ENTER, 1);
      return CloseTaskLayer();
  }
}
