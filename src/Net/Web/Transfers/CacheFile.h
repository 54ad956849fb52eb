// The file in which a download is kept, named after the digest of its address.
#pragma once

#include <filesystem>
#include <string_view>

class CacheFile {
 public:
  /// `folder` lies in the data folder.
  CacheFile(std::string_view folder, std::string_view url, std::string_view extension = "");

  const std::filesystem::path& path() const { return path_; }
  bool exists() const;
  /// All or nothing, and for the owner only. What is kept stays in the data folder: a link in place of its folder is
  /// replaced by a folder, and a link in place of the file is neither read nor followed.
  bool write(std::string_view bytes) const;
  void remove() const;

 private:
  std::filesystem::path path_;
};
