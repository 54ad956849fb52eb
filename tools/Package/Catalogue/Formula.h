// The arithmetic of the sources: "w - 2 * margin" where a number is wanted, "${h / 2}" inside any text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace package {

// Gives the text of a name, or throws.
using Names = std::function<std::string(const std::string&)>;
std::string noNames(const std::string& name);

// Knows + - * /, brackets, min(a, b), max(a, b) and has(name), which is 1 when the name is neither empty nor false.
double evaluate(std::string_view formula, const Names& names);

// Replaces each ${name} by its text and each ${formula} by its value.
std::string substitute(std::string_view text, const Names& names);

}  // namespace package
