// Reads a server's JSON without trusting it: what is absent or of another kind yields a default.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Base/Value.h"
#include "Records/WireRanges.h"

namespace engine {
struct HttpResponse;
}

/// Nothing unless the body is one JSON object or array.
std::optional<engine::Value> parseReply(std::string_view body);

/// A reply as parseReply reads it, shared: the HTTP client's thread parses it and the handler reads it.
using ParsedReply = std::shared_ptr<const std::optional<engine::Value>>;
/// The digest of the web replies, which parses each on the HTTP client's thread as it arrives: a reply of megabytes
/// takes longer than a frame to parse. Its result is a ParsedReply.
std::any parseOnArrival(std::string_view body);
/// The body of a response that succeeded, as parsed on arrival; parsed now where it was not.
ParsedReply replyOf(const engine::HttpResponse& response);

/// A view of a parsed value. Every key of something that is no object is absent. The views into one value share
/// what its texts may still take (wire::MOST_TEXT_OF_A_REPLY).
class JsonObject {
 public:
  using Key = std::string_view;

  JsonObject(const engine::Value& value)
      : value_(&value), textLeft_(std::make_shared<std::size_t>(wire::MOST_TEXT_OF_A_REPLY)) {}
  JsonObject(engine::Value&&) = delete;

  const engine::Value& value() const { return *value_; }
  JsonObject operator[](Key key) const { return {(*value_)[key], textLeft_}; }
  bool has(Key key) const { return value_->has(key); }

  /// At most wire::LONGEST_TEXT bytes, and no more than the value's texts may still take, cut at a whole character.
  std::string text(Key key) const;

  // Every number is read as what it means, within the range that fits that: past it, it reads as the nearest end,
  // so that nothing computed from it overflows and no wait outlasts what a table can use. There is no read of a bare
  // number.

  /// An id, kind, state, level, face, rank or date number: as sent, within an int.
  int code(Key key, int fallback = 0) const;
  /// A user's or a record's 64-bit id: nobody, when negative.
  std::uint64_t userId(Key key) const;
  /// A count of things, or a change of one, within ±wire::MOST_COUNT.
  int count(Key key) const;
  /// A number of things held, or given as a reward, which cannot be below nothing: from 0 to wire::MOST_COUNT.
  int quantity(Key key) const;
  /// Beans, coins, points or a price, or a change of them, within ±wire::MOST_AMOUNT.
  int amount(Key key) const;
  /// Beans or points given as a reward, which no reward takes away: from 0 to wire::MOST_AMOUNT.
  int gift(Key key) const;
  /// The beans that a room or a choice of one lets in, at least or at most (-1: no upper limit), which are only
  /// compared with a purse: as sent, within an int, as a room of the richest players may ask more than an amount.
  int beanLimit(Key key) const { return code(key); }
  /// The same in 64 bits, within ±wire::MOST_BIG_AMOUNT; `holding` when it cannot be negative.
  std::int64_t bigAmount(Key key) const;
  std::uint64_t holding(Key key) const;
  /// A time limit at a table in seconds: from 0 to wire::LONGEST_WAIT.
  int wait(Key key) const;
  /// How long something lasts or is left in seconds (or as the key says), within ±wire::LONGEST_SPAN.
  int seconds(Key key) const;
  /// The same in 64 bits, within ±wire::LATEST_MOMENT, so that it still adds to a moment.
  std::int64_t seconds64(Key key) const;
  /// A moment, in seconds or milliseconds since 1970: from 0 to wire::LATEST_MOMENT.
  std::int64_t moment(Key key) const;
  /// Any number.
  float real(Key key) const;

  // The server writes flags in three ways, and each key keeps to its own.
  bool nonZero(Key key) const { return code(key) != 0; }
  bool isOne(Key key) const { return code(key) == 1; }
  /// Absent, the fallback; present, whether it is JSON true.
  bool isTrue(Key key, bool fallback = false) const;

  // Of an array, its first wire::MOST_ENTRIES elements; empty for anything else. An element of the wrong kind reads
  // as a default. Every list and map below is read through it.
  std::vector<JsonObject> elements() const;
  /// Each as `code` reads it.
  std::vector<int> ints() const;
  /// Each as `amount` reads it.
  std::vector<int> amounts() const;
  /// Each as `text` reads it.
  std::vector<std::string> texts() const;

  template <class Read, class Record = std::invoke_result_t<Read, JsonObject>>
  std::vector<Record> list(Read read) const {
    std::vector<Record> records;
    for (const JsonObject& element : elements()) records.push_back(std::invoke(read, element));
    return records;
  }

  /// Of two records with one key, the first stays.
  template <class Record, class Id>
  std::map<Id, Record> mapBy(Id Record::*key, Record (*read)(JsonObject)) const {
    std::map<Id, Record> records;
    for (const JsonObject& element : elements()) {
      const Record record = read(element);
      records.emplace(record.*key, record);
    }
    return records;
  }

 private:
  JsonObject(const engine::Value& value, std::shared_ptr<std::size_t> textLeft)
      : value_(&value), textLeft_(std::move(textLeft)) {}

  std::string textOf(const engine::Value& member) const;

  const engine::Value* value_;
  std::shared_ptr<std::size_t> textLeft_;
};
