// The one source of chance, so that a seed repeats a whole run.
#pragma once

#include <cstdint>
#include <utility>

namespace engine {

class Random {
 public:
  /// Seeded by the operating system.
  Random();
  explicit Random(std::uint64_t seed) : state_(seed) {}
  void seed(std::uint64_t seed) { state_ = seed; }

  std::uint64_t next();
  /// Both ends included.
  int between(int low, int high);
  float real(float low = 0, float high = 1);

  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
  }

 private:
  std::uint64_t state_;
};

Random& random();

}  // namespace engine
