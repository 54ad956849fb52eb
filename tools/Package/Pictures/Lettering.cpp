/*
 * Sets text with Pango and paints it through Cairo. A caption is traced as a path at a fixed size,
 * measured, scaled to its box and then stroked and filled, while pages and emoji are laid out at
 * their final size and shown directly. The font map is shared under the mutex: `layout` does not
 * lock and counts on its callers, and `trace` locks for itself, so code that calls it must not
 * hold the mutex.
 */
#include "Package/Pictures/Lettering.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "Package/Catalogue/Node.h"

namespace package {
namespace {

constexpr const char* kSans = "Noto Sans CJK SC";
constexpr const char* kTitle = "Smiley Sans,Noto Sans CJK SC";

// Captions are traced at one size and then scaled. The measures below are in those units.
constexpr double kEm = 100;
constexpr double kAscent = 88;
constexpr double kLinePitch = 116;
// The title face has one weight; a thin stroke makes it bold.
constexpr double kTitleStroke = 2.2;

void requireGlyphs(PangoLayout* layout) {
  if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
    throw Error(fmt::format("no font has all the characters of '{}'", pango_layout_get_text(layout)));
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string markupOf(const Page& page) {
  std::vector<std::string> lines;
  for (const std::string& line : linesOf(page.text)) {
    const bool isHeading = line.starts_with("# ");
    // Escaping keeps characters such as & and < from being read as markup; the 2 skips the "# ".
    const Owned<char, g_free> escaped(g_markup_escape_text(line.c_str() + (isHeading ? 2 : 0), -1));
    lines.push_back(isHeading ? fmt::format("<span weight='bold' size='115%' color='{}'>{}</span>",
                                            page.headingInk.hex(), escaped.get())
                              : escaped.get());
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

void strokeOutline(cairo_t* context, const cairo_path_t* path, const Caption& caption) {
  constexpr int kDepthSteps = 4;
  // The copies overlap, so they go into a group without the outline's alpha, which is applied once
  // at the end. Popping the group also undoes the translations of the loop.
  cairo_push_group(context);
  setSource(context, {caption.outline->red, caption.outline->green, caption.outline->blue});
  // A stroke is centred on the path, so half of it falls inside: a width of 0.08 gives 16 units,
  // of which 8 lie outside the letter.
  cairo_set_line_width(context, 2 * caption.outlineWidth * kEm);
  // A depth of 0.2 is 20 units, drawn as five copies at 0, 5, 10, 15 and 20. Without depth one
  // copy is enough.
  for (int step = caption.depth > 0 ? kDepthSteps : 0; step >= 0; --step) {
    cairo_append_path(context, path);
    cairo_stroke_preserve(context);
    cairo_fill(context);
    cairo_translate(context, 0, caption.depth * kEm / kDepthSteps);
  }
  cairo_pop_group_to_source(context);
  cairo_paint_with_alpha(context, caption.outline->alpha);
}

void fillLetters(cairo_t* context, const cairo_path_t* path, double height, const Caption& caption) {
  const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(cairo_pattern_create_linear(0, 0, 0, height));
  for (const auto& [offset, colour] : {std::pair(0.2, caption.fill.top), std::pair(0.9, caption.fill.bottom)}) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), offset, colour.red, colour.green, colour.blue, colour.alpha);
  }
  cairo_set_source(context, gradient.get());
  cairo_append_path(context, path);
  if (caption.titleFace && caption.bold) {
    cairo_set_line_width(context, kTitleStroke);
    cairo_stroke_preserve(context);
  }
  cairo_fill(context);
}

}  // namespace

Lettering::Layout Lettering::layout(const char* family, bool bold, double size) {
  const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts_.get()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  // Hinting would fit the shapes to the pixels of the traced size, which is wrong once they are
  // scaled.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options.get());
  // Chinese and Japanese draw some shared characters differently; the language picks the Chinese
  // forms.
  pango_context_set_language(context.get(), pango_language_from_string("zh-cn"));

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), family);
  pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  Layout result(pango_layout_new(context.get()));
  pango_layout_set_font_description(result.get(), font.get());
  return result;
}

Lettering::Letters Lettering::trace(const Caption& caption) {
  const std::lock_guard lock(mutex_);
  // Unbounded, because Cairo drops the glyphs that lie far outside a surface.
  const Owned<cairo_surface_t, cairo_surface_destroy> plane(
      cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Owned<cairo_t, cairo_destroy> scratch(cairo_create(plane.get()));
  const Layout line = layout(caption.titleFace ? kTitle : kSans, caption.bold && !caption.titleFace, kEm);
  double top = 0;
  for (const std::string& text : linesOf(caption.text)) {
    pango_layout_set_text(line.get(), text.c_str(), -1);
    requireGlyphs(line.get());
    int width = 0;
    pango_layout_get_pixel_size(line.get(), &width, nullptr);
    cairo_move_to(scratch.get(), -width * caption.align, top + kAscent);
    pango_cairo_layout_line_path(scratch.get(), pango_layout_get_line_readonly(line.get(), 0));
    top += kLinePitch;
  }
  double left = 0, right = 0, bottom = 0;
  cairo_path_extents(scratch.get(), &left, nullptr, &right, &bottom);
  if (right <= left) throw Error("'" + caption.text + "' has no letters (an emoji goes in 'emoji')");
  // The last line counts as kEm rather than a full pitch: two lines are 232 - 116 + 100 = 216
  // high.
  return {Path(cairo_copy_path(scratch.get())), {left, 0, right - left, top - kLinePitch + kEm}, bottom};
}

void Lettering::draw(cairo_t* context, Size box, const Caption& caption) {
  // An empty caption is allowed, though trace would throw on it.
  if (caption.text.empty()) return;
  const auto [path, letters, inkBottom] = trace(caption);
  const double rim = (caption.outline ? caption.outlineWidth * kEm : 0) + kTitleStroke;
  const double depth = caption.outline ? caption.depth * kEm : 0;
  const double width = letters.width + 2 * rim;
  // Digits and capitals, which alone are squeezed, leave the top and the bottom of the line empty.
  const double blank = caption.squeeze ? kEm / 10 : 0;
  // The blank comes off at the top and at the bottom, but at the bottom no further than the ink.
  // One squeezed line with ink down to 89 and a rim of 2.2 gives max(90, 89) - 10 + 4.4 = 84.4.
  const double height = std::max(letters.height - blank, inkBottom) - blank + 2 * rim + depth;
  const double upright = std::min(caption.fontSize / kEm, box.height / height);
  // With a font size of 40 and enough height, a caption 300 wide in a box of 90 gets 0.3 across.
  // Down it keeps 0.4 if squeezed, else it gets 0.3 too.
  const double across = std::min(upright, box.width / width);
  const double down = caption.squeeze ? upright : across;
  // A tail such as the Q's lifts the caption rather than be cut off.
  const double lift = std::max(0.0, (inkBottom + rim + (depth - letters.height) / 2) * down - box.height / 2);

  cairo_save(context);
  // These steps act on the letters from last to first: the rim's left edge goes to x = 0 and the
  // middle to y = 0, then comes the scale, then the place in the box.
  cairo_translate(context, (box.width - width * across) * caption.align, box.height / 2 - lift);
  cairo_scale(context, across, down);
  cairo_translate(context, rim - letters.x, -(letters.height + depth) / 2);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  if (caption.outline) strokeOutline(context, path.get(), caption);
  fillLetters(context, path.get(), letters.height, caption);
  cairo_restore(context);
}

void Lettering::draw(cairo_t* context, Size box, const Page& page) {
  const std::lock_guard lock(mutex_);
  const Layout text = layout(kSans, false, page.fontSize);
  pango_layout_set_width(text.get(), box.width * PANGO_SCALE);
  pango_layout_set_wrap(text.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_markup(text.get(), markupOf(page).c_str(), -1);
  requireGlyphs(text.get());
  int height = 0;
  pango_layout_get_pixel_size(text.get(), nullptr, &height);
  // A page does not shrink as a caption does, so text that is too long is an error.
  if (height > box.height) throw Error(fmt::format("the text is {} high, but has only {}", height, box.height));
  setSource(context, page.ink);
  cairo_move_to(context, 0, 0);
  pango_cairo_show_layout(context, text.get());
  cairo_new_path(context);
}

Canvas Lettering::emoji(const std::string& text) {
  constexpr double kBitmapSize = 109;
  const std::lock_guard lock(mutex_);
  const Layout glyphs = layout("Noto Color Emoji", false, kBitmapSize);
  pango_layout_set_text(glyphs.get(), text.c_str(), -1);
  requireGlyphs(glyphs.get());
  int width = 0, height = 0;
  pango_layout_get_pixel_size(glyphs.get(), &width, &height);
  // Two pixels of margin on each side leave room for glyphs that reach a little over the layout's
  // size.
  Canvas canvas({width + 4.0, height + 4.0});
  cairo_move_to(canvas.context(), 2, 2);
  pango_cairo_show_layout(canvas.context(), glyphs.get());
  return canvas;
}

}  // namespace package
