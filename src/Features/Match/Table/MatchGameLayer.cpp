/*
 * Takes the tournament table through its states: hidden seats while the match fills up, a hand in
 * play, its result, and the waiting panel before the next hand. The hand itself is left to
 * RoomTableLayer, and the overrides here add the match's showing and hiding around it. The notice
 * bar shows from the start of a hand until its result.
 */
#include "Features/Match/Table/MatchGameLayer.h"

#include "Features/Match/Table/MatchTableWidgets.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Table/Layers/Widgets.h"
#include "Table/Widgets/Menus/OnlineGameMenu.h"

MatchGameLayer::MatchGameLayer(const TableMode& mode) : RoomTableLayer(mode) {
  roomInfo_->setRoomInfo(currentRoom());
  menuLayer_->add(create<OnlineGameMenu>(mode_));
  notice_ = place(create<MatchNotice>()).in(this);
  notice_->setVisible(false);
  // The waiting panel comes and goes as a child of this host, which is itself added once, here.
  waitingHost_ = place(create<engine::Layer>()).anchor(engine::Anchor::BottomLeft).at(0, 0).in(this);
  for (Role* role : roles_) role->setVisible(false);
  roomInfo_->clearDetail();
  facePanel_->clear();
  roleBar_->start();
  option_->start();
  eightBottom_->onStart();
  emptyHand();
  deck_->setVisible(true);
  deck_->setBlack(false);
  resultNode_->removeChildren();
  gameTip_->clear();
  roleBar_->getGameMultiplePanel()->setMultipleBtnEnable(true);
  game_.setShowShuiInfoBg(true);
  facePanel_->setVisible(false);
  playOnlyFollowOnTouch();
}

void MatchGameLayer::onEnter() {
  RoomTableLayer::onEnter();
  hearRoom();
  addEventListener(NTF_START_BEGIN, &MatchGameLayer::onStartBegin);
  addEventListener(NTF_FREE_CHARGE, &MatchGameLayer::onFreeCharge);
  addEventListener(NTF_MAIN_CARDS_COUNT, &MatchGameLayer::onMainCardsCount);
  addEventListener(NTF_SHOW_ROLE_VISIBLE, &MatchGameLayer::onRoleVisible);
  addEventListener(NTF_MATCH_SYNC, [this] { notice_->updateInfo(); });
  addEventListener(EVT_OPEN_MATCH_WAITING_LAYER, &MatchGameLayer::onAddMatchWaitingLayer);
  addEventListener(EVT_CLOSE_MATCH_WAITING_LAYER, &MatchGameLayer::onCloseMatchWaitingLayer);
  hearRuleTips();
  dispatchEvent(EVT_MENUOPT_UPDATE);
  dispatchEvent(EVT_MENUOPT_RESET);
}

void MatchGameLayer::onGameStart() {
  dispatchEvent(EVT_CLOSE_ALL_MATCH_DIALOGS);
  RoomTableLayer::onGameStart();
  action_->clearResult();
  facePanel_->setVisible(true);
  notice_->setVisible(true);
  notice_->updateInfo();
  // Does nothing when no panel is up, so a hand may start with or without one.
  onCloseMatchWaitingLayer();
}

// The argument decides only about the seats; the face panel is hidden and the hand emptied in
// either case.
void MatchGameLayer::onRoleVisible(bool visible) {
  facePanel_->setVisible(false);
  roleBar_->start();
  for (Role* role : roles_) role->setVisible(visible);
  emptyHand();
}

void MatchGameLayer::onAddMatchWaitingLayer() {
  // A request during a hand is ignored, because the steps below would empty the hand and hide the
  // seats of a game in play.
  if (game_.isPlaying()) return;
  // A repeated request keeps the panel already shown, but the table is still cleared again.
  if (!waiting_) {
    waiting_ = create<MatchWaitingLayer>();
    waitingHost_->add(waiting_);
  }
  emptyHand();
  eightBottom_->onStart();
  facePanel_->setVisible(false);
  roleBar_->start();
  action_->clear();
  for (Role* role : roles_) role->setVisible(false);
}

void MatchGameLayer::onCloseMatchWaitingLayer() {
  if (!waiting_) return;
  waiting_->remove();
  // Dropping the reference lets the next request build a new panel and makes waitingLayer() return
  // null.
  waiting_ = nullptr;
}

// The result

void MatchGameLayer::onResult() {
  engine::log("开始结算");
  emptyHand();
  notice_->setVisible(false);
  RoomTableLayer::onResult();
  // The out stamps come one second after the result, and only in rooms whose result_time is at
  // least 1.
  if (currentRoom().result_time >= 1) scheduleOnce(&MatchGameLayer::delayMatchOut, RESULT_MARKS_SECONDS);
  engine::log("结束结算");
}

/// Only a result whose items are numbered 0 up to their count shows its points.
void MatchGameLayer::delayMoneyChange() {
  const ZZGAMERESULT result = game_.getGameResult();
  // The keys are looked up by number: with four items the loop tries 0, 1, 2 and 3, and passes
  // over a number that is not there.
  for (int key = 0; key < static_cast<int>(result.items.size()); ++key) {
    const auto item = result.items.find(key);
    if (item == result.items.end()) continue;
    engine::log("MatchGameLayer::delayMoneyChange key={}, seat={}, user={}, change={}", key, item->second.seatId,
                item->second.userId, shownMoney(item->second));
    action_->onResultMoneyChange(viewSeatNumbered(item->second.seatId), shownMoney(item->second));
  }
}

void MatchGameLayer::delayMatchOut() {
  constexpr int OUT_OF_MATCH = 0;
  // Zero is the value that marks a player as out, so a player with another value gets no stamp.
  for (const auto& [key, item] : game_.getGameResult().items) {
    if (item.isOut == OUT_OF_MATCH) dispatchEvent(NTF_SHOW_ROLE_OUT, item.userId);
  }
}

/// In place of a result view the hand's banner plays, and then the match goes on or ends.
void MatchGameLayer::showResultView(const ZZGAMERESULT&, bool) { action_->onMatchResultAction(); }
