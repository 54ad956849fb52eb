/*
 * Decides what each press at the tournament table does, and hands the presses it does not treat
 * itself to TableMediator. Starting and playing again both clear the hand and restart the layer,
 * then meet with the ready press in gameReady, which picks its request by the state of the
 * connection. Leaving depends on whether a match channel exists. The chat model's in-table flag is
 * set along the way and read by MatchController when the table is entered.
 */
#include "Features/Match/Table/MatchGameMediator.h"

#include "Features/Match/Table/MatchGameLayer.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/Rewards/ChestModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"

namespace {

GameModel& hand() { return *models().getGameModel(); }

// A claimable chest opens its scene at once. Otherwise the record type is set before the button
// configuration and the chest record are asked for.
void openChest() {
  if (models().getTaskModel()->judgeChestCanGet(TaskType::Chest, false) == ChestState::Claimable)
    return dispatchEvent(NTF_OPEN_CHEST_SCENE, {false, PropId::Chest});
  models().getChestModel()->setRecordType(ChestRecord::Ordinary);
  dispatchEvent(EVT_GET_BTN_CONFIG);
  dispatchEvent(EVT_GET_CHEST_RECORD);
}

}  // namespace

void MatchGameMediator::addObserver() {
  addEventListener(VIEW_USERINFO, [this](const ZZDETAILINFO& player) {
    layer_->showUserInfo({player.info, player.seatId, player.waiting});
  });
  addEventListener(VIEW_USERINFO_CLOSE, [this] {
    layer_->removeUserInfo();
    hand().setShowUserInfo(false);
  });
  addEventListener(NTF_SHOW_EXITGAME_TIP, [this] {
    // Closing first means that a repeated notice opens the dialog afresh.
    leaveDialog_.close();
    leaveDialog_.open();
  });
  addEventListener(NTF_REMOVE_EXITGAME_TIP, [this] { leaveDialog_.close(); });
}

// The layer pointer is null until this runs, and the handlers use it without checking, so none of
// them may run earlier.
void MatchGameMediator::onRegister() { layer_ = openTable<MatchGameLayer>(); }

void MatchGameMediator::onOption(OPTION_TYPE option) {
  switch (option) {
    case OPTION_TYPE::Start:
      // With the flag down, MatchController sends no NTF_CHAT_POS on entering the table; the Ready
      // and ChangeTable cases raise it.
      models().getChatModel()->setInTable(false);
      // The process is reset before the layer restarts, and both come before gameReady sends the
      // request for the next hand.
      hand().setProcess(PROCESS::None);
      layer_->restart();
      return gameReady();
    case OPTION_TYPE::Ready:
      models().getChatModel()->setInTable(true);
      return gameReady();
    case OPTION_TYPE::ChangeTable:
      layer_->changeTable();
      models().getChatModel()->setInTable(true);
      return dispatchEvent(EVT_CHANGE_TABLE);
    case OPTION_TYPE::CancelTrusteeship:
      return dispatchEvent(EVT_TRUSTEESHIP_CANCEL);
    default:
      return TableMediator::onOption(option);
  }
}

void MatchGameMediator::onMenuClick(BUTTON_TYPE button) {
  static constexpr std::pair<BUTTON_TYPE, Event<>> REQUESTS[] = {{BUTTON_TYPE::Trusteeship, EVT_TRUSTEESHIP},
                                                                 {BUTTON_TYPE::BackToHall, EVT_ENTER_HOME},
                                                                 {BUTTON_TYPE::Chat, VIEW_OPEN_CHATALL}};
  // Buttons that amount to a single event are looked up first; Chat, for example, becomes
  // VIEW_OPEN_CHATALL and never reaches the switch.
  for (const auto& [pressed, request] : REQUESTS) {
    if (pressed == button) return dispatchEvent(request);
  }
  switch (button) {
    case BUTTON_TYPE::Leave:
      return gameExit();
    case BUTTON_TYPE::PlayAgain:
      hand().setProcess(PROCESS::None);
      layer_->restart();
      models().getChatModel()->setInTable(false);
      return gameReady();
    case BUTTON_TYPE::CloseResult:
      // A run of one-by-one hands goes on after a temporary result.
      if (models().getRoomModel()->isOneByOne() && hand().getGameResult().temporary != 0) return;
      return layer_->updateResultExit();
    case BUTTON_TYPE::ChangeTable:
      return dispatchEvent(VIEW_OPTION, OPTION_TYPE::ChangeTable);
    case BUTTON_TYPE::OnlineChest:
      return openChest();
    case BUTTON_TYPE::RewardPurchase:
      // No purchase is offered at a tournament's table.
      return;
    default:
      return TableMediator::onMenuClick(button);
  }
}

void MatchGameMediator::gameReady() {
  layer_->ready();
  OnlineModel* online = models().getOnlineModel();
  // The flag is set before either event goes out, so it is already up when only a table can be
  // asked for.
  online->setGameAutoReady(true);
  dispatchEvent(online->getGameConnected() ? EVT_READY : EVT_MATCH_TABLE);
}

/// Once the match's waiting dialog allows it, the player is asked whether he gives the match up, as an ordinary
/// table asks before leaving; without a match the table is left.
void MatchGameMediator::gameExit() {
  if (!models().getOnlineModel()->getMatchChannel()) return dispatchEvent(EVT_EXIT_GAME_ONLINE);
  // While the match does not allow leaving, the press sends nothing from here.
  if (models().getMatchModel()->getCanQuitMatch()) dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
}
