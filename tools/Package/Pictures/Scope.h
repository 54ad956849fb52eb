// The names that a layer's formulas may use: its size as w and h, and the options of its style.
#pragma once

#include "Package/Catalogue/Catalogue.h"
#include "Package/Pictures/Canvas.h"

namespace package {

class Scope {
 public:
  Scope(const Catalogue& catalogue, Size size) : catalogue_(catalogue), size_(size) {}

  Size size() const { return size_; }
  Scope resized(Size size) const;
  // Declares options with their defaults, which may be formulas over one another.
  void declare(const Node& defaults) { defaults_ = &defaults; }
  void set(const std::string& option, std::string value);

  // An option, or a colour of one that holds a tone: "tone.top", ".bottom", ".edge", ".ink", or ".paint" for the
  // whole gradient as an SVG fill.
  std::string text(const std::string& name) const;
  double number(const std::string& name) const;
  bool flag(const std::string& name) const { return isTrue(text(name)); }

  std::string substitute(const Node& value) const;
  double evaluate(const Node& value) const;

 private:
  std::string partOfTone(const std::string& option, const std::string& part) const;

  const Catalogue& catalogue_;
  Size size_;
  const Node* defaults_ = nullptr;
  std::map<std::string, std::string> given_;
};

// The SVG gradients behind the ".paint" fills of a drawing.
std::string gradientsFor(const std::string& svg);

}  // namespace package
