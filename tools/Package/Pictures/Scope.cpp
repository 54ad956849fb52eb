/*
 * Resolves the names in a layer's formulas to text and evaluates the formulas built from them.
 * Lookup is recursive: text() substitutes a default through substitute(), which calls text() again
 * for the names inside it. Fills made from a tone carry only a gradient's id, so gradientsFor()
 * later scans the finished SVG and writes the matching definitions.
 */
#include "Package/Pictures/Scope.h"

#include <fmt/format.h>

#include <set>

#include "Package/Catalogue/Formula.h"

namespace package {
namespace {

// A gradient's name holds its two colours: "paint-rrggbbaa-rrggbbaa".
constexpr std::string_view kPaint = "url(#paint-";
constexpr size_t kColourDigits = 8;

}  // namespace

Scope Scope::resized(Size size) const {
  // The copy has its own given options but points at the same defaults, so that node must outlive
  // both scopes.
  Scope copy = *this;
  copy.size_ = size;
  return copy;
}

void Scope::set(const std::string& option, std::string value) {
  if (!defaults_) throw Error(fmt::format("unknown key '{}' in a layer without a style", option));
  if (!defaults_->find(option)) {
    throw Error(fmt::format("unknown option '{}' (the style has: {})", option, fmt::join(defaults_->keys, ", ")));
  }
  // Stored as it stands: text() returns a given value without substitution, unlike a default.
  // Setting an option twice keeps the last value.
  given_[option] = std::move(value);
}

std::string Scope::text(const std::string& name) const {
  if (name == "w") return fmt::format("{:g}", size_.width);
  if (name == "h") return fmt::format("{:g}", size_.height);
  if (const size_t dot = name.find('.'); dot != name.npos) return partOfTone(name.substr(0, dot), name.substr(dot + 1));
  if (const auto given = given_.find(name); given != given_.end()) return given->second;
  if (const Node* fallback = defaults_ ? defaults_->find(name) : nullptr) return substitute(*fallback);
  // A palette name stands for itself, so "grass.top" works for a tone called grass even without an
  // option of that name. An option with the same name wins, as it is looked up first.
  return catalogue_.findTone(name) ? name : noNames(name);
}

std::string Scope::partOfTone(const std::string& option, const std::string& part) const {
  const Tone tone = Tone::parse(text(option), catalogue_);
  if (part == "top") return tone.top.hex();
  if (part == "bottom") return tone.bottom.hex();
  if (part == "edge") return tone.edge.hex();
  if (part == "ink") return tone.ink.hex();
  // hex() gives "#rrggbbaa" and substr(1) drops the "#". Plain white becomes
  // "url(#paint-ffffffff-ffffffff)", the exact layout that gradientsFor() cuts apart.
  if (part == "paint") return fmt::format("{}{}-{})", kPaint, tone.top.hex().substr(1), tone.bottom.hex().substr(1));
  throw Error("a tone has no '" + part + "'");
}

double Scope::number(const std::string& name) const { return evaluate(Node::ofText(name)); }

std::string Scope::substitute(const Node& value) const {
  return package::substitute(value.text(), [this](const std::string& name) { return text(name); });
}

double Scope::evaluate(const Node& value) const {
  return package::evaluate(substitute(value), [this](const std::string& name) { return text(name); });
}

std::string gradientsFor(const std::string& svg) {
  std::set<std::string> gradients;
  for (size_t at = 0; (at = svg.find(kPaint, at)) != svg.npos;) {
    at += kPaint.size();
    // The extra 1 skips the dash between the colours. The set drops repeats, so each id is defined
    // once however many shapes use it.
    gradients.insert(fmt::format(
        R"(<linearGradient id="paint-{0}-{1}" x2="0" y2="1"><stop stop-color="#{0}"/><stop offset="1" stop-color="#{1}"/></linearGradient>)",
        svg.substr(at, kColourDigits), svg.substr(at + kColourDigits + 1, kColourDigits)));
  }
  return fmt::format("{}", fmt::join(gradients, ""));
}

}  // namespace package
