// The attached games' script files: plain source, or source enciphered under the installation's script key.
//
// An enciphered file is the sign followed by whole little-endian 32-bit words of XXTEA cipher text, at least two.
// Deciphered, the last word is the length of the text in bytes, which the words before it hold with at most three
// zero bytes of padding (a text under four bytes fills one word). The cipher hides the text; it proves nothing
// about where the file came from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::script {

inline constexpr std::string_view CIPHER_SIGN = "7y7qnlgm";

using CipherKey = std::array<std::uint32_t, 4>;

/// A key is seven lower-case letters, zero-padded to 16 bytes and read as four little-endian words.
std::optional<CipherKey> cipherKey(std::string_view text);

/// The text of an enciphered file, sign included; nothing for a damaged file or the wrong key.
std::optional<std::string> decipher(std::string_view file, const CipherKey& key);

struct ScriptSource {
  std::string text;
  /// Empty when `text` may be run.
  std::string error;
};

/// What a file gives to run: its plain text, or why it cannot run. Compiled chunks are refused, since nothing
/// verifies them; an enciphered file needs the key.
ScriptSource scriptSource(std::string_view file, const std::optional<CipherKey>& key);

}  // namespace engine::script
