// The places where bytes from outside enter the game, each with sound samples made by the game's own writers, and a
// reader that takes one hostile input and says whether it stood.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Fuzz/Mutator.h"

namespace support::fuzz {

struct Door {
  std::string name;
  /// Sound inputs, which the mutator starts from.
  std::vector<std::string> samples;
  /// Words of the format that the mutator puts in.
  std::vector<std::string> words;
  /// Makes the next input; by default the mutator's change of a sample.
  std::function<std::string(Mutator&)> make;
  /// Feeds one input to the reader. Empty when it stood; otherwise what it broke.
  std::function<std::string(std::string_view)> feed;
  /// The most processor time that one input may take, the whole process's, and the most memory above the start that
  /// the reader may take for it. The time is the reader's own work, which a busy machine does not stretch; in real
  /// time, where a slow disk's flushes and the turns of other programs count too, it may take `STALLED` times as long.
  std::chrono::milliseconds patience{1000};
  /// What the reader made of the inputs, told at the end of the run; empty when the door keeps no count.
  std::function<std::string()> tell;
  std::uint64_t mostMemory = 256 << 20;
};

/// How many times its patience in real time an input may hold a reader before it counts as one that hangs.
inline constexpr int STALLED = 10;

struct Outcome {
  /// Empty when the reader stood.
  std::string fault;
  /// In real time, and in the process's processor time.
  std::chrono::steady_clock::duration took{};
  std::chrono::nanoseconds worked{};
  /// How far the process's memory rose above what it held before.
  std::uint64_t memory = 0;
};

/// Feeds one input, and judges it by the door's patience and memory as well as by what the reader said.
Outcome tryInput(Door& door, const std::string& input);
/// The next input of the door.
std::string nextInput(Door& door, Mutator& mutator);

/// Feeds each door so many inputs from a mutator of the seed: empty when every reader stood, otherwise which door,
/// which input and what broke.
std::string firstFault(std::vector<Door>& doors, int inputs, std::uint64_t seed);

/// Every door, made once: `scratch` is a folder that the doors may write in. The frames' door starts the game's
/// connection against a scripted peer, so it is made only when asked for.
std::vector<Door> makeDoors(const std::filesystem::path& scratch, const std::vector<std::string>& wanted);

}  // namespace support::fuzz
