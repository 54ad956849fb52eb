// What a test decides about the stand-in's tables, and what they write down for it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "Support/Servers/Game/HandState.h"

namespace support {

struct TableOptions {
  /// Of the shuffles. Each deal moves it on by one.
  std::uint64_t seed = 1;
  /// Not 0, so that code which takes a real seat for a view seat is found out.
  int playerSeat = 1;
  /// Used up, one a hand, before anything is shuffled.
  std::deque<Deal> deals;
  /// Each table draws, by the seed, the three bots who sit there from those whose beans its room takes; without
  /// it the first three of them sit there, so that a test knows whom it meets.
  bool drawCompany = false;
  /// Without it the bots neither declare nor fry, so that the player's declaration stands.
  bool botsDeclare = true;
  /// How long a bot, or the server for a player in trusteeship, thinks about a turn.
  float thinkingSeconds = 0.8f;
  /// The card guessing: each judged deal of a bought guess takes the next of these, a miss when none is left.
  std::deque<bool> guessHits;
  /// What a bought guess is answered; 0 takes it.
  int guessAnswer = 0;
};

struct TableLog {
  int handsFinished = 0;
  std::vector<std::string> fouls;
};

}  // namespace support
