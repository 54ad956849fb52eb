// A text style: how the game draws a label at run time.
#include <algorithm>
#include <cmath>

#include "Package/Formats/Formats.h"
#include "Package/Formats/Json.h"
#include "Package/Pictures/Tone.h"

namespace package {

// Writes the style as JSON with the defaults filled in, so the result states them outright. An
// outline and its width appear together or not at all.
std::string makeTextStyle(const Entry& entry, const Catalogue& catalogue) {
  const Node& recipe = entry.recipe;
  recipe.allowOnly({"face", "bold", "size", "fill", "outline", "outlineWidth"});
  const std::string face = recipe.text("face", "sans");
  if (face != "sans" && face != "title") throw Error(R"('face' is "sans" or "title")");
  const double size = recipe.at("size").number();
  const Tone fill = Tone::parse(recipe.text("fill", "#fff"), catalogue);

  Json style;
  style.text("face", face).flag("bold", recipe.flag("bold", true)).number("size", size).text("fill", fill.top.hex());
  // A plain fill has one colour for top and bottom, so the second is written just for a gradient.
  if (fill.bottom.hex() != fill.top.hex()) style.text("fillBottom", fill.bottom.hex());
  if (const Node* outline = recipe.find("outline")) {
    style.text("outline", lineColour(outline->text(), catalogue).hex());
    // Size 42 gives a width of 3; size 20 rounds to 1 and is raised to 2.
    style.number("outlineWidth", recipe.number("outlineWidth", std::max(2.0, std::round(size / 14))));
  }
  return style.str();
}

}  // namespace package
