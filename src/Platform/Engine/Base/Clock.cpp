/*
 * Answers from the system clocks until set() fixes a wall time, then from totals that advance()
 * moves on; a fixed zone replaces the system's in both directions of conversion.
 */
#include "Platform/Engine/Base/Clock.h"

#include <chrono>

#include "Platform/Engine/Base/Shared.h"

namespace engine {

using namespace std::chrono;

Clock& clock() { return shared<Clock>(); }

std::int64_t Clock::milliseconds() const {
  if (steppedMilliseconds_) return static_cast<std::int64_t>(*steppedMilliseconds_);
  return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds() const {
  return steppedMilliseconds_ ? steppedSeconds_ : duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime(std::time_t time) const {
  std::tm parts{};
  if (zone_) {
    // Added unsigned, so that extreme times wrap rather than overflow; a negative offset still
    // subtracts: 7200 with zone -3600 gives 3600.
    time = static_cast<std::time_t>(static_cast<std::uint64_t>(time) + *zone_);
    gmtime_r(&time, &parts);
  } else {
    localtime_r(&time, &parts);
  }
  return parts;
}

std::time_t Clock::fromLocalTime(std::tm time) const {
  // Lets mktime work out itself whether daylight saving applies.
  time.tm_isdst = -1;
  return zone_ ? timegm(&time) - *zone_ : std::mktime(&time);
}

void Clock::advance(double seconds) {
  // Also counted on the real clock, as frameSeconds() reads it in either mode.
  steppedSeconds_ += seconds;
  if (steppedMilliseconds_) *steppedMilliseconds_ += seconds * 1000;
}

}  // namespace engine
