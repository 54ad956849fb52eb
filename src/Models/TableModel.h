// Who sits where at the current table, and the conversion between real seats and view ("topo") seats.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "Core/Model.h"
#include "Records/Seats.h"

/// What is unknown reads as `NO_SEAT`, user 0 or `USER_STATE::Absent`.
class TableModel : public Model {
 public:
  enum class GameState { Idle = 0, Running = 1 };

  TableModel() : Model("TableModel") {}

  void reset() override { clear(); }
  /// Keeps only the local player's user id.
  void clear();

  std::uint64_t getMyTableUserId() const { return myTableUserId_; }
  void setMyTableUserId(std::uint64_t value) { myTableUserId_ = value; }
  int getMyRealSeat() const { return myRealSeat_; }
  GameState getGameState() const { return gameState_; }
  /// When a game starts, everyone at the table is playing.
  void setGameState(GameState state);

  ViewSeat getTopoSeat(int realSeat) const;
  int getRealSeat(ViewSeat viewSeat) const;
  std::uint64_t getUserInRealSeat(int realSeat) const { return isSeat(realSeat) ? seatUsers_[realSeat] : 0; }
  std::uint64_t getUserInTopoSeat(ViewSeat viewSeat) const { return getUserInRealSeat(getRealSeat(viewSeat)); }
  int getUserRealSeat(std::uint64_t userId) const;
  ViewSeat getUserTopoSeat(std::uint64_t userId) const { return getTopoSeat(getUserRealSeat(userId)); }

  USER_STATE getUserState(std::uint64_t userId) const;
  bool isMeReady() const { return getUserState(myTableUserId_) == USER_STATE::Ready; }
  bool inTable(std::uint64_t userId) const { return userStates_.contains(userId); }
  /// Ascending, and with those who have no seat.
  std::vector<std::uint64_t> getUsers() const;
  bool hasOther() const;

  /// A state that needs no seat frees the user's.
  void updateUser(std::uint64_t userId, USER_STATE state);
  /// Does not free a seat that the user held before.
  void updateUserSeated(std::uint64_t userId, int realSeat);
  /// Never frees the local player's seat.
  void deleteUser(std::uint64_t userId);

 private:
  /// The seat freed, or `NO_SEAT`.
  int freeSeat(std::uint64_t userId);

  std::uint64_t myTableUserId_ = 0;
  int myRealSeat_ = NO_SEAT;
  GameState gameState_ = GameState::Idle;
  std::array<std::uint64_t, SEAT_COUNT> seatUsers_{};
  std::map<std::uint64_t, USER_STATE> userStates_;
};
