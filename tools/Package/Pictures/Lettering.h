// Draws what comes from fonts: captions, pages of text and emoji. Any thread may call it.
#pragma once

#include <pango/pangocairo.h>

#include <mutex>
#include <optional>

#include "Package/Pictures/Canvas.h"

namespace package {

struct Caption {
  std::string text;
  bool titleFace = false;
  bool bold = true;
  double fontSize = 0;   // the largest: a caption shrinks until it fits its box
  bool squeeze = false;  // grow narrower, not smaller
  double align = 0.5;    // 0 left, 1 right
  Tone fill;
  std::optional<Colour> outline;
  double outlineWidth = 0;  // as a share of the font size, like the depth
  double depth = 0;         // how far the outline is drawn out downwards
};

// Wrapped paragraphs. A line that starts with "# " is a heading.
struct Page {
  std::string text;
  double fontSize = 0;
  Colour ink, headingInk;
};

class Lettering {
 public:
  void draw(cairo_t* context, Size box, const Caption& caption);
  void draw(cairo_t* context, Size box, const Page& page);
  // At the font's own resolution, about 128 pixels.
  Canvas emoji(const std::string& text);

 private:
  using Layout = Owned<PangoLayout, g_object_unref>;
  using Path = Owned<cairo_path_t, cairo_path_destroy>;

  struct Letters {
    Path path;
    Box box;  // as wide as the ink, as high as the lines
    double inkBottom = 0;
  };

  Layout layout(const char* family, bool bold, double size);
  Letters trace(const Caption& caption);

  std::mutex mutex_;
  Owned<PangoFontMap, g_object_unref> fonts_{pango_cairo_font_map_new()};
};

}  // namespace package
