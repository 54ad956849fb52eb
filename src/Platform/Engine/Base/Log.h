// The log. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// What a line keeps of a longer one, such as a reply of megabytes, cut where a character begins: the log's file
/// turns over at its bound, and one such line would push out all that came before it.
inline constexpr std::size_t MOST_LOG_LINE_BYTES = 16 * 1024;

void logLine(std::string_view line);
/// A line of `size` bytes of which only `head` was written out: at least what the line keeps and one byte more, or all
/// of it.
void logLine(std::string_view head, std::size_t size);

/// Only what the line keeps is written out: a reply of megabytes took its step 15-30 ms to copy whole.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  char head[MOST_LOG_LINE_BYTES + 1];
  const auto written = fmt::format_to_n(head, sizeof head, format, std::forward<Args>(args)...);
  logLine({head, std::min(written.size, sizeof head)}, written.size);
}

/// Appends to `file` from now on. A file that passes `maxBytes` becomes "<file>.old".
bool logToFile(const std::filesystem::path& file, std::size_t maxBytes = 1 << 20);
void logToTerminal(bool enabled);
/// Writes `text` to the terminal as it is. A terminal that cannot take it any more (closed, on a full disk, a pipe
/// that its reader left) loses the text and nothing else.
void tellTerminal(std::string_view text);
/// Hands every line to `observer` as well; null ends that.
void observeLog(std::function<void(std::string_view)> observer);

}  // namespace engine
