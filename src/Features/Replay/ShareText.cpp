#include "Features/Replay/ShareText.h"

#include <fmt/format.h>
#include <zlib.h>

#include "LocalStorage/Base64.h"
#include "Records/Edition.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isTokenChar(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

/// The end of the run of characters of the kind from `at`.
template <class Kind>
std::size_t runEnd(std::string_view text, std::size_t at, Kind kind) {
  while (at < text.size() && kind(text[at])) ++at;
  return at;
}

/// The first three runs of digits joined by "_". A failed try inside a run of digits fails for the rest of it too,
/// so the search goes on behind the run.
std::string_view findReplayId(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (!isDigit(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = runEnd(text, at, isDigit);
    const std::size_t runOut = end;
    bool whole = true;
    for (int part = 0; part < 2 && whole; ++part) {
      whole = end < text.size() && text[end] == '_' && end + 1 < text.size() && isDigit(text[end + 1]);
      if (whole) end = runEnd(text, end + 1, isDigit);
    }
    if (whole) return text.substr(at, end - at);
    at = runOut;
  }
  return {};
}

/// The first `opening` that is followed by token characters and "#", from the opening to that "#".
std::string_view findBracketed(std::string_view text, char opening, bool withGameId) {
  for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
    std::size_t end = at + 1;
    if (withGameId) {
      const std::size_t digits = runEnd(text, end, isDigit);
      if (digits == end || digits >= text.size() || text[digits] != '#') continue;
      end = digits + 1;
    }
    const std::size_t token = runEnd(text, end, isTokenChar);
    if (token > end && token < text.size() && text[token] == '#') return text.substr(at, token + 1 - at);
  }
  return {};
}

std::string checkOf(std::string_view replayId) {
  const uLong crc =
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(replayId.data()), static_cast<uInt>(replayId.size()));
  return fmt::format("{}", static_cast<unsigned long>(crc));
}

}  // namespace

std::string replayCode(std::string_view replayId) {
  return fmt::format("${}#{}#", ZEMLO_GAME_ID, CBase64::UrlEncode(checkOf(replayId)));
}

std::optional<std::string> copiedReplayId(std::string_view text) {
  const std::string_view id = findReplayId(text);
  const std::string_view code = findBracketed(text, '$', true);
  std::string_view token;
  if (code.empty()) {
    token = findBracketed(text, '#', false);
  } else {
    std::string_view game = code.substr(1, runEnd(code, 1, isDigit) - 1);
    while (game.size() > 1 && game.front() == '0') game.remove_prefix(1);
    if (game == fmt::format("{}", ZEMLO_GAME_ID)) token = findBracketed(text, '#', false);
  }
  if (id.empty() || token.size() < 3) return std::nullopt;
  token = token.substr(1, token.size() - 2);
  if (CBase64::UrlDecode(token) != checkOf(id)) return std::nullopt;
  return std::string(id);
}
