// A computer that has no thread to spare, for a while.
#pragma once

#include <pthread.h>
#include <sys/resource.h>

namespace support {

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
