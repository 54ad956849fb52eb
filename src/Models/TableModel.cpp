/*
 * Tracks the table in two structures: an array from real seat to user id, where 0 is an empty
 * seat, and a map from user id to state, which may include users without a seat. Updates keep the
 * two in step and then announce a seat change. View seats are not stored but converted on request
 * from the local player's real seat, so that value must follow the player's moves.
 */
#include "Models/TableModel.h"

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ModelEvents.h"

namespace {

bool keepsSeat(USER_STATE state) {
  using enum USER_STATE;
  return state == Seated || state == Ready || state == Playing || state == Offline;
}

}  // namespace

void TableModel::clear() {
  gameState_ = GameState::Idle;
  seatUsers_ = {};
  userStates_.clear();
  myRealSeat_ = NO_SEAT;
}

void TableModel::setGameState(GameState state) {
  gameState_ = state;
  // Leaving the running state does not touch the users' states; later updates must set them.
  if (state != GameState::Running) return;
  for (auto& [userId, userState] : userStates_) userState = USER_STATE::Playing;
}

ViewSeat TableModel::getTopoSeat(int realSeat) const { return viewSeatOf(realSeat, myRealSeat_); }

int TableModel::getRealSeat(ViewSeat viewSeat) const { return realSeatOf(viewSeat, myRealSeat_); }

int TableModel::getUserRealSeat(std::uint64_t userId) const {
  const auto seat = std::ranges::find(seatUsers_, userId);
  // User 0 is refused because the search would otherwise stop at the first empty seat.
  return userId == 0 || seat == seatUsers_.end() ? NO_SEAT : static_cast<int>(seat - seatUsers_.begin());
}

USER_STATE TableModel::getUserState(std::uint64_t userId) const {
  // The membership test comes first because at() throws for an unknown user.
  return inTable(userId) ? userStates_.at(userId) : USER_STATE::Absent;
}

std::vector<std::uint64_t> TableModel::getUsers() const {
  std::vector<std::uint64_t> users;
  for (const auto& [userId, state] : userStates_) users.push_back(userId);
  return users;
}

bool TableModel::hasOther() const {
  const auto me = models().getUserModel()->getMyUserId();
  return std::ranges::any_of(getUsers(), [me](auto userId) { return userId != 0 && userId != me; });
}

void TableModel::updateUser(std::uint64_t userId, USER_STATE state) {
  engine::log("TableModel::updateUser >>> [userid={}, {}]", userId, static_cast<int>(state));
  // Adds the user when not yet listed.
  userStates_[userId] = state;
  if (keepsSeat(state)) return;
  freeSeat(userId);
  // freeSeat() clears only the array, so the local player's own seat is forgotten here.
  if (userId == myTableUserId_) myRealSeat_ = NO_SEAT;
  dispatchEvent(NTF_SEAT_CHANGE);
}

void TableModel::updateUserSeated(std::uint64_t userId, int realSeat) {
  engine::log("TableModel::updateUserSeated >>> [userid={}, realseat={}]", userId, realSeat);
  // An invalid seat or user 0 changes nothing, yet the event below is still sent.
  if (isSeat(realSeat) && userId != 0) {
    // One user sits in one seat: a seat taken is the one held before left.
    freeSeat(userId);
    seatUsers_[realSeat] = userId;
    // Tested before the assignment, which would itself create the entry.
    if (!inTable(userId)) engine::log("TableModel::updateUserSeated >>> use not existed, added as seated");
    userStates_[userId] = USER_STATE::Seated;
    if (userId == myTableUserId_) myRealSeat_ = realSeat;
  }
  dispatchEvent(NTF_SEAT_CHANGE);
}

void TableModel::deleteUser(std::uint64_t userId) {
  engine::log("TableModel::deleteUser >>> [userid={}]", userId);
  // The local player leaves the user map but stays in the seat array, and myRealSeat_ stays too,
  // so the other players' view seats do not shift.
  if (userId != myTableUserId_) {
    if (const int seat = freeSeat(userId); isSeat(seat))
      engine::log("TableModel::deleteUser >>> seat resest[seat={}]", seat);
  }
  if (userStates_.erase(userId) > 0) engine::log("TableModel::deleteUser >>> remove from userlist");
  dispatchEvent(NTF_SEAT_CHANGE);
}

int TableModel::freeSeat(std::uint64_t userId) {
  // Looked up before clearing, as the seat can no longer be found by user afterwards.
  const int seat = getUserRealSeat(userId);
  if (isSeat(seat)) seatUsers_[seat] = 0;
  return seat;
}
