/*
 * Turns colour text into channels from 0 to 1 and back, and builds a tone from a palette entry or
 * from one or two written colours. A palette tone states all four colours, while a written one
 * gives only its surface, and edge and ink are derived from the bottom colour.
 */
#include "Package/Pictures/Tone.h"

#include <fmt/format.h>

#include <cmath>

#include "Package/Catalogue/Catalogue.h"

namespace package {

Colour Colour::parse(const std::string& text) {
  std::string digits = text.starts_with('#') ? text.substr(1) : "";
  // Short forms grow step by step: "#fff" becomes "ffffff", then "ffffffff" with full alpha. Text
  // without a "#" leaves no digits and is refused below.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    throw Error("'" + text + "' is neither a colour nor a tone of the palette");
  }
  const auto channel = [&](int index) { return std::stoi(digits.substr(2 * index, 2), nullptr, 16) / 255.0; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Colour::hex() const {
  const auto byte = [](double channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue), byte(alpha));
}

Tone Tone::parse(const std::string& text, const Catalogue& catalogue) {
  if (const Node* named = catalogue.findTone(text)) {
    const auto colour = [&](const char* key) { return Colour::parse(named->at(key).text()); };
    return {colour("top"), colour("bottom"), colour("edge"), colour("ink")};
  }
  // Without an arrow, substr(0, npos) takes the whole text, and the bottom repeats the top.
  const size_t arrow = text.find('>');
  const Colour top = Colour::parse(text.substr(0, arrow));
  const Colour bottom = arrow == text.npos ? top : Colour::parse(text.substr(arrow + 1));
  const Colour edge{bottom.red * 0.62, bottom.green * 0.62, bottom.blue * 0.62, bottom.alpha};
  // Pure yellow weighs 0.3 + 0.6 = 0.9 and gets dark ink; pure green weighs 0.6 and gets white.
  const bool isLight = 0.3 * bottom.red + 0.6 * bottom.green + 0.1 * bottom.blue > 0.75;
  return {top, bottom, edge, Colour::parse(isLight ? "#34404c" : "#fff")};
}

Colour lineColour(const std::string& text, const Catalogue& catalogue) {
  // A written gradient is refused here, since Colour::parse takes a single colour.
  return catalogue.findTone(text) ? Tone::parse(text, catalogue).edge : Colour::parse(text);
}

}  // namespace package
