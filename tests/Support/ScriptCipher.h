// Enciphers the test games' scripts as the game's servers ship them.
#pragma once

#include <string>
#include <string_view>

namespace support {

/// The sign and the cipher text of `text` under a key of seven lower-case letters.
std::string encipherScript(std::string_view text, std::string_view key);

}  // namespace support
