// A picture in memory and the Cairo context that draws on it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Package/Pictures/Tone.h"

namespace package {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

struct Size {
  double width = 0, height = 0;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

class Canvas {
 public:
  explicit Canvas(Size size);
  // From the bytes of a PNG or JPEG file.
  static Canvas decode(const std::string& file);

  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(context()); }
  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  // Premultiplied ARGB, row after row.
  std::span<const uint32_t> pixels() const;
  // The smallest box round everything drawn.
  Box ink() const;

  std::string png() const;
  std::string jpeg() const;

 private:
  Owned<cairo_t, cairo_destroy> context_;
};

void setSource(cairo_t* context, Colour colour);

}  // namespace package
