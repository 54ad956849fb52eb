// What a test's own thread spends on the processor: unlike the wall clock, it does not grow while the thread waits
// for a processor on a busy machine, so a bound on it tells work that went wrong from a machine that is loaded.
#pragma once

#include <chrono>
#include <ctime>

namespace support {

/// The processor time of the calling thread.
inline std::chrono::nanoseconds processorTime() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

/// The processor time of all the process's threads, for work that a test hands to threads of the program's own.
inline std::chrono::nanoseconds processProcessorTime() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

}  // namespace support
