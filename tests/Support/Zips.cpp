/*
 * Writes zip archives to a temporary file and hands back their bytes, and can spoil such bytes for
 * tests of faulty input. The zip library works on a path, so makeZip reserves a unique file, adds
 * the entries in the given order, reads the file back and deletes it.
 */
#include "Support/Zips.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <stdexcept>

#include "Platform/Engine/Base/Files.h"
#include "Support/ReadFile.h"

namespace support {

std::string makeZip(const std::vector<ZipEntry>& entries) {
  char name[] = "/tmp/pelmar-zip-XXXXXX";
  const int descriptor = mkstemp(name);
  if (descriptor < 0) throw std::runtime_error("no temporary file");
  close(descriptor);
  zipFile archive = zipOpen(name, APPEND_STATUS_CREATE);
  for (const ZipEntry& entry : entries) {
    zip_fileinfo info{};
    const unsigned mode = entry.link ? S_IFLNK | 0777 : entry.name.ends_with('/') ? S_IFDIR | 0755 : S_IFREG | 0644;
    // Zip keeps a Unix mode in the upper 16 bits, so a plain file's 0100644 becomes 0x81A40000.
    info.external_fa = static_cast<uLong>(mode) << 16;
    // Made by a Unix archiver (3), version 2.0.
    zipOpenNewFileInZip4(archive, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0,
                         -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 3 << 8 | 20, 0);
    zipWriteInFileInZip(archive, entry.content.data(), static_cast<unsigned>(entry.content.size()));
    zipCloseFileInZip(archive);
  }
  // Closing writes the central directory, so reading has to wait for it.
  zipClose(archive, nullptr);
  std::string bytes = support::readFile(name).value_or("");
  unlink(name);
  return bytes;
}

std::string damaged(std::string archive) {
  // The first local header is 30 bytes and the name; the data follows.
  const unsigned nameLength = static_cast<unsigned char>(archive[26]) | static_cast<unsigned char>(archive[27]) << 8;
  const unsigned extraLength = static_cast<unsigned char>(archive[28]) | static_cast<unsigned char>(archive[29]) << 8;
  // XOR with a non-zero value is sure to change the byte.
  archive[30 + nameLength + extraLength] ^= 0x55;
  return archive;
}

}  // namespace support
