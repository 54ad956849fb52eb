#include "Support/Servers/Web/Mutation.h"

#include <fmt/format.h>

#include <algorithm>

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

}  // namespace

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
