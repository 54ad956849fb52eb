/*
 * Runs the table of an online room: it sends the player's options and menu presses on as requests
 * and moves the table from one hand, or one table, to the next. Presses arrive through
 * TableMediator's observers; shared steps are tried first, then the cases of this class, then the
 * base. Getting ready ends in readyForNextHand, which either tells the game server or starts the
 * search for a table. A change of table may have to wait for the server's leave notice, and
 * leavingForAnother_ carries that wait between the handlers.
 */
#include "Game/Online/Table/OnlineGameMediator.h"

#include <utility>

#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Rewards/ChestModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Table/Layers/OnlineGameLayer.h"
#include "Table/Widgets/Dialogs/ExitGameTipLayer.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"
#include "Table/Widgets/Tips/GameTipLayer.h"

namespace {

GameModel& hand() { return *models().getGameModel(); }

// The flag is set before the leave request goes out, so listeners of EVT_LEAVE_GAME already find
// it. The attached game's configuration is asked for last.
void leaveForAttachedGames() {
  hand().setLeaveTable(true);
  dispatchEvent(EVT_LEAVE_GAME);
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
}

// A claimable chest opens at once. Otherwise the record type is set before the two requests, so
// that whatever handles them finds it in place.
void openChest() {
  if (models().getTaskModel()->judgeChestCanGet(TaskType::Chest, false) == ChestState::Claimable)
    return dispatchEvent(NTF_OPEN_CHEST_SCENE, {false, PropId::Chest});
  models().getChestModel()->setRecordType(ChestRecord::Ordinary);
  dispatchEvent(EVT_GET_BTN_CONFIG);
  dispatchEvent(EVT_GET_CHEST_RECORD);
}

/// Asks about the one of the table's two offers that ends later, at a table that offers them.
void checkOffer() {
  if (!models().getTableMode().rewardPurchase) return;
  const auto streak = models().getRewardPurchaseModel()->getRewardPurchase(REWARDPURCHASE_TYPE::WinStreak);
  const auto levelUp = models().getRewardPurchaseModel()->getRewardPurchase(REWARDPURCHASE_TYPE::LevelUp);
  // Both offers must exist and differ in due time, or nothing is asked. With due times of 500 for
  // the streak and 300 for the level, the streak is asked about; with 500 for both, neither is.
  if (!streak || !levelUp || streak->dueTime == levelUp->dueTime) return;
  const ZZREWARDPURCHASEINFO& later = streak->dueTime > levelUp->dueTime ? *streak : *levelUp;
  if (later.dueTime > 0) dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(later.type));
}

}  // namespace

void OnlineGameMediator::addObserver() {
  addEventListener(VIEW_USERINFO, [this](const ZZDETAILINFO& player) {
    layer_->showUserInfo({player.info, player.seatId, player.waiting});
  });
  addEventListener(VIEW_USERINFO_CLOSE, [this] {
    layer_->removeUserInfo();
    hand().setShowUserInfo(false);
  });
  // Forgetting the pending change here means that a leave notice heard afterwards does not clear
  // the table as if another one followed.
  addEventListener(NTF_ESCAPE_ASKED, [this] {
    leavingForAnother_ = false;
    openWindow(ESCAPE_FIRST_WINDOW);
  });
  addEventListener(NTF_LEAVE_GAME, [this] {
    // The exchange reads and resets the flag in one step, so one request clears the table at most
    // once. A leave notice without a pending change does nothing here.
    if (std::exchange(leavingForAnother_, false)) clearForTheNextTable();
  });
  addEventListener(NTF_SHOW_EXITGAME_TIP, [this] { exitTip_.open<ExitGameTipLayer>(); });
  addEventListener(NTF_REMOVE_EXITGAME_TIP, [this] { exitTip_.close(); });
  addEventListener(NTF_FIVECARDS_EXCHANGE_ACTION_END, [](ViewSeat seat) {
    // The partner's seat ends the exchange for the own deck too: the own cards are read from the
    // model again and sent to the own slot. Other seats need no refresh here.
    if (seat == ViewSeat::Partner) dispatchEvent(NTF_DECK_REFRESH, {slotOf(ViewSeat::Self), hand().getMySeqs()});
  });
}

// The handlers use layer_ without a check, so it has to be set here before any press arrives. The
// guessing layer is an add-on, created only when the registry knows it.
void OnlineGameMediator::onRegister() {
  layer_ = openTable<OnlineGameLayer>();
  if (registry().has("GuessCardsLayer")) guessCards_.show(registry().createAddOn("GuessCardsLayer"));
}

void OnlineGameMediator::onOption(OPTION_TYPE option) {
  // River options are used up here and reach neither the switch nor the base class.
  if (passOnRiverOption(option)) return;
  switch (option) {
    case OPTION_TYPE::Start:
      return playAgain();
    case OPTION_TYPE::Ready:
      // This flag makes TableController::onStartComplete send NTF_CHAT_POS once a table is found;
      // playAgain clears it.
      models().getChatModel()->setInTable(true);
      return gameReady();
    case OPTION_TYPE::ChangeTable:
      return changeTable();
    case OPTION_TYPE::CancelTrusteeship:
      return dispatchEvent(EVT_TRUSTEESHIP_CANCEL);
    case OPTION_TYPE::AttachedGame:
      return leaveForAttachedGames();
    default:
      // The base also counts some options for analytics. None of those it counts is handled above,
      // so a case added here for one of them would end its count.
      return TableMediator::onOption(option);
  }
}

void OnlineGameMediator::onMenuClick(BUTTON_TYPE button) {
  // A press of ChangeTable is taken here, comes back as a VIEW_OPTION event and so ends in
  // changeTable.
  if (passOnMenuRequest(button)) return;
  static constexpr std::pair<BUTTON_TYPE, Event<>> REQUESTS[] = {{BUTTON_TYPE::HigherRoom, EVT_GO_HIGHER},
                                                                 {BUTTON_TYPE::GuessCards, NTF_GUESS_CARDS_BEGIN},
                                                                 {BUTTON_TYPE::Task, NTF_SHOW_TASKLAYER}};
  for (const auto& [pressed, request] : REQUESTS) {
    if (pressed == button) return dispatchEvent(request);
  }
  switch (button) {
    case BUTTON_TYPE::Leave:
      return gameExit();
    case BUTTON_TYPE::PlayAgain:
      return playAgain();
    case BUTTON_TYPE::CloseResult:
      return closeResult();
    case BUTTON_TYPE::OnlineChest:
      return openChest();
    case BUTTON_TYPE::RewardPurchase:
      return checkOffer();
    default:
      return TableMediator::onMenuClick(button);
  }
}

void OnlineGameMediator::gameReady() { readyForNextHand(*layer_); }

// Asks a player who is about to play, tries to keep one who is between hands, and lets any other go.
void OnlineGameMediator::gameExit() {
  const bool connected = models().getOnlineModel()->getGameConnected();
  // Who counts as about to play depends on the connection: with the game server it is the ready
  // mark in the table model, without it the local hand's step. Either way the window asks before
  // anything is left.
  if (connected ? models().getTableModel()->isMeReady() : hand().getProcess() == PROCESS::Ready)
    return openWindow(EXIT_GAME_WINDOW);
  if (!connected) return leaveWithoutGameServer();
  const bool showsResult = models().getUserModel()->getIsResult();
  // The comparison relies on the order of PROCESS: steps up to and including Ready count as
  // between hands.
  const bool worthKeeping = showsResult || (offersOtherGames() && hand().getProcess() <= PROCESS::Ready);
  // A temporary result overrides the reasons to keep the player: even with a result on show, the
  // leave request goes out directly.
  dispatchEvent(worthKeeping && !hand().getGameResult().temporary ? NTF_SHOW_EXITGAME_TIP : EVT_LEAVE_GAME);
}

// The hand's step and the layer are reset before gameReady, which may start the next hand or a
// search for a table.
void OnlineGameMediator::playAgain() {
  models().getChatModel()->setInTable(false);
  hand().setProcess(PROCESS::None);
  layer_->restart();
  gameReady();
}

// Without a game server connection the table is cleared at once; with one, clearing waits for
// NTF_LEAVE_GAME. The flag is set before EVT_CHANGE_TABLE goes out, so a leave notice that comes
// while the event is handled still finds it.
void OnlineGameMediator::changeTable() {
  constexpr int NOT_READY = 1, WAITING_FOR_HAND = 2;
  const bool matchTable = models().getTableMode().stakeFloats(models().getRoomModel()->getCurrentRoomInfo());
  if (!matchTable) models().getChatModel()->setInTable(true);
  // Seated, the player goes once the game server lets him, which it refuses while it plays a hand here: the hand stays
  // on show until then.
  leavingForAnother_ = models().getOnlineModel()->getGameConnected();
  if (!leavingForAnother_) clearForTheNextTable();
  dispatchEvent(EVT_CHANGE_TABLE);
  // The step is read after the request, so a change that its listeners make counts. With a fixed
  // stake and a step other than Ready the status sent is 1; with a floating stake it is 2 whatever
  // the step.
  const bool waiting = matchTable || hand().getProcess() == PROCESS::Ready;
  dispatchEvent(NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS, waiting ? WAITING_FOR_HAND : NOT_READY);
}

void OnlineGameMediator::clearForTheNextTable() {
  layer_->changeTable();
  if (models().getTableMode().stakeFloats(models().getRoomModel()->getCurrentRoomInfo()))
    dispatchEvent(NTF_CLEAR_OTHER);
}

void OnlineGameMediator::closeResult() {
  layer_->removeResult();
  // In a one-by-one room a temporary result means the run continues, so the layer's exit after a
  // result is left as it is.
  const bool runGoesOn = models().getRoomModel()->isOneByOne() && hand().getGameResult().temporary;
  if (!runGoesOn) layer_->updateResultExit();
}
