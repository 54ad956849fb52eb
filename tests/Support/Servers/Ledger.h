// The stand-ins' books of the player: every change of what he holds, with its cause, in the order it happened.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace support {

struct Person;

/// What the books count of a player: the purse, the points, the membership and the counted props.
struct Holdings {
  std::int64_t beans = 0;
  std::int64_t coins = 0;
  std::int64_t score = 0;
  int membershipType = 0;
  int membershipLevel = 0;
  /// Of each prop in the bag, the count; the timed ones' seconds run down by themselves and are not booked.
  std::map<int, int> props;

  static Holdings of(const Person& person);
  bool operator==(const Holdings&) const = default;
};

/// One change, as "a hand's result: beans -300, score +1".
struct Booking {
  std::string cause;
  Holdings before;
  Holdings after;

  std::int64_t beans() const { return after.beans - before.beans; }
  std::int64_t coins() const { return after.coins - before.coins; }
  std::string describe() const;
};

/// A hand played to its result at one of the player's tables: what it was played at and what it left. Seats and teams
/// are the server's.
struct BookedHand {
  int tableId = 0;
  int roomId = 0;
  /// At a private table, whose number is the room's.
  bool privy = false;
  int playerSeat = 0;
  int winningTeam = 0;
  int banker = -1;
  /// -1 once a side has passed A: the next hand declares its banker anew.
  int nextBanker = -1;
  /// By team.
  std::array<int, 2> playedFaces{};
  std::array<int, 2> leftFaces{};
};

/// Not locked: the account that keeps it is.
class Ledger {
 public:
  /// Books the change from `before` to `after`, if anything that the books count changed.
  void book(std::string cause, const Person& before, const Person& after);
  const std::vector<Booking>& bookings() const { return bookings_; }
  void book(BookedHand hand) { hands_.push_back(hand); }
  const std::vector<BookedHand>& hands() const { return hands_; }

 private:
  std::vector<Booking> bookings_;
  std::vector<BookedHand> hands_;
};

/// The causes, as the books name them.
namespace cause {
inline constexpr char ARRANGED[] = "arranged";
inline constexpr char HAND[] = "a hand's result";
inline constexpr char ROOM_FEE[] = "a room's fee";
inline constexpr char ESCAPE[] = "an escape";
inline constexpr char PURCHASE[] = "a purchase";
inline constexpr char FIRST_CHARGE[] = "the first-charge pack";
inline constexpr char SHOP[] = "a purchase with coins";
inline constexpr char GIFT[] = "a gift";
inline constexpr char SIGN_IN[] = "a sign-in";
inline constexpr char CHEST[] = "a chest";
inline constexpr char TOURNAMENT[] = "a tournament";
inline constexpr char RELIEF[] = "a relief";
inline constexpr char TASK[] = "a task";
inline constexpr char MAIL[] = "a mail";
inline constexpr char EXCHANGE[] = "an exchange";
inline constexpr char SIDE_GAME[] = "a side game";
inline constexpr char MEMBERSHIP[] = "the membership";
inline constexpr char PROP_USED[] = "a prop used";
inline constexpr char PROFILE[] = "the profile";
inline constexpr char CLOCK[] = "the clock";
}  // namespace cause

}  // namespace support
