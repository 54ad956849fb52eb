// Where tests find their data and the programs of the build.
#pragma once

#include <filesystem>

namespace support {

std::filesystem::path sourceRoot();
std::filesystem::path buildRoot();

/// An empty folder that is deleted, with all it holds, at the end of its scope.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace support
