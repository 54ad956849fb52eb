#include "Support/Servers/Web/Mutation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace support {
using namespace engine;
namespace {

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

const std::string UNFIT[] = {
    "null",
    "true",
    R"("x")",
    "[]",
    "{}",
    R"([1,"x",null,[{}]])",
    "-1",
    "0.5",
    "-2147483649",
    "18446744073709551615",
    "-9223372036854775808",
    "99999999999999999999999",
    "1e308",
    "0.001e-2147483647",
    std::string(20'000, '[') + std::string(20'000, ']'),
    // Well-formed texts that are hard to lay out: marks stacked on one letter, lines, a line's direction turned
    R"("a)" + repeated("\\u0301", 2'000) + '"',
    '"' + repeated("\\n", 2'000) + '"',
    '"' + repeated("\\u202e长\\t", 1'000) + '"',
};

std::string unfitOrMutated(const Value& value, Random& chance) {
  return chance.between(1, 6) == 1 ? UNFIT[chance.next() % std::size(UNFIT)] : mutated(value, chance);
}

constexpr std::size_t LONG_TEXT = 4'000, HUGE_LIST = 1'000;
/// What one reply may grow by, so that the server itself stays within its memory: past it, what is left of the
/// reply keeps its size.
constexpr std::ptrdiff_t SWELLING = 16 << 20;
/// What every value made costs of it, beside its text.
constexpr std::ptrdiff_t VALUE_COST = 64;

Value swell(const Value& value, std::ptrdiff_t& budget) {
  budget -= VALUE_COST;
  if (value.isString()) {
    std::string text = value.asString().empty() ? "长" : value.asString();
    // An address grows in its query, so that it still leads where it led.
    if (text.starts_with("http://") || text.starts_with("https://")) {
      text += text.find('?') == text.npos ? "?long=" : "&long=";
      if (budget > 0) text.resize(std::max(text.size(), LONG_TEXT), 'x');
      budget -= static_cast<std::ptrdiff_t>(text.size());
      return Value(text);
    }
    while (text.size() < LONG_TEXT && budget > 0) {
      budget -= static_cast<std::ptrdiff_t>(text.size());
      text += text;
    }
    return Value(text);
  }
  if (value.isList()) {
    ValueList elements;
    const ValueList& original = value.asList();
    for (std::size_t i = 0; i < original.size() || (i < HUGE_LIST && budget > 0 && !original.empty()); ++i) {
      elements.push_back(swell(original[i % original.size()], budget));
    }
    return Value(std::move(elements));
  }
  if (value.isMap()) {
    ValueMap members;
    for (const auto& [key, member] : value.asMap()) members[key] = swell(member, budget);
    return Value(std::move(members));
  }
  return value;
}

/// More than a reply's lists are read to.
constexpr std::size_t FLOOD = 100'000;
/// What a flooded reply may take written out, below what a reply may hold once unpacked.
constexpr std::ptrdiff_t FLOODING = 15 << 20;

Value flood(const Value& value, std::ptrdiff_t& budget) {
  if (value.isMap()) {
    ValueMap members;
    for (const auto& [key, member] : value.asMap()) members[key] = flood(member, budget);
    return Value(std::move(members));
  }
  if (!value.isList()) return value;
  const ValueList& original = value.asList();
  const bool ofEntries = !original.empty() && (original[0].isMap() || original[0].isList());
  ValueList elements;
  for (const Value& element : original) elements.push_back(flood(element, budget));
  if (!ofEntries) return Value(std::move(elements));
  const auto cost = [](const ValueList& entries) {
    std::ptrdiff_t total = 0;
    for (const Value& entry : entries) total += static_cast<std::ptrdiff_t>(entry.toJson().size()) + 1;
    return total;
  };
  const std::ptrdiff_t each = std::max<std::ptrdiff_t>(cost(elements) / std::ssize(elements), 1);
  const std::size_t copies = std::min<std::size_t>(FLOOD, std::max<std::ptrdiff_t>(budget / each, 0));
  elements.reserve(std::max(copies, elements.size()));
  for (std::size_t at = elements.size(); at < copies; ++at) elements.push_back(elements[at % original.size()]);
  budget -= each * static_cast<std::ptrdiff_t>(elements.size());
  return Value(std::move(elements));
}

const std::int64_t EXTREME_NUMBERS[] = {0,
                                        -1,
                                        std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::min(),
                                        std::int64_t{1} << 53,
                                        std::numeric_limits<std::int64_t>::max(),
                                        std::numeric_limits<std::int64_t>::min()};
const char* const EXTREME_DATES[] = {"9999-12-31 23:59:59", "10000-01-01 00:00:00", "292277026596-12-04 15:30:07",
                                     "1970-01-01 00:00:00", "1969-12-31 23:59:59",  "0000-00-00 00:00:00",
                                     "-0001-13-32 25:61:61"};
const char* const EXTREME_COUNTS[] = {
    "0", "-1", "2147483647", "-2147483648", "9007199254740993", "9223372036854775807", "99999999999999999999"};

bool looksLikeADate(const std::string& text) {
  return text.size() >= 8 && std::isdigit(static_cast<unsigned char>(text[0])) && text.find('-') == 4;
}

bool looksLikeACount(const std::string& text) {
  return !text.empty() && text.size() < 20 &&
         std::ranges::all_of(text, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
}

std::string extremeAddress(const std::string& address, Random& chance) {
  switch (chance.between(1, 6)) {
    case 1:
      return address + (address.find('?') == address.npos ? "?" : "&") + "long=" + std::string(100'000, 'x');
    case 2:
      return "file:///etc/passwd";
    case 3:
      return "http://127.0.0.1:1/picture.png";
    case 4:
      return "javascript:alert(1)";
    case 5:
      return "ftp://" + address.substr(address.find("//") + 2);
    default:
      return "http://";
  }
}

}  // namespace

Value extreme(const Value& reply, Random& chance) {
  if (reply.isList()) {
    ValueList elements;
    for (const Value& element : reply.asList()) elements.push_back(extreme(element, chance));
    return Value(std::move(elements));
  }
  if (reply.isMap()) {
    ValueMap members;
    // The code says whether the reply holds anything at all: it stays, so that what follows it is read.
    for (const auto& [key, member] : reply.asMap()) members[key] = key == "code" ? member : extreme(member, chance);
    return Value(std::move(members));
  }
  if (chance.between(1, 3) != 1) return reply;
  if (reply.isNumber()) return Value(EXTREME_NUMBERS[chance.next() % std::size(EXTREME_NUMBERS)]);
  if (!reply.isString()) return reply;
  const std::string& text = reply.asString();
  if (text.starts_with("http://") || text.starts_with("https://")) return Value(extremeAddress(text, chance));
  if (looksLikeADate(text)) return Value(EXTREME_DATES[chance.next() % std::size(EXTREME_DATES)]);
  if (looksLikeACount(text)) return Value(EXTREME_COUNTS[chance.next() % std::size(EXTREME_COUNTS)]);
  return reply;
}

std::string flooded(const Value& reply) {
  std::ptrdiff_t budget = FLOODING;
  return flood(reply, budget).toJson();
}

std::string swollen(const Value& reply) {
  std::ptrdiff_t budget = SWELLING;
  return swell(reply, budget).toJson();
}

std::string mutated(const Value& reply, Random& chance) {
  std::vector<std::string> members;
  for (const Value& element : reply.asList()) members.push_back(unfitOrMutated(element, chance));
  for (const auto& [key, member] : reply.asMap())
    members.push_back(fmt::format(R"("{}":{})", key, unfitOrMutated(member, chance)));
  if (reply.isList()) return fmt::format("[{}]", fmt::join(members, ","));
  return reply.isMap() ? fmt::format("{{{}}}", fmt::join(members, ",")) : reply.toJson();
}

}  // namespace support
