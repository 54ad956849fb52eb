// UTF-8 texts split by their lead bytes, which keeps whatever bytes a text came with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CharsetUtil {

std::vector<std::string> getUTF8CharVector(std::string_view text);
/// Characters of four bytes, such as emoji, count as invalid.
bool isValidUTF8String(std::string_view text);
/// The first `limit` characters that are at most three bytes long.
std::string getBlockedUniversalUTF8Text(std::string_view text, int limit);

}  // namespace CharsetUtil

/// The display width: 1 for a character of one byte, 2 for any other.
int GetStringLength(std::string_view text);
