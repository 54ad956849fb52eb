#include "Core/Util/CharsetUtil.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t LONGEST_ALLOWED = 3;

std::size_t announcedLength(char lead) { return std::clamp(std::countl_one(static_cast<unsigned char>(lead)), 1, 6); }

}  // namespace

namespace CharsetUtil {

std::vector<std::string> getUTF8CharVector(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    characters.emplace_back(text.substr(0, announcedLength(text.front())));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

bool isValidUTF8String(std::string_view text) {
  return std::ranges::all_of(getUTF8CharVector(text), [](const std::string& character) {
    return character.size() == announcedLength(character.front()) && character.size() <= LONGEST_ALLOWED &&
           std::all_of(character.begin() + 1, character.end(), [](char byte) { return (byte & 0x80) != 0; });
  });
}

std::string getBlockedUniversalUTF8Text(std::string_view text, int limit) {
  std::string kept;
  for (const std::string& character : getUTF8CharVector(text)) {
    if (character.size() <= LONGEST_ALLOWED && limit-- > 0) kept += character;
  }
  return kept;
}

}  // namespace CharsetUtil

int GetStringLength(std::string_view text) {
  int width = 0;
  for (const std::string& character : CharsetUtil::getUTF8CharVector(text)) width += character.size() == 1 ? 1 : 2;
  return width;
}
