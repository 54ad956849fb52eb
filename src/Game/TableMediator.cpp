/*
 * Gives the table mediators their common ground: it registers for the view's events, turns options
 * and menu presses into game requests, and offers steps for deriving classes to use. onOption and
 * onMenuClick are the fallbacks that an override calls for what it does not handle. The passOn
 * methods return whether they took a press, so a caller can stop there. The window slot table_ has
 * to be filled by openTable before an option arrives, as the code uses it unchecked.
 */
#include "Game/TableMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/GameModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Table/Layers/RoomTableLayer.h"
#include "Table/Layers/Widgets.h"

namespace {

// Only the listed options send an analytics event; others pass without one.
void count(OPTION_TYPE option) {
  static constexpr std::pair<OPTION_TYPE, const char*> COUNTED[] = {{OPTION_TYPE::LeadHint, "click_cue"},
                                                                    {OPTION_TYPE::ViewBottom, "look_eight"},
                                                                    {OPTION_TYPE::LastRound, "look_last"}};
  for (const auto& [counted, name] : COUNTED) {
    if (counted == option) umeng::MobClickCpp::event(name);
  }
}

void sendRiver(RIVER_CHOICE choice) {
  // Declining sends an empty set, whatever cards are selected. The other choices send the deck
  // model's selection, not the layer's as onOption does.
  const Seqs cards =
      choice == RIVER_CHOICE::Decline ? Seqs() : models().getGameModel()->getDeckModel()->getSelectSeqs();
  dispatchEvent(EVT_FIVECARDS_EXCHANGE, {choice, cards});
}

}  // namespace

void TableMediator::addCommonObservers() {
  // These handlers are virtual, so registering them here also reaches the overrides of a deriving
  // class.
  addEventListener(VIEW_OPTION, &TableMediator::onOption);
  addEventListener(VIEW_GAME_MENU, &TableMediator::onMenuClick);
  addEventListener(VIEW_GRAB_MAIN, &TableMediator::onGrabMain);
  addEventListener(VIEW_NOT_SHOW_MAIN, &TableMediator::onNotShowMain);
}

void TableMediator::onOption(OPTION_TYPE option) {
  count(option);
  // Read before the switch, so the selection is fetched for every option that gets here, though
  // only burying, leading and following use it.
  const ZZHANDSEQS selected{TableLayer::OWN_SEAT, table_->getSelectedCards()};
  switch (option) {
    case OPTION_TYPE::Cover: {
      // The same button buries cards in two situations, and the hand's step tells them apart:
      // BottomUpCover sends EVT_BOTTOM_COVER, any other step EVT_COVER.
      const bool fried = models().getGameModel()->getProcess() == PROCESS::BottomUpCover;
      return dispatchEvent(fried ? EVT_BOTTOM_COVER : EVT_COVER, selected);
    }
    case OPTION_TYPE::Lead:
      return dispatchEvent(EVT_PLAY, selected);
    case OPTION_TYPE::Follow:
      return dispatchEvent(EVT_FOLLOW, selected);
    case OPTION_TYPE::LeadHint:
      return dispatchEvent(EVT_CUE_PLAY);
    case OPTION_TYPE::FollowHint:
      return dispatchEvent(EVT_CUE_FOLLOW);
    case OPTION_TYPE::NoBottomUp:
      return dispatchEvent(EVT_BOTTOMUP, {.seatId = TableLayer::OWN_SEAT});
    case OPTION_TYPE::ViewBottom:
      return table_->updateEight();
    case OPTION_TYPE::LastRound:
      return table_->updateLastRound();
    case OPTION_TYPE::ScoreCards:
      return table_->updateGrabCards();
    case OPTION_TYPE::ViewResult:
      return table_->updateResult(true);
    default:
      return;
  }
}

void TableMediator::onMenuClick(BUTTON_TYPE button) {
  if (button != BUTTON_TYPE::Setting) return;
  umeng::MobClickCpp::event("game_setting");
  openWindow("SettingMediator");
}

void TableMediator::onGrabMain(const ZZMAINSTATUS& declaration) { dispatchEvent(EVT_GRAB_MAIN, declaration); }

// An override that uses declineMainAndWait instead, as the online table's does, leaves out
// notShowMainAction.
void TableMediator::onNotShowMain() {
  table_->notShowMainAction();
  declineMain();
}

void TableMediator::declineMain() {
  // The clock goes first: a local hand answers at once, and may set it going for the next step.
  table_->getGameTip()->clearClock();
  dispatchEvent(EVT_NOT_GRAB_MAIN);
}

void TableMediator::declineMainAndWait() {
  declineMain();
  // Comes after the request, so the waiting tip is set after whatever the request's listeners did
  // to the clock.
  table_->getGameTip()->waitOthersMain();
}

bool TableMediator::passOnMenuRequest(BUTTON_TYPE button) {
  static constexpr std::pair<BUTTON_TYPE, Event<>> REQUESTS[] = {
      {BUTTON_TYPE::Trusteeship, EVT_TRUSTEESHIP},
      {BUTTON_TYPE::BackToHall, EVT_ENTER_HOME},
      {BUTTON_TYPE::Chat, VIEW_OPEN_CHATALL},
      {BUTTON_TYPE::NewUserBox, NTF_NEWUSER_BOX_INFO_FINISH}};
  for (const auto& [pressed, request] : REQUESTS) {
    // The comma sends the request and then returns true, which tells the caller to look no
    // further.
    if (pressed == button) return dispatchEvent(request), true;
  }
  if (button != BUTTON_TYPE::ChangeTable) return false;
  // Goes back out as an option, so that the menu and the option button share one handler.
  dispatchEvent(VIEW_OPTION, OPTION_TYPE::ChangeTable);
  return true;
}

bool TableMediator::passOnRiverOption(OPTION_TYPE option) {
  switch (option) {
    case OPTION_TYPE::River:
      return sendRiver(RIVER_CHOICE::Give), true;
    case OPTION_TYPE::NoRiver:
      return sendRiver(RIVER_CHOICE::Decline), true;
    case OPTION_TYPE::RiverConfirm:
      return sendRiver(RIVER_CHOICE::GiveBack), true;
    case OPTION_TYPE::RiverHint:
      return dispatchEvent(EVT_MAIN_5_RIVER_CUE), true;
    default:
      return false;
  }
}

void TableMediator::readyForNextHand(RoomTableLayer& table) {
  table.ready();
  OnlineModel* online = models().getOnlineModel();
  // Set before either event goes out. Without a connection EVT_MATCH_TABLE leads to
  // TableController::onMatchTable, and the flag is then already in place when a table is found.
  online->setGameAutoReady(true);
  dispatchEvent(online->getGameConnected() ? EVT_READY : EVT_MATCH_TABLE);
}

bool TableMediator::offersOtherGames() {
  const AppProtection* features = AppProtection::getInstance();
  return features->isShowH5Game() || features->isShowAttached();
}

// Does not look at the hand's step or at a temporary result, unlike the connected path in
// OnlineGameMediator::gameExit.
void TableMediator::leaveWithoutGameServer() {
  const bool showsResult = models().getUserModel()->getIsResult();
  dispatchEvent(showsResult || offersOtherGames() ? NTF_SHOW_EXITGAME_TIP : EVT_EXIT_GAME_ONLINE);
}
