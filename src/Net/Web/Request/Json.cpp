#include "Net/Web/Request/Json.h"

std::optional<engine::Value> parseReply(std::string_view body) {
  if (body.find('\0') != std::string_view::npos) return std::nullopt;
  auto root = engine::Value::parse(body);
  if (!root || !(root->isMap() || root->isList())) return std::nullopt;
  return root;
}

std::string JsonObject::text(Key key) const {
  const engine::Value& member = (*value_)[key];
  return member.isString() ? member.asString() : "";
}

std::int64_t JsonObject::int64(Key key, std::int64_t fallback) const {
  const engine::Value& member = (*value_)[key];
  return member.isInteger() ? member.asInt64() : fallback;
}

float JsonObject::real(Key key) const {
  const engine::Value& member = (*value_)[key];
  return member.isNumber() ? member.asFloat() : 0;
}

bool JsonObject::isTrue(Key key, bool fallback) const {
  if (!value_->has(key)) return fallback;
  const engine::Value& member = (*value_)[key];
  return member.isBool() && member.asBool();
}

std::vector<JsonObject> JsonObject::elements() const { return {value_->asList().begin(), value_->asList().end()}; }

std::vector<int> JsonObject::ints() const {
  return list([](JsonObject element) { return element.value().isInteger() ? element.value().asInt() : 0; });
}

std::vector<std::string> JsonObject::texts() const {
  return list([](JsonObject element) { return element.value().isString() ? element.value().asString() : ""; });
}
