/*
 * Each draw advances one 64-bit state and mixes it into a number, which the ranged calls bring
 * down to their bounds.
 */
#include "Platform/Engine/Base/Random.h"

#include <random>

#include "Platform/Engine/Base/Shared.h"

namespace engine {

Random& random() { return shared<Random>(); }

Random::Random() {
  std::random_device device;
  state_ = static_cast<std::uint64_t>(device()) << 32 | device();
}

// SplitMix64: the same numbers on every platform, which the standard distributions do not promise.
std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

int Random::between(int low, int high) {
  if (high <= low) return low;
  // Counted in 64 bits, as the full range of int overflows 32. For 1 to 6 the span is 6, and a
  // remainder of 5 gives 6.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::real(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) / (1 << 24); }

}  // namespace engine
