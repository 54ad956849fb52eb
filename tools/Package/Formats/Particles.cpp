// A particle emitter.
#include "Package/Formats/Formats.h"
#include "Package/Formats/Json.h"
#include "Package/Pictures/Tone.h"

namespace package {

// Writes every field whether the recipe gives it or not, so the defaults here become part of the
// package file.
std::string makeParticles(const Entry& entry, const Catalogue& catalogue) {
  struct Pair {
    const char* key;
    double first, second;
  };
  // Each key serves both to look up the recipe and to name the field in the output.
  constexpr Pair kDefaults[] = {{"life", 0.6, 1.2}, {"speed", 40, 120}, {"angle", 0, 360}, {"spread", 0, 0},
                                {"gravity", 0, 0},  {"size", 24, 8},    {"spin", 0, 0}};
  const Node& recipe = entry.recipe;
  recipe.allowOnly({"picture", "count", "duration", "life", "speed", "angle", "spread", "gravity", "size", "spin",
                    "colors", "additive"});

  Json emitter;
  emitter.text("picture", catalogue.entry(recipe.at("picture").text()).path);
  emitter.number("count", recipe.number("count", 30)).number("duration", recipe.number("duration", -1));
  for (const auto& [key, first, second] : kDefaults) {
    const Node* given = recipe.find(key);
    // The braces evaluate from left to right, so list(2) has checked the kind and the count before
    // items[1] is read.
    emitter.numbers(key, {given ? given->list(2)[0].number() : first, given ? given->items[1].number() : second});
  }
  const Node* colours = recipe.find("colors");
  const auto colour = [&](int index, const char* otherwise) {
    // Parsing and writing back as hex refuses a bad colour here and gives all of them one
    // notation.
    return Json::quoted(Colour::parse(colours ? colours->list(2)[index].text() : otherwise).hex());
  };
  // The defaults go from opaque white to fully transparent white.
  return emitter.list("colors", {colour(0, "#fff"), colour(1, "#ffffff00")})
      .flag("additive", recipe.flag("additive"))
      .str();
}

}  // namespace package
