/*
 * Maps the current step of the hand to a ZZMENUSTATE and sends it out as NTF_MENUOPT_UPDATE, which
 * the group menus apply to their buttons. Presses arrive as EVT_MENUOPT_CLICK, start a pause where
 * the button needs one, and go on to the table as VIEW_GAME_MENU. When a pause ends, the state is
 * worked out again from the step at that moment, because the hand may have moved on.
 */
#include "Table/Widgets/Menus/GameGroupMenuController.h"

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "Records/PropIds.h"

namespace {

using enum ZZMENUSTATE::Switch;

constexpr float CHANGE_TABLE_PAUSE = 2, TRUSTEESHIP_PAUSE = 10;

// Enabled and shown, for change table, trusteeship and stand up; then the friend button.
constexpr ZZMENUSTATE WITHOUT_TABLE{On, On, Off, Off, Off, On, On};
constexpr ZZMENUSTATE BETWEEN_HANDS{On, On, Off, Off, On, On, On};
// Trusteeship is shown but disabled here; updateMenu() enables it for the steps in which it can be
// used.
constexpr ZZMENUSTATE IN_HAND{Off, Off, Off, On, Off, Off, Off};
constexpr ZZMENUSTATE COUNTING{Off, Off, Off, Off, Off, Off, Off};

ZZMENUSTATE::Switch onIf(bool condition) { return condition ? On : Off; }

bool inTrusteeship() { return models().getGameModel()->getTrusteeShip(models().getTableModel()->getMyRealSeat()); }

// The comparisons rely on the order of the PROCESS enumerators: up to Ready counts as between
// hands, after that up to Follow as in a hand, and anything later as counting.
ZZMENUSTATE stateAt(PROCESS step) {
  if (step == PROCESS::None) return models().getTableMode().handMenuFromStart ? IN_HAND : WITHOUT_TABLE;
  if (step <= PROCESS::Ready) return BETWEEN_HANDS;
  return step <= PROCESS::Follow ? IN_HAND : COUNTING;
}

/// Where the server chooses the table, it cannot be changed.
void announce(ZZMENUSTATE state) {
  // The state is a copy, so turning its fields off leaves the shared presets as they are.
  const TableMode& mode = models().getTableMode();
  if (mode.serverSeats || mode.stakeFloats(models().getRoomModel()->getCurrentRoomInfo()))
    state.changeTableEnabled = state.changeTableShown = Off;
  dispatchEvent(NTF_MENUOPT_UPDATE, state);
}

void onAfterResultShow() {
  ZZMENUSTATE state = BETWEEN_HANDS;
  // A temporary result of 1 only greys the change of table out; its button stays in the menu.
  state.changeTableEnabled = onIf(models().getGameModel()->getGameResult().temporary != 1);
  state.standUpEnabled = state.standUpShown = onIf(models().getTableMode().staked);
  announce(state);
}

}  // namespace

GameGroupMenuController::GameGroupMenuController() : Controller("GameGroupMenuController") {
  route(EVT_MENUOPT_CLICK, &GameGroupMenuController::onMenuOptionClick);
  route(EVT_MENUOPT_UPDATE, &GameGroupMenuController::updateMenu);
  route(EVT_MENUOPT_RESULT, onAfterResultShow);
  // Lifts the hold on trusteeship without telling the menus; they learn of it with the next
  // update.
  route(EVT_MENUOPT_RESET, [this] { trusteeshipAllowed_ = true; });
  route(EVT_MENUOPT_MENU_ENABLE, [] {});
  // Drops the pending end of the pause, so the change of table stays disabled until another update
  // enables it.
  route(NTF_REMOVE_CHANGETABLE_SCHEDULE, [this] { unTick(&GameGroupMenuController::onDelayEndChangeTable, this); });
}

void GameGroupMenuController::updateMenu() {
  const PROCESS step = models().getGameModel()->getProcess();
  ZZMENUSTATE state = stateAt(step);
  // Trusteeship can be pressed only while leading or following, and not during its pause or once
  // it is on.
  if (step == PROCESS::Lead || step == PROCESS::Follow)
    state.trusteeshipEnabled = onIf(trusteeshipAllowed_ && !inTrusteeship());
  announce(state);
}

void GameGroupMenuController::onMenuOptionClick(BUTTON_TYPE button) {
  ZZMENUSTATE change;
  if (button == BUTTON_TYPE::ChangeTable) updateChangTableStatus();
  if (button == BUTTON_TYPE::Trusteeship) {
    // The flag outlasts the message below: an updateMenu() within the ten seconds may show the
    // button again, but keeps it disabled.
    trusteeshipAllowed_ = false;
    tickOnce(&GameGroupMenuController::onDelayEndTakeover, this, TRUSTEESHIP_PAUSE);
    change.trusteeshipEnabled = change.trusteeshipShown = Off;
  }
  // The table hears of the press first, then the menus get the change, which carries values only
  // for trusteeship.
  dispatchEvent(VIEW_GAME_MENU, button);
  dispatchEvent(NTF_MENUOPT_UPDATE, change);
}

void GameGroupMenuController::updateChangTableStatus() {
  const VIPModel* membership = models().getVIPModel();
  const bool atOnce = membership->getMyVIPValid() || membership->isPrivilegeIdValid(PrivilegeId::QuickTableChange);
  // A pause still running is cancelled first, so that its earlier end cannot enable the button too
  // soon.
  unTick(&GameGroupMenuController::onDelayEndChangeTable, this);
  dispatchEvent(NTF_MENUOPT_UPDATE, {Off, On, Off, Off});
  // Members and holders of the privilege wait 0 seconds, others 2. Both go through the timer,
  // whose end calls updateMenu().
  tickOnce(&GameGroupMenuController::onDelayEndChangeTable, this, atOnce ? 0 : CHANGE_TABLE_PAUSE);
}

void GameGroupMenuController::onDelayEndTakeover() {
  trusteeshipAllowed_ = true;
  // Between hands its place in the menu belongs to the change of table.
  const PROCESS step = models().getGameModel()->getProcess();
  const bool shown = step > PROCESS::Ready && step <= PROCESS::DigOut;
  // Only trusteeship's two fields are sent, so the other buttons keep the state they have.
  dispatchEvent(NTF_MENUOPT_UPDATE,
                {.trusteeshipEnabled = onIf(shown && !inTrusteeship()), .trusteeshipShown = onIf(shown)});
}
