// Writes down the events that a test cares about.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Core/EventWrapper.h"

namespace support {

class EventLog : private EventWrapper {
 public:
  /// A line with the event's name.
  template <class... T>
  void watch(Event<T>... events) {
    (addEventListener(events, [this, events] { lines_.emplace_back(events.name); }), ...);
  }
  /// The name and then what `describe` says about the data. An event without data is passed over.
  template <class T, class Describe>
  void watchData(Event<T> event, Describe describe) {
    addEventListener(event, [this, event, describe](const T& data) {
      lines_.push_back(fmt::format("{} {}", event.name, describe(data)));
    });
  }
  /// A keyed record is written as JSON.
  template <class T>
  void watchData(Event<T> event) {
    if constexpr (engine::KeyedRecord<T>) {
      watchData(event, [](const T& record) { return engine::writeRecord(record).toJson(); });
    } else {
      watchData(event, std::identity());
    }
  }

  /// The lines since the last call.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace support
