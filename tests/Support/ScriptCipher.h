// Enciphers the test games' scripts as the game's servers ship them.
#pragma once

#include <string>
#include <string_view>

namespace support {

/// The key of the stand-ins' script games.
inline constexpr char TEST_SCRIPT_KEY[] = "pelmarx";

/// The sign and the cipher text of `text` under a key of seven lower-case letters.
std::string encipherScript(std::string_view text, std::string_view key);

}  // namespace support
