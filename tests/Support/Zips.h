// Archives made on the spot, sound or deliberately faulty, for the tests of the games' packages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct ZipEntry {
  /// A name that ends in "/" is a folder.
  std::string name;
  std::string content;
  /// A symbolic link, as a Unix archiver stores one.
  bool link = false;
};

/// The archive's bytes.
std::string makeZip(const std::vector<ZipEntry>& entries);
/// Flips a byte of the first entry's stored data, so that its CRC no longer matches.
std::string damaged(std::string archive);

}  // namespace support
