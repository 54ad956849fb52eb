// A loosely typed value: nothing, a boolean, a number, a text of any bytes, a list or a map.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// How much of a document from elsewhere is read: what lies past these is left unread, as if it were not there.
struct ValueBounds {
  /// The entries of one list, or the members of one map (of two with one key, the first stays).
  std::size_t entries = SIZE_MAX;
  /// The values in all, lists and maps among them.
  std::size_t values = SIZE_MAX;
  /// Lists and maps within each other: a document nested deeper is no document. (Past 64 they read as nothing.)
  std::size_t depth = SIZE_MAX;
};

/// A map is written `Value{{"seat", 2}, {"name", name}}`.
class Value {
 public:
  Value();
  Value(bool value);
  Value(std::int64_t value);
  Value(double value);
  Value(std::string value);
  Value(std::string_view value);
  Value(const char* value);
  Value(ValueList value);
  Value(ValueMap value);
  Value(std::initializer_list<std::pair<const std::string, Value>> entries);
  template <class T>
  requires std::integral<T> || std::is_enum_v<T> Value(T value) : Value(static_cast<std::int64_t>(value)) {}
  Value(const void*) = delete;

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  /// Reads JSON; nothing when the text is not JSON.
  static std::optional<Value> parse(std::string_view json);
  /// The same within the bounds, which are counted as the text is read, so that what is left unread costs nothing
  /// but its reading.
  static std::optional<Value> parse(std::string_view json, const ValueBounds& bounds);
  std::string toJson() const;

  bool isNull() const { return data_.index() == 0; }
  bool isBool() const { return data_.index() == 1; }
  bool isInteger() const { return data_.index() == 2; }
  bool isNumber() const { return isInteger() || data_.index() == 3; }
  bool isString() const { return data_.index() == 4; }
  bool isList() const { return data_.index() == 5; }
  bool isMap() const { return data_.index() == 6; }

  // Each converts as well as it can; what makes no sense reads as false, 0 or empty.
  bool asBool() const;
  int asInt() const { return static_cast<int>(asInt64()); }
  std::int64_t asInt64() const;
  std::uint64_t asUint64() const { return static_cast<std::uint64_t>(asInt64()); }
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  std::string asString() const;
  const ValueList& asList() const;
  const ValueMap& asMap() const;

  bool has(std::string_view key) const { return asMap().contains(key); }
  /// A missing key reads as nothing.
  const Value& operator[](std::string_view key) const;
  /// Makes this a map if it is none.
  Value& set(std::string key, Value value);

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap> data_;
};

}  // namespace engine
