// The log. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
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
