#include "Platform/Engine/Base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

/// The folder's entries on the disk, as a rename left them.
bool flushFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return flushed;
}

bool replaceFile(const fs::path& path, std::string_view content, bool durably) {
  std::string temporary = path.string() + ".XXXXXX";
  int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  bool written = writeAll(descriptor, content);
  // Flushed before it takes the old one's name: otherwise a power cut soon after may leave the name to an empty file.
  if (durably) written = written && ::fsync(descriptor) == 0;
  written = ::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) ::unlink(temporary.c_str());
  // Until the folder reaches the disk the rename may not have: the old file would come back.
  if (written && durably && !flushFolder(path.parent_path()))
    log("writeFileDurably >>> {} is written, but its folder was not flushed", path.string());
  return written;
}

}  // namespace

Files& files() { return shared<Files>(); }

void Files::addSearchPath(const fs::path& folder) {
  searchPaths_.push_back(searchPaths_.empty() ? folder : searchPaths_.front() / folder);
}

std::optional<fs::path> Files::find(std::string_view path) const {
  if (path.starts_with('/')) return isFile(path) ? std::optional<fs::path>(path) : std::nullopt;
  for (const fs::path& folder : searchPaths_)
    if (isFile(folder / path)) return folder / path;
  return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view path) {
  if (auto found = find(path)) return readFile(*found, fileBounds().packageFile);
  if (!path.starts_with('/')) reportMissing(path);
  return std::nullopt;
}

void Files::reportMissing(std::string_view name) {
  if (missing_.emplace(name).second) log("Files::reportMissing >>> {}", name);
}

FileBounds& fileBounds() { return shared<FileBounds>(); }

std::optional<std::string> readFile(const fs::path& path, std::uint64_t mostBytes, bool* tooLarge) {
  bool past = false;
  std::optional<std::string> content;
  const int descriptor = isFile(path) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
  struct stat status {};
  if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    // Its size tells first; what comes is counted too, for a file that grows as it is read.
    past = static_cast<std::uint64_t>(status.st_size) > mostBytes;
    if (!past) content.emplace().reserve(static_cast<std::size_t>(status.st_size));
    char block[64 * 1024];
    while (content) {
      const ssize_t got = ::read(descriptor, block, sizeof block);
      if (got == 0) break;
      if (got < 0 && errno == EINTR) continue;
      past = got > 0 && content->size() + static_cast<std::uint64_t>(got) > mostBytes;
      if (got < 0 || past) content.reset();
      if (content) content->append(block, static_cast<std::size_t>(got));
    }
  }
  if (descriptor >= 0) ::close(descriptor);
  if (past) log("readFile >>> {} holds more than {} bytes: it is not read", path.string(), mostBytes);
  if (tooLarge) *tooLarge = past;
  return content;
}

bool writeFile(const fs::path& path, std::string_view content) { return replaceFile(path, content, false); }

bool writeFileDurably(const fs::path& path, std::string_view content) { return replaceFile(path, content, true); }

bool makeFolder(const fs::path& folder) {
  fs::path data = files().dataFolder().lexically_normal();
  if (!data.has_filename()) data = data.parent_path();
  const fs::path normal = folder.lexically_normal();
  // The steps past the data folder's own are the game's; none are where the folder lies outside it.
  const bool within =
      !data.empty() && std::mismatch(data.begin(), data.end(), normal.begin(), normal.end()).first == data.end();
  const auto outerSteps = std::distance(data.begin(), data.end());
  fs::path made;
  std::error_code error;
  // A link that stays leads elsewhere: nothing is to be written through it.
  bool linked = false;
  for (auto step = normal.begin(); step != normal.end(); ++step) {
    if (step->empty()) continue;
    made /= *step;
    if (within && std::distance(normal.begin(), step) >= outerSteps &&
        fs::is_symlink(fs::symlink_status(made, error))) {
      linked = !fs::remove(made, error) || linked;
      log("makeFolder >>> {} was a link: {}", made.string(),
          error ? "it cannot be taken away, " + error.message() : "a folder of the game's own replaces it");
    }
    ::mkdir(made.c_str(), S_IRWXU);
  }
  return !linked && fs::is_directory(folder, error);
}

}  // namespace engine
