/*
 * Draws a recipe as a tree of layers on a canvas. `drawLayer` places a layer, opens a group where
 * its paint must be treated as a whole, and hands the inside to `drawContent`, which goes on to a
 * style, another picture, SVG elements or inner layers, and so back to `drawLayer`. A scope goes
 * down with the context and carries the size and the values that expressions refer to. A style and
 * a nested picture get a fresh one, so they do not see the values around them.
 */
#include "Package/Pictures/Painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace package {
namespace {

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

// The keys of any layer. All others are options of its style.
constexpr std::string_view kLayerKeys[] = {"style",  "svg",  "picture", "layers", "size", "at",     "box",
                                           "rotate", "flip", "opacity", "gray",   "when", "unless", "blend"};

// `box` gives the corner and the size and wins over the other keys. Otherwise `at` is the centre:
// in a 200 x 100 parent, a size of 50 x 20 without `at` lies at x = 100 - 25 = 75, y = 50 - 10 =
// 40.
Box boxOf(const Node& layer, const Scope& outer) {
  if (const Node* box = layer.find("box")) {
    const auto& sides = box->list(4);
    return {outer.evaluate(sides[0]), outer.evaluate(sides[1]), outer.evaluate(sides[2]), outer.evaluate(sides[3])};
  }
  const auto pair = [&](const char* key, double first, double second) {
    const Node* value = layer.find(key);
    return value ? std::pair(outer.evaluate(value->list(2)[0]), outer.evaluate(value->items[1]))
                 : std::pair(first, second);
  };
  const auto [width, height] = pair("size", outer.size().width, outer.size().height);
  const auto [x, y] = pair("at", outer.size().width / 2, outer.size().height / 2);
  return {x - width / 2, y - height / 2, width, height};
}

bool isShown(const Node& layer, const Scope& outer) {
  const Node *when = layer.find("when"), *unless = layer.find("unless");
  return (!when || isTrue(outer.substitute(*when))) && !(unless && isTrue(outer.substitute(*unless)));
}

// Moves the origin to the middle of the box, so that the layer turns and flips about it, and then
// to the top left corner. The flip stands after the turn and so acts on the drawing first.
void moveInto(cairo_t* context, Box box, const Node& layer, const Scope& outer) {
  cairo_translate(context, box.x + box.width / 2, box.y + box.height / 2);
  if (const Node* degrees = layer.find("rotate"))
    cairo_rotate(context, outer.evaluate(*degrees) * std::numbers::pi / 180);
  const std::string flip = layer.text("flip", "");
  if (!flip.empty() && flip != "x" && flip != "y") throw Error(R"('flip' is "x" or "y")");
  cairo_scale(context, flip == "x" ? -1 : 1, flip == "y" ? -1 : 1);
  cairo_translate(context, -box.width / 2, -box.height / 2);
}

cairo_operator_t blendOf(const Node& layer) {
  const std::string blend = layer.text("blend", "over");
  if (blend == "over") return CAIRO_OPERATOR_OVER;
  if (blend == "inside") return CAIRO_OPERATOR_ATOP;
  if (blend == "erase") return CAIRO_OPERATOR_DEST_OUT;
  throw Error(R"('blend' is "over", "inside" or "erase")");
}

// Takes the colour out of the open group.
void turnGray(cairo_t* context) {
  // The caller's group is popped and another left open in its place, so the caller's own pop still
  // fits.
  const Pattern coloured(cairo_pop_group(context));
  cairo_push_group(context);
  cairo_set_source(context, coloured.get());
  cairo_paint(context);
  // A gray source has no saturation, so the picture loses its colour and keeps its brightness. It
  // also fills the clear parts with gray, which is why the result is masked with the alpha of the
  // original.
  cairo_set_operator(context, CAIRO_OPERATOR_HSL_SATURATION);
  cairo_set_source_rgb(context, 0.5, 0.5, 0.5);
  cairo_paint(context);
  const Pattern gray(cairo_pop_group(context));
  cairo_push_group(context);
  cairo_set_source(context, gray.get());
  cairo_mask(context, coloured.get());
}

double alignmentOf(const std::string& name) {
  if (name == "left") return 0;
  if (name == "centre") return 0.5;
  if (name == "right") return 1;
  throw Error(R"('align' is "left", "centre" or "right")");
}

Pattern smoothPattern(const Canvas& canvas) {
  Pattern pattern(cairo_pattern_create_for_surface(canvas.surface()));
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BEST);
  return pattern;
}

}  // namespace

Size Painter::sizeOf(const Node& recipe) const {
  const auto& sides = recipe.at("size").list(2);
  return {sides[0].number(), sides[1].number()};
}

Canvas Painter::paint(const Node& recipe) {
  const Size size = sizeOf(recipe);
  Canvas canvas(size);
  drawLayer(canvas.context(), recipe, Scope(catalogue_, size));
  // A Cairo context keeps its first error and ignores later drawing, so one check at the end is
  // enough.
  if (const cairo_status_t status = cairo_status(canvas.context())) throw Error(cairo_status_to_string(status));
  return canvas;
}

void Painter::drawLayer(cairo_t* context, const Node& layer, const Scope& outer) {
  if (!layer.isTable()) throw Error("a layer is a table, not " + layer.canonical());
  if (!isShown(layer, outer)) return;
  const Box box = boxOf(layer, outer);
  if (box.width <= 0 || box.height <= 0) throw Error("there is no room for the layer " + layer.canonical());
  const Node* opacity = layer.find("opacity");
  const bool gray = layer.find("gray") && isTrue(outer.substitute(layer.at("gray")));
  // Opacity and gray must act on the finished layer, not on overlapping pieces of it. A layer with
  // inner layers is grouped too, so that an inner "erase" or "inside" affects its siblings and not
  // what lies beneath.
  const bool grouped = opacity || gray || layer.find("blend") || layer.find("layers");

  cairo_save(context);
  if (grouped) cairo_push_group(context);
  cairo_save(context);
  moveInto(context, box, layer, outer);
  drawContent(context, layer, outer, {box.width, box.height});
  cairo_restore(context);
  if (gray) turnGray(context);
  if (grouped) {
    cairo_pop_group_to_source(context);
    // Set after the pop, which brings back the state from before the group.
    cairo_set_operator(context, blendOf(layer));
    cairo_paint_with_alpha(context, opacity ? outer.evaluate(*opacity) : 1);
  }
  cairo_restore(context);
}

void Painter::drawContent(cairo_t* context, const Node& layer, const Scope& outer, Size size) {
  const Scope resized = outer.resized(size);
  const Node* style = layer.find("style") ? &catalogue_.style(layer.at("style").text()) : nullptr;
  // What the style gets to see: its defaults are declared first, then the layer's other keys
  // replace them, with the outer values already put in.
  Scope options(catalogue_, size);
  if (const Node* defaults = style ? style->find("options") : nullptr) options.declare(*defaults);
  for (size_t i = 0; i < layer.keys.size(); ++i) {
    if (std::ranges::count(kLayerKeys, layer.keys[i]) == 0)
      options.set(layer.keys[i], outer.substitute(layer.items[i]));
  }

  if (style) drawStyle(context, *style, options);
  if (const Node* picture = layer.find("picture")) drawPicture(context, picture->text(), size);
  if (const Node* svg = layer.find("svg")) drawSvg(context, resized.substitute(*svg), size);
  if (const Node* layers = layer.find("layers")) {
    for (const Node& inner : layers->list()) drawLayer(context, inner, resized);
  }
}

void Painter::drawStyle(cairo_t* context, const Node& style, const Scope& scope) {
  style.allowOnly({"options", "builtin", "view", "svg", "layers"});
  const std::string builtin = style.text("builtin", "");
  if (builtin == "caption") drawCaption(context, scope);
  if (builtin == "page") drawPage(context, scope);
  if (builtin == "emoji") drawEmoji(context, scope);

  // A style with a view is drawn at that size, and scaled to fit the middle of its box.
  Size size = scope.size();
  cairo_save(context);
  if (const Node* view = style.find("view")) {
    // `box` takes the old size and `size` becomes the view. A view of 100 x 50 in a box of 300 x
    // 300 is scaled by 3 and moved down by (300 - 150) / 2 = 75.
    const Size box = std::exchange(size, {view->list(2)[0].number(), view->items[1].number()});
    const double scale = std::min(box.width / size.width, box.height / size.height);
    cairo_translate(context, (box.width - size.width * scale) / 2, (box.height - size.height * scale) / 2);
    cairo_scale(context, scale, scale);
  }
  const Scope viewed = scope.resized(size);
  if (const Node* svg = style.find("svg")) drawSvg(context, viewed.substitute(*svg), size);
  if (const Node* layers = style.find("layers")) {
    for (const Node& layer : layers->list()) drawLayer(context, layer, viewed);
  }
  cairo_restore(context);
}

void Painter::drawSvg(cairo_t* context, const std::string& elements, Size size) {
  // The elements are a fragment, so they are wrapped in a document with the shared shapes and the
  // gradients for them. Visible overflow lets them draw past the box.
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" overflow="visible"><defs>{}{}</defs>{}</svg>)",
      size.width, size.height, catalogue_.shapes(), gradientsFor(elements), elements);
  GError* failure = nullptr;
  const Owned<RsvgHandle, g_object_unref> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure));
  const RsvgRectangle viewport{0, 0, size.width, size.height};
  // The render runs if the parse succeeded, so `failure` is set at most once and holds the reason
  // when this does not return.
  if (svg && rsvg_handle_render_document(svg.get(), context, &viewport, &failure)) return;
  const Owned<GError, g_error_free> reason(failure);
  throw Error(fmt::format("bad SVG: {}", reason->message));
}

void Painter::drawPicture(cairo_t* context, const std::string& path, Size size) {
  const Entry& entry = catalogue_.entry(path);
  if (entry.format != Format::Picture) throw Error(path + " is not a drawn picture");
  const Size own = sizeOf(entry.recipe);
  cairo_save(context);
  // The sides scale apart: a picture of 100 x 50 in a box of 200 x 200 is stretched 2 times across
  // and 4 times down.
  cairo_scale(context, size.width / own.width, size.height / own.height);
  cairo_rectangle(context, 0, 0, own.width, own.height);
  // Cuts off what the edge of the picture's own canvas would cut off.
  cairo_clip(context);
  drawLayer(context, entry.recipe, Scope(catalogue_, own));
  cairo_restore(context);
}

void Painter::drawCaption(cairo_t* context, const Scope& scope) {
  const std::string face = scope.text("face"), outline = scope.text("outline");
  if (face != "sans" && face != "title") throw Error(R"('face' is "sans" or "title")");
  Caption caption{.text = scope.text("text"),
                  .titleFace = face == "title",
                  .bold = scope.flag("bold"),
                  .fontSize = scope.number("fontSize"),
                  .squeeze = scope.flag("capitals"),
                  .align = alignmentOf(scope.text("align")),
                  .fill = Tone::parse(scope.text("fill"), catalogue_),
                  .outlineWidth = scope.number("outlineWidth"),
                  .depth = scope.number("depth")};
  // Without an outline the optional stays empty, and then the lettering ignores the width and the
  // depth.
  if (!outline.empty()) caption.outline = lineColour(outline, catalogue_);
  // Changes ASCII letters only, so the bytes of other UTF-8 characters stay whole.
  if (caption.squeeze) std::ranges::transform(caption.text, caption.text.begin(), g_ascii_toupper);
  if (caption.squeeze && caption.text == "X") caption.text = "×";
  lettering_.draw(context, scope.size(), caption);
}

void Painter::drawPage(cairo_t* context, const Scope& scope) {
  lettering_.draw(context, scope.size(),
                  Page{scope.text("text"), scope.number("fontSize"), lineColour(scope.text("ink"), catalogue_),
                       lineColour(scope.text("headingInk"), catalogue_)});
}

void Painter::drawEmoji(cairo_t* context, const Scope& scope) {
  constexpr int kOutlineCopies = 16;
  if (scope.text("emoji").empty()) return;
  const Canvas glyph = lettering_.emoji(scope.text("emoji"));
  const Box ink = glyph.ink();
  if (ink.width == 0) throw Error("'" + scope.text("emoji") + "' shows nothing");
  const Size box = scope.size();
  const std::string outline = scope.text("outline");
  const double rim = outline.empty() ? 0 : scope.number("outlineWidth");
  // The rim takes room on both sides: a box 100 wide with a rim of 5 leaves 90, so ink 120 wide is
  // scaled by 0.75, or less if the height is tighter.
  const double scale = std::min((box.width - 2 * rim) / ink.width, (box.height - 2 * rim) / ink.height);

  // The glyph is scaled once, into a group, which the outline then stamps all round it.
  cairo_save(context);
  cairo_push_group(context);
  cairo_translate(context, box.width / 2, box.height / 2);
  cairo_scale(context, scale, scale);
  cairo_translate(context, -ink.x - ink.width / 2, -ink.y - ink.height / 2);
  cairo_set_source(context, smoothPattern(glyph).get());
  cairo_paint(context);
  const Pattern scaled(cairo_pop_group(context));
  for (int copy = 0; rim > 0 && copy < kOutlineCopies; ++copy) {
    // Copies lie 22.5 degrees apart; copy 4 is at 90 degrees, straight below.
    const double angle = 2 * std::numbers::pi * copy / kOutlineCopies;
    cairo_save(context);
    cairo_translate(context, rim * std::cos(angle), rim * std::sin(angle));
    setSource(context, lineColour(outline, catalogue_));
    // The group serves as a stencil: its alpha shapes the outline colour.
    cairo_mask(context, scaled.get());
    cairo_restore(context);
  }
  // Comes last, so the emoji covers the inner part of the stamps.
  cairo_set_source(context, scaled.get());
  cairo_paint(context);
  cairo_restore(context);
}

}  // namespace package
