/*
 * Opens the menu, the experience panel and the bar of completed rounds, and turns menu choices
 * into events or windows. Starting, leaving and resetting are only requested here; the offline
 * controller carries them out. When a scene change is announced, the menu and the panel play their
 * exit animations.
 */
#include "Game/Offline/Room/OfflineRoomMediator.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/CommonWindowMediator.h"
#include "Core/View/WindowUtil.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Cards.h"
#include "Records/Events/OfflineEvents.h"
#include "UI/Widgets/LabelBar.h"

using namespace engine;

namespace {

// Sets the deck count ahead of the request. The game sets it again from its play type when it is
// built, so the two choices must agree.
void enterGame(int decks, Event<> request) {
  models().getGameModel()->setPokerSet(decks);
  dispatchEvent(request);
}

}  // namespace

void OfflineRoomMediator::addObserver() {
  addEventListener(VIEW_ROOM_MENU, &OfflineRoomMediator::onMenuClick);
  addEventListener(NTF_CHANGE_SCENE, &OfflineRoomMediator::onChangeScene);
}

void OfflineRoomMediator::onRegister() {
  menu_.open();
  // The panel has to be open and placed before showRounds, which positions its bar by the panel's
  // box.
  place(expPanel_.open(false)).scale(fitScale()).at(device().zeroXAdp + 9 * device().scaleXAdp, 0);
  showRounds();
  expPanel_->enterSceneAnimation();
  registerCompanions({"SettingMediator", "ExitAppMediator"});
  // No companion: the offline table opens this window too.
  AppView::getInstance()->registerMediator(OfflineUserInfoLayer::MEDIATOR);
}

void OfflineRoomMediator::showRounds() {
  const int rounds = models().getOfflineModel()->getRecord().round_complete;
  // A player without a completed round gets no bar at all.
  if (rounds <= 0) return;
  const std::string text = fmt::format("完成 {} 轮", rounds);
  // The gap to the panel scales with the screen: 30 units become 15 at a scale of 0.5.
  place(roundsBar_.open<LabelBar>(160, Align::Left, "common/bg_round_rect_gray.png", text, 28, 28, true))
      .anchor(Anchor::Left)
      .scale(fitScale())
      .at(expPanel_->box().right() + 30 * fitScale(), expPanel_->box().height / 2);
}

void OfflineRoomMediator::onMenuClick(RoomMenuId id) {
  switch (id) {
    case RoomMenuId::Setting:
      return openWindow("SettingMediator");
    case RoomMenuId::Feedback:
      PlatformFunction::showFeedback();
      return umeng::MobClickCpp::event("home_feedback");
    case RoomMenuId::Leave:
      return dispatchEvent(EVT_EXIT_ROOM_OFFLINE);
    case RoomMenuId::StartClassic:
      return enterGame(card::kTwoDecks, EVT_ENTER_GAME_OFFLINE);
    case RoomMenuId::StartBottomUp:
      return enterGame(card::kTwoDecks, EVT_ENTER_GAME_BOTTOM);
    case RoomMenuId::StartOneSet:
      return enterGame(card::kOneDeck, EVT_ENTER_GAME_ONESET);
    case RoomMenuId::ResetRecord:
      // The data is cleared before the record, whose handler then sends the emptied record to the
      // listeners.
      dispatchEvent(EVT_GAME_RESET_DATA);
      return dispatchEvent(EVT_GAME_RESET_RECORD);
    case RoomMenuId::UserInfo:
      umeng::MobClickCpp::event("offline_userinfo");
      return openWindow(OfflineUserInfoLayer::MEDIATOR);
  }
}

void OfflineRoomMediator::onChangeScene() {
  // An empty slot is skipped, as there is nothing to animate.
  if (menu_) menu_->exitSceneAnimation();
  if (expPanel_) expPanel_->exitSceneAnimation();
}
