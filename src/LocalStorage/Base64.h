// Base64 in the three forms that the game uses.
#pragma once

#include <string>
#include <string_view>

namespace base64 {

struct Variant {
  std::string_view lastTwo;  // the characters for 62 and 63
  std::string_view pad;
};
inline constexpr Variant standard{"+/", "="};
inline constexpr Variant stored{"+/", "_"};
inline constexpr Variant urlSafe{"-_", ""};

std::string encode(std::string_view bytes, Variant variant = standard);
/// Stops at the first character outside the alphabet, a pad too; what precedes it is the result.
std::string decode(std::string_view text, Variant variant = standard);
bool inAlphabet(char character, Variant variant = standard);

}  // namespace base64

/// The form of launch links and shared replays.
struct CBase64 {
  static std::string UrlEncode(std::string_view bytes) { return base64::encode(bytes, base64::urlSafe); }
  static std::string UrlDecode(std::string_view text) { return base64::decode(text, base64::urlSafe); }
};
