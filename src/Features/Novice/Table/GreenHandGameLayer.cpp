#include "Features/Novice/Table/GreenHandGameLayer.h"

#include <utility>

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
  RoomTableLayer::onGameStart();
  if (playTypePanel_) std::exchange(playTypePanel_, nullptr)->remove();
  scoreScroller_->setVisible(false);
}

void GreenHandGameLayer::showResultView(const ZZGAMERESULT& result, bool reopen) {
  using enum ResultLayer::SHOWTYPE;
  showAllCard(false);
  resultNode_->add(create<GreenHandResultLayer>(mode_, result,
                                                reopen             ? Reopened
                                                : result.temporary ? Intermediate
                                                                   : Live));
}
