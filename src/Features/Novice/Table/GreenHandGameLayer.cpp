/*
 * Fits the shared room table to the novice course. It adds the online menu and the play-type
 * panel, listens for the hand's events on entering, and drops the panel when a hand starts. A
 * result that arrives while a chest is showing is held and tried again until the chest has gone.
 */
#include "Features/Novice/Table/GreenHandGameLayer.h"

#include <algorithm>
#include <utility>

#include "Core/AppView.h"
#include "Features/Novice/Table/GreenHandResultLayer.h"
#include "Features/Novice/Table/PlayTypePanel.h"
#include "Models/AppModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Table/Layers/Widgets.h"
#include "Table/Widgets/Menus/OnlineGameMenu.h"

GreenHandGameLayer::GreenHandGameLayer(const TableMode& mode)
    : RoomTableLayer(mode), playTypePanel_(create<GreenHandRoomSelectLayer>()) {
  roomInfo_->setRoomInfo(currentRoom());
  menuLayer_->add(create<OnlineGameMenu>(mode_));
  add(playTypePanel_);
  playOnlyFollowOnTouch();
}

void GreenHandGameLayer::onEnter() {
  RoomTableLayer::onEnter();
  hearRoom();
  hearOpenBottom();
  hearRuleTips();
  addEventListener(NTF_MAIN_CARDS_COUNT, &GreenHandGameLayer::onMainCardsCount);
  addEventListener(NTF_SCORE_EXCEEDS_LIMIT, &GreenHandGameLayer::onScoreExceedsLimit);
  addEventListener(NTF_FREE_CHARGE, &GreenHandGameLayer::onFreeCharge);
  dispatchEvent(EVT_MENUOPT_UPDATE);
}

PKROOM GreenHandGameLayer::currentRoom() const { return models().getGreenHandModel()->getCurrentRoom(); }

void GreenHandGameLayer::onGameStart() {
  // A result still waiting for a chest must not appear over the hand that now begins.
  unschedule("showHeldResult");
  RoomTableLayer::onGameStart();
  // The member is emptied before the panel is removed, so later hands skip this step and
  // playTypePanel() gives null.
  if (playTypePanel_) std::exchange(playTypePanel_, nullptr)->remove();
  scoreScroller_->setVisible(false);
}

namespace {

/// How often a result held back by a chest looks whether the chest has gone.
constexpr float CHEST_WATCH_SECONDS = 0.25f;

/// A chest scene stands over the table.
bool chestInSight() {
  const engine::Node* chests = AppView::getInstance()->getLayer(LAYER_CHEST);
  // A hidden chest does not count, and neither does a missing chest layer.
  return chests &&
         std::ranges::any_of(chests->children(), [](const RefPtr<engine::Node>& chest) { return chest->isVisible(); });
}

}  // namespace

void GreenHandGameLayer::showResultView(const ZZGAMERESULT& result, bool reopen) {
  using enum ResultLayer::SHOWTYPE;
  // The hand that earns the course's chest ends with the chest: its result follows once the chest is left.
  unschedule("showHeldResult");
  if (chestInSight()) {
    // The result is captured by value because it has to outlive this call. A chest left after 0.6
    // seconds is noticed at the third look, at about 0.75.
    scheduleOnce("showHeldResult", CHEST_WATCH_SECONDS, [this, result, reopen] { showResultView(result, reopen); });
    return;
  }
  resultNode_->removeChildren();
  showAllCard(false);
  // Reopening takes precedence: a temporary result shown again counts as Reopened, not
  // Intermediate.
  resultNode_->add(create<GreenHandResultLayer>(mode_, result,
                                                reopen             ? Reopened
                                                : result.temporary ? Intermediate
                                                                   : Live));
}
