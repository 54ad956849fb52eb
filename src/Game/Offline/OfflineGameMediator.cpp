#include "Game/Offline/OfflineGameMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"
#include "Game/Offline/Views/GuideToOnlineLayer.h"
#include "Game/Offline/Views/OfflinePropShowDialog.h"
#include "Game/Offline/Views/ViewCardGuideLayer.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Table/Layers/GameLayer.h"
#include "Table/Widgets/Hand/OptionLayer.h"
#include "Table/Widgets/Seat/Role.h"

namespace {

/// With this many counted, no further invitation comes.
constexpr int ALL_INVITATIONS = 2;

/// The dialog that asks for the day's share, and the wait between the share and the view that it gives.
constexpr char SHARE_WINDOW[] = "OfflineShareMeiator";
constexpr float SHARED_VIEW_DELAY = 0.5f;

bool sharedToday() {
  return models().getLocalStorageModel()->getOfflineShareDay() == engine::clock().localTime().tm_yday;
}

}  // namespace

void OfflineGameMediator::addObserver() {
  addEventListener(NTF_SHOW_OFFLINE_TO_ONLINE, [this] { invitation_.open<GuideToOnlineLayer>(); });
  addEventListener(NTF_CLOSE_OFFLINE_TO_ONLINE, [this] { invitation_.close(); });
  addEventListener(VIEW_CLICK_BUTTON, &OfflineGameMediator::onButtonClick);
  addEventListener(EVT_OFFLINE_VIEW_CARDS, &OfflineGameMediator::onViewCards);
  addEventListener(NTF_SHARE_COMPLETED, &OfflineGameMediator::onShareCompleted);
  addEventListener(NTF_OFFLINE_PROP_INFO_CLOSE, [this] { propDialog_.close(); });
  addEventListener(NTF_VIEW_CARDS_GUID_SHOW, &OfflineGameMediator::onIsViewCardGuidShow);
  addEventListener(NTF_MAIN_END, &OfflineGameMediator::showDueGuide);
  addEventListener(NTF_VIEW_CARDS_GUID_CLOSE, [this] { viewCardGuide_.close(); });
}

void OfflineGameMediator::onRegister() {
  layer_ = openTable<GameLayer>();
  // Going online waits at this table for the game server, and must hear if it cannot be reached.
  registerCompanions({"ConnectBadMediator"});
  // Whichever room it stands in, the table plays the offline hand, with what the offline table has.
  registerCompanions(registry().tableCompanions(ROOMTYPE::Offline, models().getTableMode()));
}

// The hand goes with its table, whichever way the table was left: a login that ends at the home leaves no hand
// playing on behind it, in the game model that the next table shares.
void OfflineGameMediator::onRemove() {
  unTick(&OfflineGameMediator::startViewCards, this);
  showViewCards();
  dispatchEvent(EVT_EXIT_GAME_OFFLINE, true);
}

void OfflineGameMediator::onOption(OPTION_TYPE option) {
  if (option != OPTION_TYPE::Start && option != OPTION_TYPE::DealAgain) return TableMediator::onOption(option);
  if (option == OPTION_TYPE::DealAgain) umeng::MobClickCpp::event("offline_userinfo");
  dispatchEvent(EVT_GAME_RESTART_OFFLINE);
}

void OfflineGameMediator::onMenuClick(BUTTON_TYPE button) {
  switch (button) {
    case BUTTON_TYPE::Leave:
      return openWindow("ExitGameMediator");
    case BUTTON_TYPE::PlayAgain:
      return dispatchEvent(EVT_GAME_RESTART_OFFLINE);
    case BUTTON_TYPE::CloseResult:
      return layer_->updateResultExit();
    case BUTTON_TYPE::OfflineUserInfo:
      umeng::MobClickCpp::event("offline_userinfo");
      return openWindow(OfflineUserInfoLayer::MEDIATOR);
    case BUTTON_TYPE::GoOnline:
      return goOnline();
    default:
      return TableMediator::onMenuClick(button);
  }
}

void OfflineGameMediator::onButtonClick(const ButtonClick& click) {
  if (click.name != GuideToOnlineLayer::NAME) return;
  invitation_.close();
  if (click.type != GuideToOnlineLayer::ACCEPTED) return;
  models().getLocalStorageModel()->setOfflineToOnlineNum(ALL_INVITATIONS);
  goOnline();
}

void OfflineGameMediator::goOnline() {
  if (!models().getRemoteModel()->isOnline()) return dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, 0);
  models().getLocalStorageModel()->setOfflineToOnlineNum(ALL_INVITATIONS);
  dispatchEvent(EVT_EXIT_GAME_OFFLINE, true);
  dispatchEvent(EVT_QUICK_ENTER);
}

void OfflineGameMediator::onViewCards() {
  viewCardGuide_.close();
  OfflineModel* offline = models().getOfflineModel();
  if (offline->getProp(ZZOFFLINEPROP::ViewCards).count < 1) {
    if (!sharedToday() && registry().has(SHARE_WINDOW)) return openWindow(SHARE_WINDOW);
    propDialog_.open<OfflinePropShowDialog>(ZZOFFLINEPROP::ViewCards, 1);
    return;
  }
  offline->delProp(ZZOFFLINEPROP::ViewCards, 1);
  dispatchEvent(NTF_VIEW_CARDS_BUTTON_NUM);
  startViewCards();
}

void OfflineGameMediator::onShareCompleted(bool shared) {
  closeWindow(SHARE_WINDOW);
  if (!shared) return;
  models().getLocalStorageModel()->setOfflineShareDay(engine::clock().localTime().tm_yday);
  unTick(&OfflineGameMediator::startViewCards, this);
  tickOnce(&OfflineGameMediator::startViewCards, this, SHARED_VIEW_DELAY);
}

void OfflineGameMediator::startViewCards() {
  dispatchEvent(NTF_VIEW_CARDS_COUNT_DOWN, Role::VIEW_CARDS_SECONDS);
  layer_->showRemainCards();
  models().getRemoteModel()->setInViewCard(true);
  unTick(&OfflineGameMediator::showViewCards, this);
  tickOnce(&OfflineGameMediator::showViewCards, this, Role::VIEW_CARDS_SECONDS);
}

void OfflineGameMediator::showViewCards() { models().getRemoteModel()->setInViewCard(false); }

void OfflineGameMediator::onIsViewCardGuidShow() {
  guideDue_ = models().getLocalStorageModel()->getViewCardGuidNum() < 1;
  if (guideDue_) ViewCardGuideLayer::drawTextAhead();
}

/// The guide waits until the trump is called: over the deal it would hide the hand and take the tap that declares.
void OfflineGameMediator::showDueGuide() {
  if (!guideDue_) return;
  guideDue_ = false;
  // Nor while the bottom is fried, in anyone's turn: the player reads his hand for the pairs that beat the last.
  viewCardGuide_.open<ViewCardGuideLayer>([this] {
    const PROCESS step = models().getGameModel()->getProcess();
    return (layer_ && layer_->getOption()->wantsHand()) || step == PROCESS::BottomUp || step == PROCESS::BottomUpCover;
  });
  models().getLocalStorageModel()->setViewCardGuidNum(1);
}
