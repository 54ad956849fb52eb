/*
 * Evaluates formulas by recursive descent and puts their values into text. Parsing and calculating
 * are one pass: sum() asks product(), which asks factor(), and each takes what it understands from
 * the front of the same remaining text. Names are looked up through a callback, and the text it
 * gives is evaluated as a formula of its own. substitute() finds the ${...} parts and hands those
 * that are more than a plain name to the evaluator.
 */
#include "Package/Catalogue/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Package/Catalogue/Node.h"

namespace package {
namespace {

// The cast is needed because std::isalpha is undefined for the negative values a char may have.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)); }
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; }

class Parser {
 public:
  Parser(std::string_view formula, const Names& names) : formula_(formula), rest_(formula), names_(names) {}

  double whole() {
    const double value = sum();
    skipBlanks();
    // Text left over is a fault, so "2 3" is refused rather than read as 2.
    if (!rest_.empty()) fail();
    return value;
  }

 private:
  // The loop works from left to right, so 10 - 4 - 3 is 3 and not 9.
  double sum() {
    for (double value = product();;) {
      if (take('+'))
        value += product();
      else if (take('-'))
        value -= product();
      else
        return value;
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*'))
        value *= factor();
      else if (take('/'))
        value /= factor();
      else
        return value;
    }
  }

  double factor() {
    if (take('-')) return -factor();
    // The argument sum() runs before the body of before(), so the closing bracket is looked for
    // after the inner formula.
    if (take('(')) return before(')', sum());
    if (rest_.empty() || !isLetter(rest_[0])) return literal();
    const std::string word = name();
    // A name's value behaves as if in brackets: with a = "1 + 2", "a * 2" is 6.
    return take('(') ? before(')', call(word)) : evaluate(names_(word), names_);
  }

  double call(const std::string& function) {
    if (function == "has") return isTrue(names_(name()));
    if (function != "min" && function != "max") fail();
    // The first argument is read in its own statement because both calls consume rest_ and must
    // run in order.
    const double first = before(',', sum());
    return function == "min" ? std::min(first, sum()) : std::max(first, sum());
  }

  // std::from_chars skips no blanks; take(), which factor() calls first, has already removed them.
  double literal() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
    if (error != std::errc()) fail();
    rest_ = {end, rest_.end()};
    return value;
  }

  std::string name() {
    std::string word(rest_.begin(), std::ranges::find_if_not(rest_, isNameCharacter));
    rest_.remove_prefix(word.size());
    return word;
  }

  double before(char closing, double value) {
    if (!take(closing)) fail();
    return value;
  }

  // Blanks are dropped even when the wanted character is not there, so the caller goes on at the
  // next visible one.
  bool take(char wanted) {
    skipBlanks();
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void skipBlanks() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  [[noreturn]] void fail() const { throw Error(fmt::format("'{}' is not a number or a formula", formula_)); }

  std::string_view formula_;
  std::string_view rest_;
  const Names& names_;
};

}  // namespace

std::string noNames(const std::string& name) { throw Error(fmt::format("unknown name '{}'", name)); }

double evaluate(std::string_view formula, const Names& names) { return Parser(formula, names).whole(); }

std::string substitute(std::string_view text, const Names& names) {
  std::string result;
  // Each round cuts off the text up to the closing brace, so what a name inserts is not searched
  // again.
  for (size_t start; (start = text.find("${")) != text.npos;) {
    const size_t end = text.find('}', start);
    if (end == text.npos) throw Error("'${' is never closed");
    const std::string inner(text.substr(start + 2, end - start - 2));
    result += text.substr(0, start);
    // For an empty ${} inner[0] is the terminating zero, so it goes to evaluate(), which throws.
    const bool isName = isLetter(inner[0]) && std::ranges::all_of(inner, isNameCharacter);
    // A plain name gives its text unchanged, a formula its value with six significant digits. With
    // w = "1 + 2", ${w} becomes "1 + 2" but ${w * 1} becomes "3".
    result += isName ? names(inner) : fmt::format("{:g}", evaluate(inner, names));
    text.remove_prefix(end + 1);
  }
  return result.append(text);
}

}  // namespace package
