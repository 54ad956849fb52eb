// Reads the pairs and colours of the package's JSON files.
#pragma once

#include <charconv>

#include "Platform/Engine/Base/Geometry.h"
#include "Platform/Engine/Base/Value.h"

namespace engine {

inline Point pairOf(const Value& list) {
  const ValueList& numbers = list.asList();
  return numbers.size() == 2 ? Point(numbers[0].asFloat(), numbers[1].asFloat()) : Point();
}

/// From "#rrggbb" or "#rrggbbaa".
inline Color colorOf(const Value& value, Color otherwise = Color::White) {
  const std::string text = value.asString();
  if (text.size() != 7 && text.size() != 9) return otherwise;
  std::uint32_t bits = 0;
  std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
  return text.size() == 7 ? Color::hex(bits) : Color::hex(bits >> 8).withAlpha(bits & 255);
}

}  // namespace engine
