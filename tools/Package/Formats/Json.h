// Writes the small JSON documents of the package.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace package {

// Collects finished "key":value texts in the order of the calls, and str() joins them. Repeated
// keys are not noticed.
class Json {
 public:
  Json& text(std::string_view key, std::string_view value) { return raw(key, quoted(value)); }
  // {:g} keeps six significant digits, so 1234567 is written as 1.23457e+06.
  Json& number(std::string_view key, double value) { return raw(key, fmt::format("{:g}", value)); }
  Json& flag(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }
  Json& numbers(std::string_view key, const std::vector<double>& values) {
    return raw(key, fmt::format("[{:g}]", fmt::join(values, ",")));
  }
  // Each item is JSON already.
  Json& list(std::string_view key, const std::vector<std::string>& items) {
    return raw(key, fmt::format("[{}]", fmt::join(items, ",")));
  }
  // The value is turned into text at once, so fields added to it later do not appear here.
  Json& object(std::string_view key, const Json& value) { return raw(key, value.str()); }

  std::string str() const { return fmt::format("{{{}}}", fmt::join(fields_, ",")); }

  static std::string quoted(std::string_view value) { return fmt::format("{:?}", value); }

 private:
  // The value goes in as it stands, so callers must pass valid JSON; only the key is quoted here.
  Json& raw(std::string_view key, std::string_view value) {
    fields_.push_back(fmt::format("{}:{}", quoted(key), value));
    return *this;
  }

  std::vector<std::string> fields_;
};

}  // namespace package
