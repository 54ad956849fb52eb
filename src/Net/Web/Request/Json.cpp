/*
 * Turns a reply's body into a shared parsed value and reads its members through typed getters. A
 * getter looks up the member, checks its kind and, for integers, clamps to the range that fits
 * their meaning, so handlers need no checks of their own. Lists are read as views of their
 * elements. All views derived from one another draw their texts from one shared allowance, so the
 * order of reading decides which text is cut once it runs short.
 */
#include "Net/Web/Request/Json.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/Http/HttpClient.h"

std::optional<engine::Value> parseReply(std::string_view body) {
  if (body.find('\0') != std::string_view::npos) return std::nullopt;
  auto root = engine::Value::parse(
      body, {.entries = wire::MOST_ENTRIES, .values = wire::MOST_VALUES_OF_A_REPLY, .depth = wire::DEEPEST_REPLY});
  if (!root || !(root->isMap() || root->isList())) return std::nullopt;
  return root;
}

std::any parseOnArrival(std::string_view body) {
  // The any must hold exactly a ParsedReply, since replyOf casts to that type and would otherwise
  // parse the body again.
  return ParsedReply(std::make_shared<const std::optional<engine::Value>>(parseReply(body)));
}

ParsedReply replyOf(const engine::HttpResponse& response) {
  // The pointer form of any_cast yields null for another type instead of throwing. A digest
  // holding an empty optional still counts as parsed, so a malformed body is not parsed twice. The
  // pointer returned is not null on either path.
  if (const auto* parsed = std::any_cast<ParsedReply>(&response.digested); parsed && *parsed) return *parsed;
  return std::make_shared<const std::optional<engine::Value>>(parseReply(response.body));
}

namespace {

std::optional<std::int64_t> integerOf(const engine::Value& member) {
  if (!member.isInteger()) return std::nullopt;
  return member.asInt64();
}

// The clamp runs in 64 bits, before a getter narrows the result: 5000000000 read by code becomes
// 2147483647 instead of wrapping. The fallback is for a missing number only, not for one out of
// range.
std::int64_t within(std::optional<std::int64_t> number, std::int64_t least, std::int64_t most, std::int64_t fallback) {
  return number ? std::clamp(*number, least, most) : fallback;
}

constexpr std::int64_t INT_LEAST = std::numeric_limits<int>::min(), INT_MOST = std::numeric_limits<int>::max();

}  // namespace

std::string JsonObject::textOf(const engine::Value& member) const {
  if (!member.isString()) return "";
  const std::string& text = member.asString();
  // The cut falls on a UTF-8 boundary. With two three-byte characters and 4 bytes left, end starts
  // at 4, inside the second character, and steps back to 3; one character is returned and 1 byte
  // stays in the allowance.
  std::size_t end = std::min({text.size(), wire::LONGEST_TEXT, *textLeft_});
  if (end < text.size())
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  *textLeft_ -= end;
  return text.substr(0, end);
}

std::string JsonObject::text(Key key) const { return textOf((*value_)[key]); }

int JsonObject::code(Key key, int fallback) const {
  return static_cast<int>(within(integerOf((*value_)[key]), INT_LEAST, INT_MOST, fallback));
}

std::uint64_t JsonObject::userId(Key key) const {
  // Clamping to 0 comes before the cast, which would turn -1 into the largest unsigned id.
  return static_cast<std::uint64_t>(within(integerOf((*value_)[key]), 0, std::numeric_limits<std::int64_t>::max(), 0));
}

int JsonObject::count(Key key) const {
  return static_cast<int>(within(integerOf((*value_)[key]), -wire::MOST_COUNT, wire::MOST_COUNT, 0));
}

int JsonObject::quantity(Key key) const {
  return static_cast<int>(within(integerOf((*value_)[key]), 0, wire::MOST_COUNT, 0));
}

int JsonObject::amount(Key key) const {
  return static_cast<int>(within(integerOf((*value_)[key]), -wire::MOST_AMOUNT, wire::MOST_AMOUNT, 0));
}

int JsonObject::gift(Key key) const {
  return static_cast<int>(within(integerOf((*value_)[key]), 0, wire::MOST_AMOUNT, 0));
}

std::int64_t JsonObject::bigAmount(Key key) const {
  return within(integerOf((*value_)[key]), -wire::MOST_BIG_AMOUNT, wire::MOST_BIG_AMOUNT, 0);
}

std::uint64_t JsonObject::holding(Key key) const {
  return static_cast<std::uint64_t>(within(integerOf((*value_)[key]), 0, wire::MOST_BIG_AMOUNT, 0));
}

int JsonObject::wait(Key key) const {
  return static_cast<int>(within(integerOf((*value_)[key]), 0, wire::LONGEST_WAIT, 0));
}

int JsonObject::seconds(Key key) const {
  return static_cast<int>(within(integerOf((*value_)[key]), -wire::LONGEST_SPAN, wire::LONGEST_SPAN, 0));
}

std::int64_t JsonObject::seconds64(Key key) const {
  return within(integerOf((*value_)[key]), -wire::LATEST_MOMENT, wire::LATEST_MOMENT, 0);
}

std::int64_t JsonObject::moment(Key key) const { return within(integerOf((*value_)[key]), 0, wire::LATEST_MOMENT, 0); }

float JsonObject::real(Key key) const {
  const engine::Value& member = (*value_)[key];
  return member.isNumber() ? member.asFloat() : 0;
}

bool JsonObject::isTrue(Key key, bool fallback) const {
  // The fallback covers absence only: a member present as 1 or "true" reads as false even when the
  // fallback is true.
  if (!value_->has(key)) return fallback;
  const engine::Value& member = (*value_)[key];
  return member.isBool() && member.asBool();
}

std::vector<JsonObject> JsonObject::elements() const {
  const engine::ValueList& all = value_->asList();
  const std::size_t count = std::min(all.size(), wire::MOST_ENTRIES);
  std::vector<JsonObject> elements;
  elements.reserve(count);
  // Passing textLeft_ on keeps the elements on the same allowance; the public constructor would
  // start a fresh one for each. The views point into the list, so they must not outlive the parsed
  // value.
  for (std::size_t i = 0; i < count; ++i) elements.push_back({all[i], textLeft_});
  return elements;
}

std::vector<int> JsonObject::ints() const {
  // An element of the wrong kind keeps its place as 0, so [1, "x", 3] gives 1, 0, 3 and indexes
  // still match the server's.
  return list(
      [](JsonObject element) { return static_cast<int>(within(integerOf(element.value()), INT_LEAST, INT_MOST, 0)); });
}

std::vector<int> JsonObject::amounts() const {
  return list([](JsonObject element) {
    return static_cast<int>(within(integerOf(element.value()), -wire::MOST_AMOUNT, wire::MOST_AMOUNT, 0));
  });
}

std::vector<std::string> JsonObject::texts() const {
  return list([](JsonObject element) { return element.textOf(element.value()); });
}
