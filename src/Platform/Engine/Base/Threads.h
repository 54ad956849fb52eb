// Threads started where they are first needed.
#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace engine {

/// Starts `thread` on `run` unless it runs already. False where no thread can start, as on a computer that has none to
/// spare: the caller then does the work where it is, or fails it, and a later call tries again.
template <class Run>
bool startUnlessRunning(std::thread& thread, Run&& run) {
  if (thread.joinable()) return true;
  try {
    thread = std::thread(std::forward<Run>(run));
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

}  // namespace engine
