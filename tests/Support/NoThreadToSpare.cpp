/*
 * Changes the default thread stack size and the address space limit for the whole process, and
 * restores both on destruction.
 */
#include "Support/NoThreadToSpare.h"

#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace support {

NoThreadToSpare::NoThreadToSpare() {
  pthread_getattr_default_np(&before_);
  pthread_attr_t huge;
  pthread_attr_init(&huge);
  pthread_attr_setstacksize(&huge, std::size_t{1} << 40);
  pthread_setattr_default_np(&huge);
  pthread_attr_destroy(&huge);
  getrlimit(RLIMIT_AS, &space_);
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  // The first number in statm is the address space in pages; the bound leaves 64 MiB above it, far
  // below the 1 TiB stack.
  const rlimit bound{static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (64 << 20)), space_.rlim_max};
  setrlimit(RLIMIT_AS, &bound);
}

NoThreadToSpare::~NoThreadToSpare() {
  setrlimit(RLIMIT_AS, &space_);
  pthread_setattr_default_np(&before_);
  pthread_attr_destroy(&before_);
}

}  // namespace support
