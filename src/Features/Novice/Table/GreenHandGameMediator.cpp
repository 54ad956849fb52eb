/*
 * Turns the novice table's buttons and events into requests to the controller that owns the hand.
 * A press for a hand asks for a deal, the deal's arrival readies the table, and EVT_READY sets the
 * hand going. dealAsked_ spans the wait between press and answer and blocks further presses.
 * Leaving, changing the play type and moving on after the course also go out as events, so this
 * class never touches the hand object itself.
 */
#include "Features/Novice/Table/GreenHandGameMediator.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Features/Novice/Table/EscapeDialog.h"
#include "Features/Novice/Table/GreenHandGameLayer.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Dialogs/ExitGameTipLayer.h"
#include "UI/Messages/PromptText.h"

namespace {

GameModel& hand() { return *models().getGameModel(); }

// Both ends are excluded: at Ready and at Result a new deal may still be asked for.
bool handIsRunning() {
  const PROCESS step = hand().getProcess();
  return step > PROCESS::Ready && step < PROCESS::Result;
}

bool offersStart(const ZZOPTIONS& offer) {
  return std::ranges::any_of(
      offer.options, [](OPTION_TYPE option) { return option == OPTION_TYPE::Ready || option == OPTION_TYPE::Start; });
}

}  // namespace

void GreenHandGameMediator::addObserver() {
  addEventListener(VIEW_USERINFO, [this](const ZZDETAILINFO& player) {
    layer_->showUserInfo({player.info, player.seatId, player.waiting});
  });
  addEventListener(VIEW_USERINFO_CLOSE, [this] {
    layer_->removeUserInfo();
    hand().setShowUserInfo(false);
  });
  addEventListener(NTF_SHOW_EXITGAME_TIP, [this] { exitTip_.open<ExitGameTipLayer>(); });
  addEventListener(NTF_REMOVE_EXITGAME_TIP, [this] { exitTip_.close(); });
  addEventListener(EVT_GET_PLAYER_CARD_FINISH, &GreenHandGameMediator::onDealArrived);
  // A deal that failed comes back as the start button.
  addEventListener(NTF_OPTIONS, [this](const ZZOPTIONS& offer) {
    if (offersStart(offer)) dealAsked_ = false;
  });
  addEventListener(NTF_GET_GREEN_HAND_USER_REWARD_FINISH, &GreenHandGameMediator::onShowUserReward);
  addEventListener(VIEW_SELECT_GREEN_HAND_GAME, &GreenHandGameMediator::switchPlayType);
}

void GreenHandGameMediator::onRegister() { layer_ = openTable<GreenHandGameLayer>(); }

// The hand belongs to the controller and would outlast the table without this event.
void GreenHandGameMediator::onRemove() { dispatchEvent(EVT_DESTROY_GREEN_HAND_GAME); }

void GreenHandGameMediator::onOption(OPTION_TYPE option) {
  switch (option) {
    // Start and ChangeTable clear the old hand off the table first, whereas Ready asks for a deal
    // with the table as it stands.
    case OPTION_TYPE::Start:
    case OPTION_TYPE::ChangeTable:
      return nextHand();
    case OPTION_TYPE::Ready:
      models().getChatModel()->setInTable(true);
      return askForDeal();
    case OPTION_TYPE::CancelTrusteeship:
      return dispatchEvent(EVT_TRUSTEESHIP_CANCEL);
    default:
      return TableMediator::onOption(option);
  }
}

void GreenHandGameMediator::onMenuClick(BUTTON_TYPE button) {
  if (passOnMenuRequest(button)) return;
  switch (button) {
    case BUTTON_TYPE::Leave:
      return gameExit();
    case BUTTON_TYPE::PlayAgain:
      return nextHand();
    case BUTTON_TYPE::CloseResult:
      return closeResult();
    default:
      return TableMediator::onMenuClick(button);
  }
}

// The flag covers the time before the hand's step moves past Ready, when handIsRunning cannot yet
// stop a second press.
void GreenHandGameMediator::askForDeal() {
  if (dealAsked_ || handIsRunning()) return;
  dealAsked_ = true;
  dispatchEvent(EVT_GET_PLAYER_CARDS);
}

void GreenHandGameMediator::nextHand() {
  if (dealAsked_ || handIsRunning()) return;
  models().getChatModel()->setInTable(false);
  // A step left at Abandon would make the controller start the next deal directly, past
  // onDealArrived, and dealAsked_ would not be cleared there.
  hand().setProcess(PROCESS::None);
  layer_->restart();
  if (models().getGreenHandModel()->getGreenHandConfig().has_rookie_room) return askForDeal();
  // The course is over: the ordinary rooms take the player on.
  dispatchEvent(EVT_DESTROY_GREEN_HAND_GAME);
  dispatchEvent(EVT_QUICK_ENTER);
}

void GreenHandGameMediator::onDealArrived() {
  dealAsked_ = false;
  layer_->ready();
  dispatchEvent(EVT_READY);
}

void GreenHandGameMediator::closeResult() {
  layer_->removeResult();
  // Only a temporary result in a one-by-one room means more hands follow; in every other case the
  // exit shown with the result is updated.
  const bool runGoesOn = models().getRoomModel()->isOneByOne() && hand().getGameResult().temporary;
  if (!runGoesOn) layer_->updateResultExit();
}

void GreenHandGameMediator::gameExit() {
  const TableModel* table = models().getTableModel();
  // The player's own seat state decides: while it is Playing the warning opens and the hand stays,
  // otherwise the controller drops the hand and goes home.
  if (table->getUserState(table->getMyTableUserId()) == USER_STATE::Playing)
    return openWindow(GREEN_HAND_ESCAPE_WINDOW);
  dispatchEvent(EVT_EXIT_GREEN_HAND_GAME);
}

/// The table moves to the course's room of that play type. Where the player may not go, nothing changes.
void GreenHandGameMediator::switchPlayType(int playType) {
  // Heard after the scene has let this mediator go.
  struct SceneWatch : EventWrapper {
    SceneWatch() {
      addEventListener(NTF_CHANGE_SCENE, [this] { changed = true; });
    }
    bool changed = false;
  } watch;
  const PLAYTYPE before = models().getPlayType();
  // The new type has to be in place before the event, since the purse is checked against the room
  // it selects. A refusal sends no scene change, and the old type is put back. The watch relies on
  // the scene change being announced before dispatchEvent returns, and it is a local because this
  // mediator may be gone by then.
  models().setPlayType(static_cast<PLAYTYPE>(playType));
  dispatchEvent(EVT_ENTER_NEW_USER_GAME);
  if (!watch.changed) models().setPlayType(before);
}

// Rewards without beans show no message.
void GreenHandGameMediator::onShowUserReward(const std::vector<ZAWARDPROPINFO>& rewards) {
  const auto beans = std::ranges::find(rewards, PropId::Beans, &ZAWARDPROPINFO::id);
  if (beans == rewards.end()) return;
  // The server's figure includes what the hand itself brought.
  const ZZGAMERESULT result = hand().getGameResult();
  // Key 0 is the player's own seat. With 500 beans from the server and 200 won in the hand, the
  // message says 300; with 100 lost it says 600. Without a row for the player the full figure is
  // shown.
  const auto mine = result.items.find(0);
  const std::int64_t change = mine == result.items.end() ? 0 : mine->second.moneyPlayChange;
  // This already counts the hand just finished, because the controller stores the raised number
  // before it sends the event.
  const int games = models().getGreenHandModel()->getGreenHandConfig().games;
  PromptTextLayer::getInstance()->show(engine::director().scene(),
                                       fmt::format("恭喜您完成了第{}局对局奖励您{}游戏豆", games, beans->num - change),
                                       3, TIP_TYPE::Vip);
}
