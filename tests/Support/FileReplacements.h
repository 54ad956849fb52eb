// Counts how often a file is replaced whole, as every save of the settings store replaces it.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

namespace support {

/// Watches from its birth on the names that its folder's renames give, without touching the writer. The new files are
/// watched too, though not counted: the kernel folds an event into the one before it when the two are alike, and the
/// temporary file that each replacement writes first keeps them apart.
class FileReplacements {
 public:
  explicit FileReplacements(const std::filesystem::path& file)
      : name_(file.filename()), watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(watch_, file.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~FileReplacements() { ::close(watch_); }
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;

  /// The replacements since the last call.
  int take() {
    int count = 0;
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (ssize_t length; (length = ::read(watch_, buffer.data(), buffer.size())) > 0;)
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name) ++count;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    return count;
  }

 private:
  std::string name_;
  int watch_;
};

}  // namespace support
