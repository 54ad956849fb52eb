// Reads a server's JSON without trusting it: what is absent or of another kind yields a default.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Base/Value.h"

/// Nothing unless the body is one JSON object or array.
std::optional<engine::Value> parseReply(std::string_view body);

/// A view of a parsed value. Every key of something that is no object is absent.
class JsonObject {
 public:
  using Key = std::string_view;

  JsonObject(const engine::Value& value) : value_(&value) {}
  JsonObject(engine::Value&&) = delete;

  const engine::Value& value() const { return *value_; }
  JsonObject operator[](Key key) const { return (*value_)[key]; }
  bool has(Key key) const { return value_->has(key); }

  std::string text(Key key) const;
  std::int64_t int64(Key key, std::int64_t fallback = 0) const;
  std::uint64_t uint64(Key key) const { return static_cast<std::uint64_t>(int64(key)); }
  /// A larger integer keeps its low 32 bits.
  int int32(Key key, int fallback = 0) const { return static_cast<int>(int64(key, fallback)); }
  /// Any number.
  float real(Key key) const;

  // The server writes flags in three ways, and each key keeps to its own.
  bool nonZero(Key key) const { return int32(key) != 0; }
  bool isOne(Key key) const { return int32(key) == 1; }
  /// Absent, the fallback; present, whether it is JSON true.
  bool isTrue(Key key, bool fallback = false) const;

  // Of an array; empty for anything else. An element of the wrong kind reads as a default.
  std::vector<JsonObject> elements() const;
  std::vector<int> ints() const;
  std::vector<std::string> texts() const;

  template <class Read, class Record = std::invoke_result_t<Read, JsonObject>>
  std::vector<Record> list(Read read) const {
    std::vector<Record> records;
    for (const JsonObject element : elements()) records.push_back(std::invoke(read, element));
    return records;
  }

  /// Of two records with one key, the first stays.
  template <class Record, class Id>
  std::map<Id, Record> mapBy(Id Record::*key, Record (*read)(JsonObject)) const {
    std::map<Id, Record> records;
    for (const JsonObject element : elements()) {
      const Record record = read(element);
      records.emplace(record.*key, record);
    }
    return records;
  }

 private:
  const engine::Value* value_;
};
