// Colours, and tones: the few colours that belong together on one surface.
#pragma once

#include <string>

namespace package {

class Catalogue;

struct Colour {
  double red = 0, green = 0, blue = 0, alpha = 1;

  // From "#rgb", "#rrggbb" or "#rrggbbaa".
  static Colour parse(const std::string& text);
  std::string hex() const;
};

struct Tone {
  Colour top, bottom;  // the surface's gradient
  Colour edge;         // its rim, and the outline of white letters on it
  Colour ink;          // plain letters on it

  // From a name of the palette, one colour, or a gradient written "#top>#bottom".
  static Tone parse(const std::string& text, const Catalogue& catalogue);
};

// A colour as written, or the edge of a named tone.
Colour lineColour(const std::string& text, const Catalogue& catalogue);

}  // namespace package
