/*
 * Turns the table so that the seat the player holds, or held last, is drawn at the bottom, and
 * keeps the roles in step with the room's events. Seat numbers pass through viewSeat and realSeat,
 * which both rest on baseSeat, so a change of seat in the privy model shifts the whole mapping at
 * once. When a new seat is announced, the roles first slide round, and only then are they set up
 * and filled again from the table model. A practice room's total, once it has come, holds back the
 * results of single hands.
 */
#include "Features/Privy/Table/PrivyGameLayer.h"

#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RemoteModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Table/Layers/Widgets.h"

PrivyGameLayer::PrivyGameLayer(const TableMode& mode) : RoomTableLayer(mode) {
  roomInfo_->setRoomInfo(currentRoom());
  roleBar_->setVisible(false);
  // The room's own menu, from the feature that brings the room.
  if (auto menu = registry().createAddOn(mode_.menuAddOn)) menuLayer_->add(menu);
  action_->onShowPrivyId();
  playOnlyFollowOnTouch();
  // The listeners come only with onEnter, so the users the table already knows are drawn here.
  refreshSeats();
}

void PrivyGameLayer::onEnter() {
  RoomTableLayer::onEnter();
  hearRoom();
  hearRiver();
  addEventListener(NTF_START_BEGIN, &PrivyGameLayer::onStartBegin);
  addEventListener(NTF_FREE_CHARGE, &PrivyGameLayer::onFreeCharge);
  addEventListener(NTF_REMOVE_READY, &PrivyGameLayer::clearReadyState);
  // Every seat is drawn anew, as the table may have turned.
  addEventListener(NTF_SEAT_STATUS, &PrivyGameLayer::refreshSeats);
  addEventListener(NTF_PRIVY_SEATS, &PrivyGameLayer::onPrivySeats);
  addEventListener(NTF_MY_STANDUP, &PrivyGameLayer::onMyStandUp);
  addEventListener(NTF_UPDATE_PRACTICE_SCHEDULE, [this] { facePanel_->setPracticeSchedule(); });
  addEventListener(NTF_PRIVY_PRACTICE_END, &PrivyGameLayer::onPracticeEnd);
  // The total of a practice room stands in for the results of its hands from now on.
  addEventListener(NTF_PRACTICE_TOTAL_RESULT, [this] { resultNode_->remove(); });
  dispatchEvent(EVT_MENUOPT_UPDATE);
}

int PrivyGameLayer::baseSeat() const {
  const PrivyModel* privy = models().getPrivyModel();
  if (isSeat(privy->getCurrRealSeat())) return privy->getCurrRealSeat();
  return isSeat(privy->getLastRealSeat()) ? privy->getLastRealSeat() : 0;
}

ViewSeat PrivyGameLayer::viewSeat(int realSeat) const { return viewSeatOf(realSeat, baseSeat()); }

int PrivyGameLayer::realSeat(ViewSeat viewSeat) const { return realSeatOf(viewSeat, baseSeat()); }

void PrivyGameLayer::refreshSeats() {
  const TableModel* table = models().getTableModel();
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    Role* role = roleAt(viewSeat(seat));
    if (!role) continue;
    const std::uint64_t user = table->getUserInRealSeat(seat);
    role->setUserId(user);
    // User 0 marks an empty seat, which shows no money.
    role->getMoney()->setVisible(user != 0);
    role->updateSeatStatus();
  }
}

void PrivyGameLayer::onPrivySeats() {
  const PrivyModel* privy = models().getPrivyModel();
  const int current = privy->getCurrRealSeat();
  const int last = privy->getLastRealSeat();
  if (!isSeat(current)) return;
  int steps = 0;
  // With no seat held before, there is nothing to count from, so the remote model gives the number
  // of steps.
  if (last == NO_SEAT) {
    steps = models().getRemoteModel()->getMoveToSeatId();
  } else if (isSeat(last)) {
    // Adding SEAT_COUNT keeps the remainder from going negative. With four seats, going from seat
    // 3 to seat 0 gives (0 - 3 + 4) % 4 = 1 step; moveSeats then gets 4 - 1 = 3, and the role in
    // slot 1 goes to place (1 + 3) % 4 = 0.
    steps = (current - last + SEAT_COUNT) % SEAT_COUNT;
  } else {
    return;
  }
  // The seat taken comes round to the bottom.
  if (steps % SEAT_COUNT != 0)
    moveSeats(SEAT_COUNT - steps % SEAT_COUNT);
  else
    refreshSeats();
}

void PrivyGameLayer::moveSeats(int steps) {
  // A move asked for during a slide is dropped, but the end of the running slide reads the models
  // afresh and so draws the later seat too.
  if (seatMoving_) return;
  seatMoving_ = true;
  const auto& places = game::GameConfig::get().posRoleSeats;
  for (ViewSeat seat : VIEW_SEATS)
    roleAt(seat)->run(engine::act::moveTo(SEAT_MOVE_SECONDS, places[(slotOf(seat) + steps) % SEAT_COUNT]));
  scheduleOnce("seatsMoved", SEAT_MOVE_SECONDS, [this] {
    seatMoving_ = false;
    // refreshSeats fills the roles by view seat, so initRoles has to run before it, now that the
    // slide has left them at other places.
    initRoles();
    refreshSeats();
    dispatchEvent(EVT_MENUOPT_UPDATE);
  });
}

// No slide is needed here: once the model holds no current seat, baseSeat falls back on the last
// one and the table keeps its turn.
void PrivyGameLayer::onMyStandUp() {
  initRoles();
  refreshSeats();
  option_->clear(false);
  option_->clearStart();
  option_->setVisibleSharePrivy(true);
  roleBar_->setVisible(false);
  eightBottom_->onStart();
}

void PrivyGameLayer::onGameStart() {
  RoomTableLayer::onGameStart();
  // PrivyGameMenu hears this and works out anew whether guessing is offered and lit.
  dispatchEvent(NTF_UPDATE_GUESS_CARDS);
}

void PrivyGameLayer::onPracticeEnd() {
  option_->clearTrusteeship();
  dispatchEvent(NTF_BTN_FRIEND_VISIBLE, false);
  for (Role* role : roles_) role->clear(true);
}

// The listener in onEnter takes away a result already on show when the total comes; this check
// holds back one that comes after it.
void PrivyGameLayer::showResultView(const ZZGAMERESULT& result, bool reopen) {
  // A practice room's total, once it has come, stands in for the result of the hand.
  const bool seriesOver = !mode_.staked && !models().getPrivyModel()->getPracticeTotalResult().items.empty();
  if (!seriesOver) RoomTableLayer::showResultView(result, reopen);
}
