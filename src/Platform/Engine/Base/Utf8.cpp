/*
 * Converts between UTF-8 and code points. Decoding tries a whole sequence at each position and
 * moves on by a single byte when that fails, so bad input never stops it.
 */
#include "Platform/Engine/Base/Utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// Indexed by sequence length: a smaller character was written longer than needed, as C0 80 for 0,
// and is refused.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
  if (length < 2 || length > 4 || text.size() < length) return std::nullopt;
  char32_t character = text[0] & (0x7F >> length);
  for (char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (surrogate || character < FIRST_OF_LENGTH[length] || character > 0x10FFFF) return std::nullopt;
  return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = std::countl_one(lead);
    auto character = decodeSequence(text, length);
    characters += length == 0 ? lead : character.value_or(REPLACEMENT);
    // Plain ASCII has length 0 and yields no sequence, so it also moves on by one.
    text.remove_prefix(character ? length : 1);
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // For U+20AC, trailing is 2: the marker's low byte is E0, the top bits add 2, giving E2, then
    // 82 and AC follow.
    text += static_cast<char>((trailing ? 0xFF << (7 - trailing) : 0) | character >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
  }
  return text;
}

}  // namespace engine
