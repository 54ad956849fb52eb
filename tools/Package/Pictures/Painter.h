// Paints a recipe: a layer that holds SVG, another picture or a style, and further layers on top.
#pragma once

#include "Package/Pictures/Lettering.h"
#include "Package/Pictures/Scope.h"

namespace package {

class Painter {
 public:
  explicit Painter(const Catalogue& catalogue) : catalogue_(catalogue) {}

  Size sizeOf(const Node& recipe) const;
  Canvas paint(const Node& recipe);
  Lettering& lettering() { return lettering_; }

 private:
  void drawLayer(cairo_t* context, const Node& layer, const Scope& outer);
  void drawContent(cairo_t* context, const Node& layer, const Scope& outer, Size size);
  void drawStyle(cairo_t* context, const Node& style, const Scope& scope);
  void drawSvg(cairo_t* context, const std::string& elements, Size size);
  void drawPicture(cairo_t* context, const std::string& path, Size size);
  void drawCaption(cairo_t* context, const Scope& scope);
  void drawPage(cairo_t* context, const Scope& scope);
  void drawEmoji(cairo_t* context, const Scope& scope);

  const Catalogue& catalogue_;
  Lettering lettering_;
};

}  // namespace package
