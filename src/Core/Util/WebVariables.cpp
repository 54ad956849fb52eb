/*
 * Joins request parameters into a form string, percent-encoding the values byte by byte.
 */
#include "Core/Util/WebVariables.h"

#include <fmt/format.h>

namespace {

bool travelsAsItIs(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string WebVariables::toURLEncodedString() const {
  std::string form;
  // Only values are encoded; names go out as they stand.
  for (const auto& [name, value] : list_) form += (form.empty() ? "" : "&") + name + "=" + encode(value);
  return form;
}

WebVariables WebVariables::masked() const {
  WebVariables copy = *this;
  for (WebVariable& variable : copy.list_) variable.value = "...";
  return copy;
}

std::string WebVariables::encode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (travelsAsItIs(c)) {
      encoded += c;
    } else {
      // Without the cast a negative char would not format as two hex digits. A space becomes
      // "%20", "中" becomes "%E4%B8%AD".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}
