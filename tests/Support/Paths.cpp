/*
 * Gives the build's fixed folders and makes temporary ones.
 */
#include "Support/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

std::filesystem::path sourceRoot() { return SOURCE_ROOT; }
std::filesystem::path buildRoot() { return BUILD_ROOT; }

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "pelmar-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  // mkdtemp has put the real name into the pattern.
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, a failed deletion does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
