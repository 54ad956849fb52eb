// The system's fonts: how wide characters are, and their pictures on the pages that small pictures share.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Graphics/Pages.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

enum class Typeface { Sans, SansBold, Title };

class Fonts {
 public:
  struct Glyph {
    Texture* page = nullptr;
    Rect region;
    /// From the pen on the baseline to the picture's bottom left, in pixels.
    Point offset;
    /// Not drawn yet: the glyphs drawn since the last trim have taken their share of the pages. It is drawn when it
    /// is asked for after a trim.
    bool later = false;
  };

  Fonts();
  ~Fonts();

  /// In ems; never 0 but for a character that only steers the text about it and that the font has no picture of,
  /// which is drawn as nothing.
  float advance(Typeface typeface, char32_t character);
  /// The character at `pixels` an em, grown all round by `outline` pixels; one that is `later` when a text of many
  /// characters, or of large ones, has drawn its share of the pages in this frame.
  const Glyph& glyph(Typeface typeface, char32_t character, float pixels, float outline);
  /// Forgets all glyphs when they have filled their share of the pages. Only between frames.
  void trim();
  /// Draws the pictures of these characters, as `glyph` asks for them, on a thread of its own, so that a text shown
  /// later costs its frame no drawing. They take their place on the pages only when `glyph` first asks for them, so
  /// that the pages are as they would be without. Where that thread cannot start, or it holds many that nothing has
  /// asked for yet, it does nothing.
  void drawAhead(Typeface typeface, std::u32string_view characters, float pixels, float outline);
  /// Whether some of those asked for ahead are still to be drawn.
  bool drawingAhead() const;
  /// How many glyphs `glyph` found drawn ahead.
  std::size_t takenAhead() const { return takenAhead_; }
  /// How many glyphs the thread that draws ahead has drawn.
  std::size_t drawnAhead() const;

 private:
  /// A glyph's picture, and its offset as `Glyph` has it.
  struct Drawn {
    Image image;
    Point offset;
  };

  /// What draws glyphs. A face of FreeType's is for one thread at a time: each thread that draws has its own.
  class Drawer {
   public:
    Drawer();
    ~Drawer();
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    float advance(Typeface typeface, char32_t character) { return source(typeface, character).advance; }
    /// Nothing for a character without a picture, as a space.
    std::optional<Drawn> draw(Typeface typeface, char32_t character, float pixels, float outline);

   private:
    struct Source {
      FT_FaceRec_* face;
      unsigned index;
      float advance;
    };

    FT_FaceRec_* face(Typeface typeface);
    const Source& source(Typeface typeface, char32_t character);

    FT_LibraryRec_* library_ = nullptr;
    std::array<std::optional<FT_FaceRec_*>, 3> faces_;
    std::unordered_map<std::uint32_t, Source> sources_;
  };
  class Ahead;

  Glyph store(Image framed, Point offset, std::function<Image()> again);

  Drawer drawer_;
  std::unique_ptr<Ahead> ahead_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  /// Where the glyphs' pictures lie on the pages, and how many pixels they take. In small blocks, as the parts that
  /// wait for a page.
  std::deque<Pages::Spot> spots_;
  /// What the glyphs since the last trim count, in pixels: their pictures', and no fewer than a small glyph's each.
  std::size_t stored_ = 0;
  /// The same, of the glyphs drawn in this frame: since the last trim.
  std::size_t drawnInFrame_ = 0;
  std::size_t takenAhead_ = 0;
};

Fonts& fonts();

}  // namespace engine
