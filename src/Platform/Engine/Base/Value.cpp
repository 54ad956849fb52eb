#include "Platform/Engine/Base/Value.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int MAX_JSON_DEPTH = 64;

template <class Number>
Number leadingNumber(const std::string& text) {
  Number number{};
  std::size_t start = std::min(text.find_first_not_of(" +"), text.size());
  std::from_chars(text.data() + start, text.data() + text.size(), number);
  return number;
}

Value fromJson(const rapidjson::Value& json, int depth) {
  if (json.IsBool()) return json.GetBool();
  if (json.IsInt64()) return json.GetInt64();
  if (json.IsUint64()) return json.GetUint64();
  if (json.IsNumber()) return json.GetDouble();
  if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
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

void write(const Value& value, rapidjson::Writer<rapidjson::StringBuffer>& out) {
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
  document.Parse<rapidjson::kParseIterativeFlag>(std::string(json).c_str());
  if (document.HasParseError()) return std::nullopt;
  return std::optional<Value>(std::in_place, fromJson(document, 0));
}

std::string Value::toJson() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  write(*this, writer);
  return {buffer.GetString(), buffer.GetSize()};
}

bool Value::asBool() const {
  if (auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
  return asDouble() != 0;
}

std::int64_t Value::asInt64() const {
  if (auto* integer = std::get_if<std::int64_t>(&data_)) return *integer;
  if (auto* text = std::get_if<std::string>(&data_)) return leadingNumber<std::int64_t>(*text);
  double number = asDouble();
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
  static const ValueList none;
  return isList() ? std::get<ValueList>(data_) : none;
}

const ValueMap& Value::asMap() const {
  static const ValueMap none;
  return isMap() ? std::get<ValueMap>(data_) : none;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value nothing;
  auto found = asMap().find(key);
  return found == asMap().end() ? nothing : found->second;
}

Value& Value::set(std::string key, Value value) {
  if (!isMap()) data_.emplace<ValueMap>();
  std::get<ValueMap>(data_).insert_or_assign(std::move(key), std::move(value));
  return *this;
}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace engine
