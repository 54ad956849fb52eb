/*
 * Hands each line to whichever of three targets are set: a file, the terminal and an observer.
 * Both forms of the call meet in the one that takes a size, which cuts an overlong line before it
 * takes the lock. The setup calls take the same lock, so a target may change while other threads
 * write.
 */
#include "Platform/Engine/Base/Log.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct LogTargets {
  std::mutex lock;
  std::filesystem::path path;
  std::ofstream file;
  std::size_t maxBytes = 0;
  bool terminal = false;
  std::function<void(std::string_view)> observer;

  void open() {
    file = std::ofstream(path, std::ios::app | std::ios::ate);
    std::error_code ignored;
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write, ignored);
  }

  void append(std::string_view line) {
    file << fmt::format("{:%F %T} {}\n", fmt::localtime(std::time(nullptr)), line) << std::flush;
    if (static_cast<std::size_t>(file.tellp()) < maxBytes) return;
    std::error_code ignored;
    // An earlier ".old" is replaced. If the rename fails, `open` appends to the same file again,
    // which then grows past its bound.
    std::filesystem::rename(path, path.string() + ".old", ignored);
    open();
  }
};

/// Never destroyed: a thread may still write while the process exits.
LogTargets& targets() {
  static auto* targets = new LogTargets;
  return *targets;
}

/// Cut where a character begins, and told.
std::string shortened(std::string_view head, std::size_t size) {
  // `head[kept]` is read, so `head` must hold at least one byte more than is kept. A line of 20000
  // bytes keeps 16384 and tells of 3616 more, or a few more if a character straddles the cut.
  std::size_t kept = MOST_LOG_LINE_BYTES;
  while (kept > 0 && (static_cast<unsigned char>(head[kept]) & 0xC0) == 0x80) --kept;
  return fmt::format("{} ... ({} bytes more)", head.substr(0, kept), size - kept);
}

}  // namespace

void logLine(std::string_view whole) { logLine(whole, whole.size()); }

void logLine(std::string_view head, std::size_t size) {
  const std::string cut = size > MOST_LOG_LINE_BYTES ? shortened(head, size) : std::string();
  const std::string_view line = cut.empty() ? head : cut;
  LogTargets& to = targets();
  // Held while the observer runs, so an observer must not log itself.
  std::lock_guard guard(to.lock);
  if (to.file.is_open()) to.append(line);
  if (to.terminal) tellTerminal(std::string(line) + '\n');
  if (to.observer) to.observer(line);
}

bool logToFile(const std::filesystem::path& file, std::size_t maxBytes) {
  std::lock_guard guard(targets().lock);
  targets().path = file;
  targets().maxBytes = maxBytes;
  targets().open();
  return targets().file.is_open();
}

void logToTerminal(bool enabled) {
  std::lock_guard guard(targets().lock);
  targets().terminal = enabled;
}

void tellTerminal(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void observeLog(std::function<void(std::string_view)> observer) {
  std::lock_guard guard(targets().lock);
  targets().observer = std::move(observer);
}

}  // namespace engine
