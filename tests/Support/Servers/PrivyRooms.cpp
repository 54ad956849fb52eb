/*
 * Numbers the private rooms, finds them again by number and keeps the latest hands, all under one
 * lock.
 */
#include "Support/Servers/PrivyRooms.h"

namespace support {
namespace {

/// Far from the numbers of the rooms and tables of the room list.
constexpr int FIRST_NUMBER = 3517;
constexpr int NUMBER_STEP = 1379;
constexpr int FOUR_DIGITS = 9000;

}  // namespace

// The first room gets 1000 + 3517 = 4517, the fifth 1000 + 9033 % 9000 = 1033. The step shares no
// factor with 9000, so no number repeats within 9000 rooms.
int PrivyRooms::numberAfter(int earlier) { return 1000 + (FIRST_NUMBER + NUMBER_STEP * earlier) % FOUR_DIGITS; }

PrivyRoom PrivyRooms::open(PrivyRoom room) {
  std::lock_guard guard(lock_);
  room.number = numberAfter(opened_++);
  rooms_[room.number] = room;
  return room;
}

std::optional<PrivyRoom> PrivyRooms::find(int number) const {
  std::lock_guard guard(lock_);
  const auto found = rooms_.find(number);
  if (found == rooms_.end()) return std::nullopt;
  return found->second;
}

std::optional<PrivyRoom> PrivyRooms::playerRoom() const {
  // The lock is let go before `find` takes it again, since this mutex cannot be locked twice by
  // one thread.
  const int number = [this] {
    std::lock_guard guard(lock_);
    return playerRoom_;
  }();
  return find(number);
}

void PrivyRooms::setPlayerRoom(int number) {
  std::lock_guard guard(lock_);
  playerRoom_ = number;
}

void PrivyRooms::record(engine::Value hand) {
  std::lock_guard guard(lock_);
  hands_.insert(hands_.begin(), std::move(hand));
  if (hands_.size() > HANDS_KEPT) hands_.pop_back();
}

engine::ValueList PrivyRooms::hands() const {
  std::lock_guard guard(lock_);
  return hands_;
}

}  // namespace support
