#include "Platform/Engine/Text/Label.h"

#include "Platform/Engine/Base/Utf8.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/Description.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Text/Fonts.h"

namespace engine {
namespace {

constexpr float LINE_HEIGHT_IN_EMS = 1.2f;
/// How far the baseline lies below the middle of a Chinese character.
constexpr float BASELINE_DROP_IN_EMS = 0.38f;
constexpr float LARGEST_GLYPH = 256;
/// Below it, a label that first shows is taken to grow, and its glyphs are made at its own size until it holds still.
constexpr float SMALLEST_STEADY_SCALE = 0.3f;

bool isWordCharacter(char32_t character) { return character > ' ' && character < 0x7F; }

/// Lines break between any two characters, but not inside a Latin word or before closing punctuation.
bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view CLOSING = U"，。、！？：；）》」”";
  return !(isWordCharacter(before) && isWordCharacter(after)) && CLOSING.find(after) == CLOSING.npos;
}

}  // namespace

Label::Label(std::string text, float fontSize) : fontSize_(fontSize) {
  setAnchor(Anchor::Center);
  setText(std::move(text));
}

Label::Label(std::string text, std::string_view styleFile) : text_(std::move(text)) {
  setAnchor(Anchor::Center);
  setStyle(styleFile);
}

float Label::measure(std::string_view text, float fontSize) {
  float ems = 0;
  for (char32_t character : decodeUtf8(text)) ems += fonts().advance(Typeface::Sans, character);
  return std::ceil(ems * fontSize - 0.01f);
}

void Label::setText(std::string text) {
  text_ = std::move(text);
  layOut();
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  layOut();
}

void Label::setBold(bool bold) {
  typeface_ = bold ? Typeface::SansBold : Typeface::Sans;
  layOut();
}

void Label::setStyle(std::string_view styleFile) {
  const Value& style = assets().description(styleFile);
  style_ = styleFile;
  styled_ = true;
  typeface_ = style["face"].asString() == "title" ? Typeface::Title
              : style["bold"].asBool()            ? Typeface::SansBold
                                                  : Typeface::Sans;
  if (style.has("size")) fontSize_ = style["size"].asFloat();
  fillTop_ = colorOf(style["fill"]);
  fillBottom_ = colorOf(style["fillBottom"], fillTop_);
  setOutline(colorOf(style["outline"], Color::Black), style["outlineWidth"].asFloat());
}

void Label::setOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(width, 0.f);
  layOut();
}

void Label::setKerning(float pixels) {
  kerning_ = pixels;
  layOut();
}

void Label::setLineHeight(float height) {
  lineHeight_ = height;
  layOut();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = {width, height};
  layOut();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
  align_ = align;
  verticalAlign_ = verticalAlign;
  layOut();
}

float Label::advance(char32_t character) const {
  // What has no width takes no spacing either.
  const float ems = fonts().advance(typeface_, character);
  return ems > 0 ? ems * fontSize_ + kerning_ : 0;
}

Label::Line Label::takeLine(std::u32string_view& rest) const {
  const float limit = dimensions_.width > 0 ? dimensions_.width - 2 * outlineWidth_ + 0.01f : INFINITY;
  Line line{}, atLastBreak{};
  std::size_t length = 0;
  for (; length < rest.size() && rest[length] != '\n'; ++length) {
    if (length > 0 && mayBreakBetween(rest[length - 1], rest[length])) atLastBreak = line;
    float wider = line.width + advance(rest[length]);
    if (length > 0 && wider - kerning_ > limit) {
      if (!atLastBreak.text.empty()) line = atLastBreak;
      rest.remove_prefix(line.text.size());
      return line;
    }
    line = {rest.substr(0, length + 1), wider};
  }
  rest.remove_prefix(std::min(length + 1, rest.size()));
  return line;
}

void Label::layOut() {
  changed();
  for (Found& found : found_) found.glyphs.clear();
  const std::u32string characters = decodeUtf8(text_);
  std::vector<Line> lines;
  float widest = 0;
  for (std::u32string_view rest = characters; !rest.empty();) {
    lines.push_back(takeLine(rest));
    lines.back().width -= kerning_;
    widest = std::max(widest, lines.back().width);
  }
  lineCount_ = static_cast<int>(lines.size());

  const float pitch = lineHeight_ > 0 ? lineHeight_ : std::round(fontSize_ * LINE_HEIGHT_IN_EMS);
  const float margins = lines.empty() ? 0 : 2 * outlineWidth_;
  const float textHeight = pitch * static_cast<float>(lineCount_) + margins;
  setSize(dimensions_.width > 0 ? dimensions_.width : std::ceil(widest + margins - 0.01f) + 0.f,
          dimensions_.height > 0 ? dimensions_.height : textHeight);

  placed_.clear();
  const float top = height() - outlineWidth_ - (height() - textHeight) * static_cast<float>(verticalAlign_) / 2;
  float baseline = top - pitch / 2 - fontSize_ * BASELINE_DROP_IN_EMS;
  for (const Line& line : lines) {
    float x = outlineWidth_ + (width() - margins - line.width) * static_cast<float>(align_) / 2;
    for (char32_t character : line.text)
      placed_.push_back({character, {std::exchange(x, x + advance(character)), baseline}});
    baseline -= pitch;
  }
}

void Label::drawAhead(std::string_view characters, std::optional<float> scale) const {
  if (!(fontSize_ > 0)) return;
  const float shown = scale.value_or(worldTransform().largestScale()) * director().pixelsPerUnit();
  // So small, it is on its way to another size, which its glyphs are made at.
  if (shown < SMALLEST_STEADY_SCALE) return;
  // As `rasterScale` has it once the size holds still.
  const float raster = std::clamp(std::round(fontSize_ * shown * 4) / 4, 4.f, LARGEST_GLYPH) / fontSize_;
  const std::u32string decoded = decodeUtf8(characters);
  if (outlineWidth_ > 0) fonts().drawAhead(typeface_, decoded, fontSize_ * raster, outlineWidth_ * raster);
  fonts().drawAhead(typeface_, decoded, fontSize_ * raster, 0);
}

void Label::drawAheadWithin(const Node& root, std::optional<Transform> placed) {
  const Transform map = placed.value_or(root.worldTransform());
  if (const auto* label = dynamic_cast<const Label*>(&root)) label->drawAhead(label->text(), map.largestScale());
  for (const RefPtr<Node>& child : root.children()) drawAheadWithin(*child, map * child->toParent());
}

// Glyphs are made for the size that they have on screen, but not anew in each frame of a zoom.
float Label::rasterScale(float shownScale, bool keeps) {
  const bool steady = lastShownScale_ == shownScale;
  float raster = rasterScale_;
  if (steady || raster == 0) raster = !steady && shownScale < SMALLEST_STEADY_SCALE ? 1 : shownScale;
  if (keeps && steady) raster = rasterScale_;
  if (!keeps) {
    lastShownScale_ = shownScale;
    // Once the size holds still the glyphs are made at it, in the next list.
    if (!steady) changed();
    rasterScale_ = raster;
  }
  return std::clamp(std::round(fontSize_ * raster * 4) / 4, 4.f, LARGEST_GLYPH) / fontSize_;
}

void Label::paint(DrawList& list, const Pen& pen) {
  if (placed_.empty() || !(fontSize_ > 0)) return;
  const float scale = rasterScale(pen.transform.largestScale() * list.pixelsPerUnit(), list.drawsWhole());
  if (outlineWidth_ > 0) {
    // A plain label's colour is that of its letters alone.
    Pen outlinePen = pen;
    if (!styled_) outlinePen.color = pen.inherited.withAlpha(pen.color.a);
    paintGlyphs(list, outlinePen, scale, outlineWidth_ * scale, outlineColor_, outlineColor_);
  }
  paintGlyphs(list, pen, scale, 0, fillTop_, fillBottom_);
}

void Label::paintGlyphs(DrawList& list, const Pen& pen, float scale, float outline, Color top, Color bottom) {
  // Upright text at its own size is put on whole pixels, where it is sharpest.
  const float pixels = list.pixelsPerUnit();
  const Transform& map = pen.transform;
  const bool snaps = map.xAxis.y == 0 && map.yAxis.x == 0 && std::abs(map.xAxis.x * pixels - scale) < 0.02f &&
                     std::abs(map.yAxis.y * pixels - scale) < 0.02f;
  Pen glyphPen = pen;
  glyphPen.transform =
      snaps ? Transform{{1 / pixels, 0}, {0, 1 / pixels}} : Transform{map.xAxis / scale, map.yAxis / scale};
  // The glyphs are looked up once for each size, and again only once the pages have let some go.
  Found& found = found_[outline > 0 ? 1 : 0];
  const std::uint64_t generation = pages().generation();
  if (found.pixels != fontSize_ * scale || found.outline != outline || found.generation != generation ||
      found.glyphs.size() != placed_.size() || !found.whole) {
    found.glyphs.clear();
    bool whole = true;
    for (const Placed& placed : placed_) {
      found.glyphs.push_back(fonts().glyph(typeface_, placed.character, fontSize_ * scale, outline));
      whole = whole && !found.glyphs.back().later;
    }
    found = {fontSize_ * scale, outline, generation, whole, std::move(found.glyphs)};
    // The glyphs that wait for a later frame are looked up again in the next.
    if (!whole) changed();
  }
  for (std::size_t index = 0; index < placed_.size(); ++index) {
    const Point baseline = placed_[index].baseline;
    const Fonts::Glyph& glyph = found.glyphs[index];
    if (!glyph.page) continue;
    Point origin = map(baseline);
    glyphPen.transform.origin =
        snaps ? Point(std::round(origin.x * pixels), std::round(origin.y * pixels)) / pixels : origin;
    list.addQuad(glyphPen, glyph.page, {glyph.offset, glyph.region.size()}, glyph.region, top, bottom);
  }
}

}  // namespace engine
