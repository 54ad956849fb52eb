// The one source of wall time, of steady time and of the time zone.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

class Clock {
 public:
  /// Wall time since 1970.
  std::int64_t milliseconds() const;
  std::time_t seconds() const { return milliseconds() / 1000; }
  /// Seconds from an arbitrary start; never set back.
  double steadySeconds() const;
  /// Seconds the frames have stepped through: it stands still within a frame.
  double frameSeconds() const { return steppedSeconds_; }

  std::tm localTime(std::time_t time) const;
  std::tm localTime() const { return localTime(seconds()); }
  std::time_t fromLocalTime(std::tm time) const;

  /// Leaves the real clock: from now on time stands at `time` and moves only with the frames.
  void set(std::time_t time) { steppedMilliseconds_ = static_cast<double>(time) * 1000; }
  void setZone(int secondsEastOfUtc) { zone_ = secondsEastOfUtc; }
  /// Called once a frame.
  void advance(double seconds);

 private:
  std::optional<double> steppedMilliseconds_;
  double steppedSeconds_ = 0;
  std::optional<int> zone_;
};

Clock& clock();

}  // namespace engine
