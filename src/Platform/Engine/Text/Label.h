// A text on screen, in the plain font or in a text style of the package.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Text/Fonts.h"

namespace engine {

enum class Typeface;
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Anchored at its centre. It has its size as soon as its text is set; its colour is the node's.
class Label : public Node {
 public:
  /// In the plain font, white, with its lines to the left.
  Label(std::string text, float fontSize);
  /// In the style of a ".fnt" file.
  Label(std::string text, std::string_view styleFile);

  /// The width of one line in the plain font, without making a label.
  static float measure(std::string_view text, float fontSize);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  void setBold(bool bold);
  void setStyle(std::string_view styleFile);
  /// The ".fnt" file of its style; empty in the plain font.
  const std::string& style() const { return style_; }
  /// Makes the label larger by `width` all round.
  void setOutline(Color color, float width);
  /// Extra space between characters.
  void setKerning(float pixels);
  /// 0 is the font's own.
  void setLineHeight(float height);
  /// A width above 0 wraps the lines. A dimension of 0 follows the text.
  void setDimensions(float width, float height = 0);
  void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);
  int lineCount() const { return lineCount_; }
  /// Has the glyphs of these characters drawn ahead, on a thread, as this label draws them once it is shown at
  /// `scale` of the surface's units, or at the scale it has now: a text that it or a label of its style shows later
  /// costs that frame no drawing.
  void drawAhead(std::string_view characters, std::optional<float> scale = std::nullopt) const;
  /// The same for the text of each label in `root`, shown or hidden, at the scale it has now, or that it has once
  /// `root` is placed by `placed` on the surface: a node that is made again each time it is shown is made ahead once.
  static void drawAheadWithin(const Node& root, std::optional<Transform> placed = std::nullopt);

  std::string shownText() const override { return text_; }

 protected:
  void paint(DrawList& list, const Pen& pen) override;

 private:
  struct Placed {
    char32_t character;
    Point baseline;
  };
  struct Line {
    std::u32string_view text;
    float width;
  };

  void layOut();
  float advance(char32_t character) const;
  Line takeLine(std::u32string_view& rest) const;
  /// The scale that glyphs are made at. `keeps`: as the last list had it, touching nothing, for a list built whole.
  float rasterScale(float shownScale, bool keeps);
  void paintGlyphs(DrawList& list, const Pen& pen, float scale, float outline, Color top, Color bottom);

  std::string text_;
  std::string style_;
  float fontSize_ = 24;
  Typeface typeface_{};
  bool styled_ = false;
  Color fillTop_;
  Color fillBottom_;
  Color outlineColor_;
  float outlineWidth_ = 0;
  float kerning_ = 0;
  float lineHeight_ = 0;
  Size dimensions_;
  Align align_ = Align::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;

  std::vector<Placed> placed_;
  /// The glyphs of the placed characters, of the letters and of their outline, for the size and the pages' generation
  /// that they were found for.
  struct Found {
    float pixels = 0;
    float outline = 0;
    std::uint64_t generation = 0;
    /// Whether none of them waits for a later frame.
    bool whole = false;
    std::vector<Fonts::Glyph> glyphs;
  };
  std::array<Found, 2> found_;
  int lineCount_ = 0;
  float rasterScale_ = 0;
  float lastShownScale_ = 0;
};

}  // namespace engine
