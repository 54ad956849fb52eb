// The parameters of a request, in the order in which they travel.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct WebVariable {
  WebVariable(std::string_view name, std::string_view value) : name(name), value(value) {}
  /// Numbers travel in decimal, booleans as 1 and 0.
  template <std::integral Number>
  WebVariable(std::string_view name, Number value) : name(name), value(std::to_string(value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> WebVariable(std::string_view name, Enum value)
      : WebVariable(name, static_cast<std::int64_t>(value)) {}

  std::string name;
  std::string value;
};

/// Written `WebVariables{{"nick", nick}, {"gender", 1}}`. A name may occur several times.
class WebVariables {
 public:
  WebVariables() = default;
  WebVariables(std::initializer_list<WebVariable> list) : list_(list) {}

  /// The same name once for each of the values.
  template <class T>
  static WebVariables repeated(std::string_view name, const std::vector<T>& values) {
    WebVariables variables;
    for (const T& value : values) variables.input(name, value);
    return variables;
  }

  template <class T>
  void input(std::string_view name, const T& value) {
    list_.emplace_back(name, value);
  }

  std::string toURLEncodedString() const;
  /// The same names with every value hidden, for the log.
  WebVariables masked() const;
  /// Percent-encodes every byte but letters, digits and "-._~".
  static std::string encode(std::string_view text);

 private:
  std::vector<WebVariable> list_;
};
