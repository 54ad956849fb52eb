// Enciphers the test games' scripts as the game's servers ship them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace support {

/// The key of the stand-ins' script games.
inline constexpr char TEST_SCRIPT_KEY[] = "pelmarx";

/// The sign and the cipher text of `text` under a key of seven lower-case letters.
std::string encipherScript(std::string_view text, std::string_view key);
/// The text of a script file of the stand-ins, enciphered or not; nothing for a file that does not decipher.
std::optional<std::string> plainScript(std::optional<std::string> file);

}  // namespace support
