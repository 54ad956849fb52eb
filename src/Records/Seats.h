// The four seats of a table. The server numbers them 0 to 3 (real seats); the table shows them
// turned so that the local player has seat 0 (view seats). Seats of the same parity are partners.
#pragma once

#include <fmt/format.h>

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

/// A seat as the table shows it: the own one at the bottom, and the others to the right, at the top and to the
/// left. Only the turn below leads from a real seat to a view seat and back; the servers and the wire still
/// number view seats 0 to 3 in this order.
enum class ViewSeat : int { None = -1, Self = 0, Right = 1, Partner = 2, Left = 3 };

constexpr bool isSeat(ViewSeat seat) { return isSeat(static_cast<int>(seat)); }
/// Where a view seat's entry lies in an array of the four, and its number in a record that holds view seats as
/// numbers (plays, hands, declarations and results, which the game model also keeps with real seats).
constexpr int slotOf(ViewSeat seat) { return static_cast<int>(seat); }
constexpr ViewSeat viewSeatNumbered(int slot) { return isSeat(slot) ? ViewSeat(slot) : ViewSeat::None; }
/// The team of the own seat is `TEAM_A`.
constexpr BANK_TEAM teamOf(ViewSeat seat) { return teamOf(slotOf(seat)); }
constexpr ViewSeat partnerSeat(ViewSeat seat) { return isSeat(seat) ? ViewSeat(partnerSeat(slotOf(seat))) : seat; }

/// Logs and traces write a view seat as its number.
template <>
struct fmt::formatter<ViewSeat> : fmt::formatter<int> {
  auto format(ViewSeat seat, fmt::format_context& context) const {
    return fmt::formatter<int>::format(slotOf(seat), context);
  }
};

/// The view seats in their order, from the own one round to the left.
inline constexpr ViewSeat VIEW_SEATS[SEAT_COUNT] = {ViewSeat::Self, ViewSeat::Right, ViewSeat::Partner, ViewSeat::Left};

/// The turn between the two kinds of seat, where `ownSeat` is the real seat shown at the bottom.
constexpr ViewSeat viewSeatOf(int realSeat, int ownSeat) {
  return isSeat(realSeat) && isSeat(ownSeat) ? ViewSeat((realSeat - ownSeat + SEAT_COUNT) % SEAT_COUNT)
                                             : ViewSeat::None;
}
constexpr int realSeatOf(ViewSeat viewSeat, int ownSeat) {
  return isSeat(viewSeat) && isSeat(ownSeat) ? (slotOf(viewSeat) + ownSeat) % SEAT_COUNT : NO_SEAT;
}

/// On the device the local player has the real seat 0, so that a real seat's number is its view seat's.
inline constexpr int LOCAL_SEAT = 0;
constexpr ViewSeat localViewSeat(int realSeat) { return viewSeatOf(realSeat, LOCAL_SEAT); }
constexpr int localRealSeat(ViewSeat viewSeat) { return realSeatOf(viewSeat, LOCAL_SEAT); }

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

/// A view seat and who sits there.
struct ZZSEAT {
  ViewSeat seatId = ViewSeat::Self;
  std::uint64_t userId = 0;  // 0 for an empty seat
};
