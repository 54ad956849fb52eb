// A computer that has no thread to spare, for a while.
#pragma once

#include <pthread.h>
#include <sys/resource.h>

namespace support {

/// Under TSan a thread refused in this way ends the process before the refusal can be caught: there the tests of a
/// computer without a thread to spare are skipped.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool CAN_REFUSE_THREADS = false;
#else
inline constexpr bool CAN_REFUSE_THREADS = true;
#endif
inline constexpr char WHY_THREADS_ARE_NOT_REFUSED[] = "under TSan a refused thread ends the process";

/// While it lives no thread can start, as on a computer that has none to spare: a new thread's stack would be larger
/// than the address space may grow, and than any stack that the threads that ended left to be used again.
class NoThreadToSpare {
 public:
  NoThreadToSpare();
  ~NoThreadToSpare();
  NoThreadToSpare(const NoThreadToSpare&) = delete;
  NoThreadToSpare& operator=(const NoThreadToSpare&) = delete;

 private:
  pthread_attr_t before_{};
  rlimit space_{};
};

}  // namespace support
