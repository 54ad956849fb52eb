// The hands that the stand-in game server recorded, which the stand-in web server lists and serves.
#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A player of a recorded hand.
struct RecordedPlayer {
  std::uint64_t id = 0;
  int seat = 0;
  int scoreChange = 0;
  int moneyChange = 0;
  /// Used in the hand.
  std::vector<int> props;
};

struct Recording {
  /// Three decimal numbers joined by "_": the table, the hand at that table and the time of its result.
  std::string playbackid;
  /// The package file: a zlib stream.
  std::string package;
  std::time_t playedAt = 0;
  int roomId = 0;
  int tableId = 0;
  /// The hand's number at its table, from 1.
  int handNumber = 0;
  int bankerSeat = -1;
  /// The level faces of the banker's side and of the other side in the hand.
  int bankerFace = 0;
  int freeFace = 0;
  /// The levels that the banker's side climbed; 0 or below when the other side won, less the levels that it climbed.
  int bankerGrade = 0;
  /// In the order of the seats.
  std::vector<RecordedPlayer> players;
};

/// Any thread may use it.
class Recordings {
 public:
  /// More than the list of any membership shows: older ones are forgotten.
  static constexpr std::size_t KEPT = 100;

  void add(Recording recording) {
    std::lock_guard guard(lock_);
    recordings_.insert(recordings_.begin(), std::move(recording));
    if (recordings_.size() > KEPT) recordings_.pop_back();
  }
  std::vector<Recording> newestFirst() const {
    std::lock_guard guard(lock_);
    return recordings_;
  }
  std::optional<Recording> find(const std::string& playbackid) const {
    std::lock_guard guard(lock_);
    for (const Recording& recording : recordings_)
      if (recording.playbackid == playbackid) return recording;
    return std::nullopt;
  }

 private:
  mutable std::mutex lock_;
  std::vector<Recording> recordings_;
};

}  // namespace support
