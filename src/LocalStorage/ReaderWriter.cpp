/*
 * Turns every value into text, then puts key and text through Base64 before the engine's key-value
 * file sees them. The integer, boolean and float calls all funnel into the string ones, and a load
 * runs the same path backwards, so even a default is encoded and decoded on its way out. One
 * shared count of open groups decides whether a save flushes at once or leaves that to the end of
 * the outermost group.
 */
#include "LocalStorage/ReaderWriter.h"

#include <fmt/format.h>

#include <charconv>

#include "LocalStorage/Base64.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Storage/KeyValueFile.h"

namespace util {
namespace {

std::string oneDecimal(float value) { return fmt::format("{:.1f}", value); }

/// How many groups of saves are open; their saves wait for the outermost to end.
struct OpenGroups {
  int count = 0;
};

// All saves and groups go through this one count, so a save deep in a call still sees a group that
// its caller opened.
int& openGroups() { return engine::shared<OpenGroups>().count; }

template <class Number>
Number leadingNumber(std::string_view text) {
  // Has to start at 0, because from_chars leaves it untouched on failure. "12px" gives 12; a
  // leading space or a number out of range gives 0.
  Number number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

ReaderWriter::Together::Together() { ++openGroups(); }

ReaderWriter::Together::~Together() {
  // The count drops before the test: of two nested groups the inner one leaves 1 and writes
  // nothing, the outer one leaves 0 and flushes.
  if (--openGroups() == 0) Flush();
}

void ReaderWriter::SaveStringToXML(std::string_view key, std::string_view value) {
  SaveStringForKey(Encode(key), Encode(value));
}

void ReaderWriter::SaveIntegerToXML(std::string_view key, int value) { SaveStringToXML(key, std::to_string(value)); }

void ReaderWriter::SaveBooleanToXML(std::string_view key, bool value) { SaveIntegerToXML(key, value); }

void ReaderWriter::SaveFloatFromXML(std::string_view key, float value) { SaveStringToXML(key, oneDecimal(value)); }

std::string ReaderWriter::LoadStringFromXML(std::string_view key, std::string_view fallback) {
  return Decode(GetStringForKey(Encode(key), Encode(fallback)));
}

int ReaderWriter::LoadIntegerFromXML(std::string_view key, int fallback) {
  return leadingNumber<int>(LoadStringFromXML(key, std::to_string(fallback)));
}

bool ReaderWriter::LoadBooleanFromXML(std::string_view key, bool fallback) {
  // The default travels as the text 1 or 0, so it passes the same comparison as a stored value.
  return LoadIntegerFromXML(key, fallback) == 1;
}

float ReaderWriter::LoadFloatFromXML(std::string_view key, float fallback) {
  // The default is rounded like a saved value: 1.26 comes back as 1.3.
  return leadingNumber<float>(LoadStringFromXML(key, oneDecimal(fallback)));
}

void ReaderWriter::Flush() { engine::keyValueFile().flush(); }

std::string ReaderWriter::Encode(std::string_view bytes) { return base64::encode(bytes, base64::stored); }

std::string ReaderWriter::Decode(std::string_view text) { return base64::decode(text, base64::stored); }

bool ReaderWriter::IsBase64Char(char character) { return base64::inAlphabet(character, base64::stored); }

void ReaderWriter::SaveStringForKey(std::string encodedKey, std::string encodedValue) {
  // The value is set before the group is looked at, so a load inside the group already finds it.
  engine::keyValueFile().set(std::move(encodedKey), std::move(encodedValue));
  if (openGroups() == 0) Flush();
}

std::string ReaderWriter::GetStringForKey(std::string_view encodedKey, std::string encodedFallback) {
  return engine::keyValueFile().get(encodedKey).value_or(std::move(encodedFallback));
}

}  // namespace util
