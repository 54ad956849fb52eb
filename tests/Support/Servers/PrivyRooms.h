// The private rooms that the web stand-in makes and the game stand-in seats the player at, and the hands played
// there, which the web stand-in hands out as the history. Any thread may use it.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Engine/Base/Value.h"

namespace support {

struct PrivyRoom {
  /// Four digits, which is what the keypad takes; the table has the same number.
  int number = 0;
  int playType = 1;
  bool randomMain = false;
  bool river = false;
  int baseScore = 0;
  int entryBeans = 0;
  int fee = 0;
  /// Of a practice room: after so many hands it ends.
  int games = 0;
  int costMode = 0;
  std::string owner;

  bool isPractice() const { return costMode == 1; }
  std::string gameId() const { return "privy-" + std::to_string(number); }
};

class PrivyRooms {
 public:
  /// Gives the room its number.
  PrivyRoom open(PrivyRoom room);
  /// The number of the room opened after `earlier` others.
  static int numberAfter(int earlier);
  std::optional<PrivyRoom> find(int number) const;
  /// The room whose table the player sits at; nothing when none.
  std::optional<PrivyRoom> playerRoom() const;
  void setPlayerRoom(int number);
  /// A hand in the shape of the history's entries.
  void record(engine::Value hand);
  /// The history keeps this many hands; older ones are forgotten.
  static constexpr std::size_t HANDS_KEPT = 500;
  /// Newest first.
  engine::ValueList hands() const;

 private:
  mutable std::mutex lock_;
  std::map<int, PrivyRoom> rooms_;
  int opened_ = 0;
  int playerRoom_ = 0;
  engine::ValueList hands_;
};

}  // namespace support
