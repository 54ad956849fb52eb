// The four seats of a table. The server numbers them 0 to 3 (real seats); the table shows them
// turned so that the local player has seat 0 (view seats). Seats of the same parity are partners.
#pragma once

#include <cstdint>

inline constexpr int SEAT_COUNT = 4;
inline constexpr int NO_SEAT = -1;

/// Team A has the seats 0 and 2, team B the seats 1 and 3; the servers call them 0 and 1.
using BANK_TEAM = int;
inline constexpr BANK_TEAM TEAM_A = 0, TEAM_B = 1;
inline constexpr BANK_TEAM NO_TEAM = -1;

constexpr bool isSeat(int seat) { return seat >= 0 && seat < SEAT_COUNT; }
constexpr BANK_TEAM teamOf(int seat) { return isSeat(seat) ? seat % 2 : NO_TEAM; }
constexpr int nextSeat(int seat) { return (seat + 1) % SEAT_COUNT; }
constexpr int partnerSeat(int seat) { return (seat + 2) % SEAT_COUNT; }
constexpr int previousSeat(int seat) { return (seat + 3) % SEAT_COUNT; }

/// A view seat: 0 is the own one, and the others follow to the right, at the top and to the left.
using SEAT_LAYOUT = int;
inline constexpr SEAT_LAYOUT SEAT_OWN = 0, SEAT_RIGHT = 1, SEAT_TOP = 2, SEAT_LEFT = 3;

/// The turn between the two kinds of seat, where `ownSeat` is the real seat shown at the bottom.
constexpr SEAT_LAYOUT viewSeatOf(int realSeat, int ownSeat) {
  return isSeat(realSeat) && isSeat(ownSeat) ? (realSeat - ownSeat + SEAT_COUNT) % SEAT_COUNT : NO_SEAT;
}
constexpr int realSeatOf(SEAT_LAYOUT viewSeat, int ownSeat) {
  return isSeat(viewSeat) && isSeat(ownSeat) ? (viewSeat + ownSeat) % SEAT_COUNT : NO_SEAT;
}

/// What an item of the server's table event says. Those left out (a login, onlookers, a reconnect, a game's start)
/// only reach the log.
enum class TABLE_EVENT {
  JoinTable = 1,
  SitDown = 2,
  Ready = 3,
  CancelReady = 4,
  StandUp = 5,
  LeaveTable = 6,
  KickOff = 9,
  Offline = 10,
  GameEnd = 13,
  GameInfoChange = 14,
  UserInfoChange = 15,
  TableInfoChange = 16,
  TableInfoShow = 17,
};

/// A user's state at a table; an `Offline` user keeps the seat.
enum class USER_STATE { Absent = -65535, Joined = 1, Seated = 2, Ready = 3, Playing = 4, StoodUp = 5, Offline = 6 };

struct ZZSEAT {
  int seatId = 0;
  std::uint64_t userId = 0;  // 0 for an empty seat
};
