// UTF-8 texts as characters. Each byte that is not valid UTF-8 reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
