/*
 * Turns JSON text into loosely typed values and back, and converts between the kinds a value may
 * hold. Unbounded parsing builds a whole RapidJSON document first and then copies it into values;
 * bounded parsing feeds reader events to a builder that keeps a stack of open lists and maps and
 * stores only what fits. Both read a list or map below the 64th level as nothing and keep the
 * first of two equal keys. The conversions never fail: they fall back to false, 0 or an empty
 * result.
 */
#include "Platform/Engine/Base/Value.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int MAX_JSON_DEPTH = 64;

template <class Number>
Number leadingNumber(const std::string& text) {
  Number number{};
  // A text of only spaces and plus signs finds nothing; the start is then held to the end, and the
  // number stays 0.
  std::size_t start = std::min(text.find_first_not_of(" +"), text.size());
  // Reading stops at the first character that does not fit: "12abc" gives 12, and "3.9" read as an
  // integer gives 3. A number out of range leaves 0.
  std::from_chars(text.data() + start, text.data() + text.size(), number);
  return number;
}

/// An integer past what a value holds reads as the most that it holds, not as the negative number of its bits.
Value readUnsigned(std::uint64_t number) {
  constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return Value(static_cast<std::int64_t>(std::min(number, most)));
}

Value fromJson(const rapidjson::Value& json, int depth) {
  if (json.IsBool()) return json.GetBool();
  // Integers are asked for before IsNumber, which is true of them too and would turn them into
  // doubles, losing digits past 2^53.
  if (json.IsInt64()) return json.GetInt64();
  if (json.IsUint64()) return readUnsigned(json.GetUint64());
  if (json.IsNumber()) return json.GetDouble();
  if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
  // Only lists and maps get as far as the depth test, so plain values inside the 64th level are
  // still read.
  if (json.IsNull() || depth >= MAX_JSON_DEPTH) return {};
  if (json.IsArray()) {
    ValueList list;
    for (const auto& element : json.GetArray()) list.push_back(fromJson(element, depth + 1));
    return list;
  }
  ValueMap map;
  for (auto member = json.MemberBegin(); member < json.MemberEnd(); ++member)
    map.emplace(member->name.GetString(), fromJson(member->value, depth + 1));
  return map;
}

/// Builds the values as the reader meets them, and skips what lies past the bounds.
class BoundedBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, BoundedBuilder> {
 public:
  explicit BoundedBuilder(const ValueBounds& bounds) : bounds_(bounds) {}

  bool Null() { return add(Value()); }
  bool Bool(bool value) { return add(Value(value)); }
  bool Int(int value) { return add(Value(std::int64_t{value})); }
  bool Uint(unsigned value) { return add(Value(std::int64_t{value})); }
  bool Int64(std::int64_t value) { return add(Value(value)); }
  bool Uint64(std::uint64_t value) { return add(readUnsigned(value)); }
  bool Double(double value) { return add(Value(value)); }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    // Tested here as well as in add, to spare copying a text that would be thrown away.
    return skipped_ > 0 || add(Value(std::string(text, length)));
  }
  /// A key ends at a zero byte, as the unbounded reading takes it.
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    // While something is skipped, the key belongs to a map that is not being built, and the
    // innermost open one must keep its own.
    if (skipped_ == 0)
      open_.back().key.assign(text, std::string_view(text, length).find('\0') == std::string_view::npos
                                        ? length
                                        : std::string_view(text, length).find('\0'));
    return true;
  }
  bool StartObject() { return start(true); }
  bool EndObject(rapidjson::SizeType) { return end(); }
  bool StartArray() { return start(false); }
  bool EndArray(rapidjson::SizeType) { return end(); }

  Value root;

 private:
  struct Open {
    bool isMap = false;
    ValueList list;
    ValueMap map;
    std::string key;
    std::size_t entries = 0;
  };

  // The entries bound looks only at the innermost open list or map; the values bound counts across
  // the whole document.
  bool hasRoom() const { return values_ < bounds_.values && (open_.empty() || open_.back().entries < bounds_.entries); }
  void place(Value value) {
    ++values_;
    if (open_.empty()) {
      root = std::move(value);
      return;
    }
    Open& into = open_.back();
    // Counted before the emplace, so a repeated key uses up room although its value is dropped.
    ++into.entries;
    if (into.isMap) {
      into.map.emplace(into.key, std::move(value));
    } else {
      into.list.push_back(std::move(value));
    }
  }
  bool add(Value value) {
    if (skipped_ == 0 && hasRoom()) place(std::move(value));
    // Reading goes on even when the value was left out, so a syntax error further on still fails
    // the whole parse.
    return true;
  }
  bool start(bool isMap) {
    // The reader keeps a step of its own for each level, skipped or not.
    if (open_.size() + skipped_ >= bounds_.depth) return false;
    if (skipped_ > 0 || !hasRoom()) {
      // Each start within a skipped part raises this and each end lowers it, so building resumes
      // exactly when the outermost skipped list or map closes.
      ++skipped_;
    } else if (open_.size() >= MAX_JSON_DEPTH) {
      // Deeper than that, a list or map reads as nothing, as in the unbounded reading.
      place(Value());
      ++skipped_;
    } else {
      // Counted on opening so that its contents see it. With room for 2 values, [1,2] counts the
      // list, then the 1, and reads as [1].
      ++values_;
      open_.push_back({.isMap = isMap});
    }
    return true;
  }
  bool end() {
    if (skipped_ > 0) {
      --skipped_;
      return true;
    }
    // Taken off the stack first, because place puts the value into whatever is then on top, which
    // must be the parent. Room there was checked at the start, and the parent has gained nothing
    // since.
    Open done = std::move(open_.back());
    open_.pop_back();
    --values_;  // counted as it opened, and again as it is placed
    place(done.isMap ? Value(std::move(done.map)) : Value(std::move(done.list)));
    return true;
  }

  const ValueBounds& bounds_;
  std::vector<Open> open_;
  std::size_t values_ = 0;
  /// How deep the reader stands within what is skipped.
  std::size_t skipped_ = 0;
};

void write(const Value& value, rapidjson::Writer<rapidjson::StringBuffer>& out) {
  // The integer test must precede the number test, which also accepts integers. Infinities and
  // NaN, which JSON cannot express, fall through to null.
  if (value.isBool()) {
    out.Bool(value.asBool());
  } else if (value.isInteger()) {
    out.Int64(value.asInt64());
  } else if (value.isNumber() && std::isfinite(value.asDouble())) {
    out.Double(value.asDouble());
  } else if (value.isString()) {
    std::string text = value.asString();
    out.String(text.data(), text.size());
  } else if (value.isList()) {
    out.StartArray();
    for (const Value& element : value.asList()) write(element, out);
    out.EndArray();
  } else if (value.isMap()) {
    out.StartObject();
    // Members come out sorted by key, not in the order they were set or read.
    for (const auto& [key, element] : value.asMap()) {
      out.Key(key.data(), key.size());
      write(element, out);
    }
    out.EndObject();
  } else {
    out.Null();
  }
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(std::int64_t value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(std::string value) : data_(std::move(value)) {}
Value::Value(std::string_view value) : data_(std::string(value)) {}
// A null pointer becomes an empty text.
Value::Value(const char* value) : data_(std::string(value ? value : "")) {}
Value::Value(ValueList value) : data_(std::in_place_type<ValueList>, std::move(value)) {}
Value::Value(ValueMap value) : data_(std::in_place_type<ValueMap>, std::move(value)) {}
Value::Value(std::initializer_list<std::pair<const std::string, Value>> entries) : Value(ValueMap(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::optional<Value> Value::parse(std::string_view json) {
  rapidjson::Document document;
  // The copy supplies the closing zero that a string_view may lack. The iterative parser keeps its
  // levels off the call stack, where a deeply nested text would otherwise use a frame for each;
  // fromJson then recurses no further than its own limit.
  document.Parse<rapidjson::kParseIterativeFlag>(std::string(json).c_str());
  if (document.HasParseError()) return std::nullopt;
  return std::optional<Value>(std::in_place, fromJson(document, 0));
}

std::optional<Value> Value::parse(std::string_view json, const ValueBounds& bounds) {
  // Must outlive the parse, as the stream only points into it.
  const std::string text(json);
  rapidjson::StringStream stream(text.c_str());
  BoundedBuilder builder(bounds);
  rapidjson::Reader reader;
  // Nesting past the depth bound makes start return false, which ends the parse as an error: the
  // result is nothing rather than a part of the document.
  if (reader.Parse<rapidjson::kParseIterativeFlag>(stream, builder).IsError()) return std::nullopt;
  return std::move(builder.root);
}

std::string Value::toJson() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  write(*this, writer);
  return {buffer.GetString(), buffer.GetSize()};
}

bool Value::asBool() const {
  // Every other text is true, even "0.0" or "no". Lists and maps, filled or not, read as false
  // through asDouble.
  if (auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
  return asDouble() != 0;
}

std::int64_t Value::asInt64() const {
  // Returned directly, since a detour through double would round large integers.
  if (auto* integer = std::get_if<std::int64_t>(&data_)) return *integer;
  if (auto* text = std::get_if<std::string>(&data_)) return leadingNumber<std::int64_t>(*text);
  double number = asDouble();
  // Converting a double outside the integer's range is undefined, so those give 0, as does NaN,
  // which fails the comparison. Otherwise the fraction is cut off: -2.9 gives -2.
  return std::abs(number) < 9e18 ? static_cast<std::int64_t>(number) : 0;
}

double Value::asDouble() const {
  if (auto* flag = std::get_if<bool>(&data_)) return *flag;
  if (auto* integer = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*integer);
  if (auto* number = std::get_if<double>(&data_)) return *number;
  if (auto* text = std::get_if<std::string>(&data_)) return leadingNumber<double>(*text);
  return 0;
}

std::string Value::asString() const {
  if (auto* text = std::get_if<std::string>(&data_)) return *text;
  if (isBool()) return asBool() ? "true" : "false";
  if (isInteger()) return std::to_string(asInt64());
  return isNumber() ? fmt::format("{}", asDouble()) : "";
}

const ValueList& Value::asList() const {
  // A lasting empty list lets the result be a reference whatever this value holds.
  static const ValueList none;
  return isList() ? std::get<ValueList>(data_) : none;
}

const ValueMap& Value::asMap() const {
  static const ValueMap none;
  return isMap() ? std::get<ValueMap>(data_) : none;
}

const Value& Value::operator[](std::string_view key) const {
  // Shared by all misses, so lookups can be chained: value["a"]["b"] works even when "a" is
  // missing.
  static const Value nothing;
  auto found = asMap().find(key);
  return found == asMap().end() ? nothing : found->second;
}

Value& Value::set(std::string key, Value value) {
  // Whatever else this held is discarded. Unlike parsing, setting a key that exists replaces its
  // value.
  if (!isMap()) data_.emplace<ValueMap>();
  std::get<ValueMap>(data_).insert_or_assign(std::move(key), std::move(value));
  return *this;
}

// The kinds must match too: the integer 1 and the double 1.0 differ.
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace engine
