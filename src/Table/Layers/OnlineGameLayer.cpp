/*
 * Runs a table in an online room, from waiting for players up to the start of the game. A match
 * table, one whose stake floats, shows just the own seat until others are known, while other rooms
 * show a status text. Server events drive the steps: ready clears the table, a failed ready offers
 * the buttons again, and the remaining time decides when the clock appears. The game itself is
 * left to RoomTableLayer.
 */
#include "Table/Layers/OnlineGameLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Table/Layers/Widgets.h"
#include "Table/Widgets/Menus/OnlineGameMenu.h"

namespace {

constexpr int ACTION_READY = 4002, ACTION_GAME_START = 4004;
// The middle value is in seconds, as in countTimeClock, so this wait lasts 10 seconds for the own
// seat.
constexpr ZZPROCESS WAITING_FOR_READY{PROCESS::Joined, 10, ViewSeat::Self};
/// Only the end of the wait for "ready" is shown on the clock.
constexpr int LAST_READY_SECONDS = 3;

}  // namespace

OnlineGameLayer::OnlineGameLayer(const TableMode& mode) : RoomTableLayer(mode) {
  menuLayer_->add(create<OnlineGameMenu>(mode_));
  const OnlineModel* online = models().getOnlineModel();
  roomInfo_->setRoomInfo(currentRoom());
  if (online->getGameAutoReady()) roomInfo_->clearDetail();
  if (isMatchTable()) {
    onClearOther();
    ZZOPTIONS waiting{WAITING_FOR_READY};
    // Not yet connected, the player is offered the start button; otherwise the wait begins without
    // any button.
    if (!online->getGameConnected()) waiting.options = {OPTION_TYPE::Start};
    onOptions(waiting);
  } else {
    showStatus("正在努力配桌中...");
  }
  playOnlyFollowOnTouch();
}

void OnlineGameLayer::onEnter() {
  RoomTableLayer::onEnter();
  hearRoom();
  hearOpenBottom();
  hearRiver();
  hearRuleTips();
  addEventListener(NTF_MATCH_BEGIN, &OnlineGameLayer::onMatchTableBegin);
  addEventListener(NTF_CLEAR_OTHER, &OnlineGameLayer::onClearOther);
  addEventListener(NTF_START_BEGIN, &OnlineGameLayer::onStartBegin);
  addEventListener(NTF_READY_FAILD, &OnlineGameLayer::onReadyFaild);
  addEventListener(NTF_WAITREADY_LEFTTIME, &OnlineGameLayer::onUpdateWaitReadyLeftTime);
  addEventListener(NTF_REMOVE_READY, &OnlineGameLayer::clearReadyState);
  addEventListener(NTF_MAIN_CARDS_COUNT, &OnlineGameLayer::onMainCardsCount);
  addEventListener(NTF_SCORE_EXCEEDS_LIMIT, &OnlineGameLayer::onScoreExceedsLimit);
  addEventListener(NTF_FREE_CHARGE, &OnlineGameLayer::onFreeCharge);
  addEventListener(NTF_CLEAR_ONEBYONE_WAIT_TIP, &OnlineGameLayer::clearOneByOneWaitTip);

  dispatchEvent(EVT_MENUOPT_UPDATE);
  // The zero delay lets onEnter finish before the tip appears. Showing it resets the flag, so it
  // does not come back on the next entry unless the flag is set again.
  if (models().getRemoteModel()->getHightRoomTip()) scheduleOnce(&OnlineGameLayer::delayShowHightRoomTip, 0);
}

void OnlineGameLayer::delayShowHightRoomTip() {
  gameTip_->hightRoomTip();
  models().getRemoteModel()->setHightRoomTip(false);
}

void OnlineGameLayer::onGameStart() {
  reportAction(ACTION_GAME_START);
  RoomTableLayer::onGameStart();
  if (isMatchTable()) roomInfo_->scoreChange();
  dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
  dispatchEvent(NTF_UPDATE_GUESS_CARDS);
}

void OnlineGameLayer::ready() {
  reportAction(ACTION_READY);
  RoomTableLayer::ready();
  // The base has just cleared the roles, so the own user id is set again on both paths. The other
  // seats are hidden only when nobody else is known.
  if (isMatchTable()) models().getTableModel()->hasOther() ? seatMyself() : onClearOther();
  roomInfo_->setRoomInfo(currentRoom());
  roomInfo_->clearDetail();
  if (roleBar_->isVisible()) dispatchEvent(NTF_UPDATE_GUESS_CARDS);
}

void OnlineGameLayer::changeTable() {
  RoomTableLayer::changeTable();
  if (isMatchTable()) onClearOther();
}

void OnlineGameLayer::seatMyself() { roles_[OWN_SEAT]->setUserId(models().getUserModel()->getMyUserId()); }

void OnlineGameLayer::onClearOther() {
  for (Role* role : roles_) role->setVisible(role == roles_[OWN_SEAT]);
  seatMyself();
}

void OnlineGameLayer::onMatchTableBegin() {
  ready();
  if (isMatchTable()) gameTip_->waitTableTips();
}

void OnlineGameLayer::onReadyFaild() {
  using enum OPTION_TYPE;
  gameTip_->clearWaitMatch();
  // A match table has no table to change, so only Start is offered there; other rooms offer
  // ChangeTable and Ready.
  dispatchEvent(NTF_OPTIONS,
                {WAITING_FOR_READY, isMatchTable() ? std::vector{Start} : std::vector{ChangeTable, Ready}});
}

void OnlineGameLayer::onUpdateWaitReadyLeftTime(int seconds) {
  // A new time replaces the pending one. With 10 seconds left the clock is due in 7, when 3
  // remain; from 3 down to 1 nothing new is scheduled, and below 1 the clock is cleared.
  unschedule(&OnlineGameLayer::countTimeClock);
  if (seconds < 1) gameTip_->clearClock();
  if (seconds > LAST_READY_SECONDS) scheduleOnce(&OnlineGameLayer::countTimeClock, seconds - LAST_READY_SECONDS);
}

void OnlineGameLayer::countTimeClock() {
  gameTip_->updateProcess({PROCESS::Joined, LAST_READY_SECONDS, ViewSeat::Self});
}
