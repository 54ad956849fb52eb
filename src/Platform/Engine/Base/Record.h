// A plain struct that names its keys once, in `static constexpr auto keys()`, is written as a Value map and
// read back from one with checks: a missing key, a value of the wrong kind or a number out of its range
// refuses the whole map with a message that names the key.
//
//   struct TableError {
//     int code = 0;
//     std::string reason;
//     static constexpr auto keys() { return std::tuple(key("code", &TableError::code), key("reason",
//     &TableError::reason)); }
//   };
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "Platform/Engine/Base/Value.h"

namespace engine {

template <class Record, class Member>
struct RecordKey {
  const char* name;
  Member Record::*member;
  std::int64_t min = std::numeric_limits<std::int64_t>::min();
  std::int64_t max = std::numeric_limits<std::int64_t>::max();
  /// Left out, the member keeps its default.
  bool optional = false;
};

template <class Record, class Member>
constexpr RecordKey<Record, Member> key(const char* name, Member Record::*member) {
  return {name, member};
}
/// A number that must lie in [min, max].
template <class Record, class Member>
constexpr RecordKey<Record, Member> key(const char* name, Member Record::*member, std::int64_t min, std::int64_t max) {
  return {name, member, min, max};
}
template <class Record, class Member>
constexpr RecordKey<Record, Member> optionalKey(const char* name, Member Record::*member) {
  return {.name = name, .member = member, .optional = true};
}

template <class T>
concept KeyedRecord = requires {
  T::keys();
};

namespace detail {

/// Reads one member; returns what is wrong, or nothing.
template <class Member>
std::optional<std::string> readMember(const Value& value, Member& out, std::int64_t min, std::int64_t max) {
  if constexpr (std::is_same_v<Member, Value>) {
    out = value;
  } else if constexpr (std::is_same_v<Member, bool>) {
    if (!value.isBool() && !value.isInteger()) return "is no flag";
    out = value.asBool();
  } else if constexpr (std::is_integral_v<Member> || std::is_enum_v<Member>) {
    if (!value.isInteger()) return "is no whole number";
    const std::int64_t number = value.asInt64();
    if (number < min || number > max) return "is out of range";
    out = static_cast<Member>(number);
  } else if constexpr (std::is_floating_point_v<Member>) {
    if (!value.isNumber()) return "is no number";
    out = static_cast<Member>(value.asDouble());
  } else {
    static_assert(std::is_same_v<Member, std::string>, "a key holds a flag, a number, a text or a Value");
    if (!value.isString()) return "is no text";
    out = value.asString();
  }
  return std::nullopt;
}

}  // namespace detail

template <KeyedRecord T>
Value writeRecord(const T& record) {
  Value map{ValueMap{}};
  std::apply([&](const auto&... keys) { (map.set(keys.name, Value(record.*keys.member)), ...); }, T::keys());
  return map;
}

/// Nothing, and the reason in `why`, unless every key reads well.
template <KeyedRecord T>
std::optional<T> readRecord(const Value& value, std::string& why) {
  if (!value.isMap()) {
    why = "the data is no map";
    return std::nullopt;
  }
  T record{};
  const auto readKey = [&](const auto& key) {
    if (!value.has(key.name)) {
      if (!key.optional) why = fmt::format("\"{}\" is missing", key.name);
      return key.optional;
    }
    const auto wrong = detail::readMember(value[key.name], record.*key.member, key.min, key.max);
    if (wrong) why = fmt::format("\"{}\" {}", key.name, *wrong);
    return !wrong;
  };
  const bool read = std::apply([&](const auto&... keys) { return (readKey(keys) && ...); }, T::keys());
  return read ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace engine
