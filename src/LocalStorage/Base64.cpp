/*
 * Converts between bytes and Base64 text, with the last two characters and the padding set by a
 * variant. Both directions shift bits through an unsigned buffer, with pending counting those not
 * yet written; older bits may fall off the top unharmed.
 */
#include "LocalStorage/Base64.h"

#include <optional>

namespace base64 {
namespace {

constexpr std::string_view common = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

char characterOf(unsigned bits, Variant variant) {
  const unsigned value = bits & 0x3F;
  return value < common.size() ? common[value] : variant.lastTwo[value - common.size()];
}

std::optional<unsigned> valueOf(char character, Variant variant) {
  if (const auto at = common.find(character); at != common.npos) return at;
  if (const auto at = variant.lastTwo.find(character); at != common.npos) return common.size() + at;
  return std::nullopt;
}

}  // namespace

std::string encode(std::string_view bytes, Variant variant) {
  std::string text;
  unsigned bits = 0;
  int pending = 0;
  for (unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= 6; pending -= 6) text += characterOf(bits >> (pending - 6), variant);
  }
  // Leftover bits are filled with zeros on the right. "M" is 77: it gives 19, "T", then its last
  // two bits give 16, "Q".
  if (pending > 0) text += characterOf(bits << (6 - pending), variant);
  while (!variant.pad.empty() && text.size() % 4 != 0) text += variant.pad;
  return text;
}

std::string decode(std::string_view text, Variant variant) {
  std::string bytes;
  unsigned bits = 0;
  int pending = 0;
  for (char character : text) {
    const auto value = valueOf(character, variant);
    // Decoding ends at the first character outside the alphabet, padding included, and keeps the
    // bytes so far.
    if (!value) break;
    bits = bits << 6 | *value;
    pending += 6;
    if (pending < 8) continue;
    pending -= 8;
    bytes += static_cast<char>(bits >> pending);
  }
  return bytes;
}

bool inAlphabet(char character, Variant variant) { return valueOf(character, variant).has_value(); }

}  // namespace base64
