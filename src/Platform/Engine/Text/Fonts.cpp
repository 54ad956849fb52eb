#include "Platform/Engine/Text/Fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_set>
#include <utility>

#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Base/Threads.h"

namespace engine {
namespace {

/// The pixels of the pages that the glyphs may take before they are all forgotten, at the next trim.
constexpr std::size_t MOST_STORED = 4 * 1024 * 1024;
/// What a frame may draw of new glyphs, in the same pixels: a frame that finds the pages nearly full still draws what
/// it needs, and a screen of more texts than the glyphs may keep is drawn whole in each frame, up to this. A text of
/// tens of thousands of different characters, or of large ones, costs a frame no more time and memory than that, and
/// shows what fits.
constexpr std::size_t MOST_DRAWN_A_FRAME = 2 * MOST_STORED;
/// What a glyph counts at the least, one without a picture too, so that a text of many small glyphs is drawn over
/// frames as well.
constexpr std::size_t LEAST_GLYPH = 32 * 32;
/// Sizes are told apart to a quarter of a pixel.
constexpr float STEPS_PER_PIXEL = 4;
/// FreeType measures in 64ths of a pixel, and pixels are points at 72 dots an inch.
constexpr float FREETYPE_UNITS_PER_PIXEL = 64;
constexpr unsigned DOTS_PER_INCH = 72;
/// The characters that only steer the text about them and have no width of their own: the soft hyphen, zero-width
/// spaces and joiners, the marks, embeddings, overrides and isolates of direction, fillers, variation selectors and
/// tags. Where a font has no picture of one it is drawn as nothing, not as the box of a missing character.
bool steersOnly(char32_t c) {
  constexpr std::pair<char32_t, char32_t> RANGES[] = {
      {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
      {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
      {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  return std::ranges::any_of(RANGES, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

constexpr const char* PATTERNS[] = {"Noto Sans CJK SC:lang=zh-cn", "Noto Sans CJK SC:bold:lang=zh-cn", "Smiley Sans"};

struct FontFile {
  std::string path;
  int index = 0;
};

/// A font file, opened once for every thread that draws, and its size. Nothing for a file that cannot be read.
std::optional<std::pair<int, std::size_t>> openedFile(const std::string& path) {
  static std::mutex lock;
  static std::map<std::string, std::optional<std::pair<int, std::size_t>>> opened;
  const std::lock_guard guard(lock);
  if (const auto found = opened.find(path); found != opened.end()) return found->second;
  std::optional<std::pair<int, std::size_t>> file;
  if (const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0)
      file = {descriptor, static_cast<std::size_t>(status.st_size)};
    else
      close(descriptor);
  }
  return opened[path] = file;
}

/// A face's reading of its file: what it asks for comes in small pieces near one another, a glyph's outline and its
/// offsets, so that a block read once serves the next few.
struct FontReading {
  FT_StreamRec stream{};
  unsigned long from = 0, held = 0;
  std::array<unsigned char, 8192> block{};

  static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    // Nothing to read is a seek.
    if (count == 0) return offset > stream->size ? 1 : 0;
    auto* reading = reinterpret_cast<FontReading*>(stream);
    const int file = stream->descriptor.value;
    if (count > reading->block.size()) {
      const ssize_t read = pread(file, buffer, count, static_cast<off_t>(offset));
      return read > 0 ? static_cast<unsigned long>(read) : 0;
    }
    if (offset < reading->from || offset + count > reading->from + reading->held) {
      const ssize_t read = pread(file, reading->block.data(), reading->block.size(), static_cast<off_t>(offset));
      reading->from = offset;
      reading->held = read > 0 ? static_cast<unsigned long>(read) : 0;
    }
    // From here on the piece begins in the block, and what the file holds of it is there.
    const unsigned long told = std::min(count, reading->from + reading->held - offset);
    std::memcpy(buffer, reading->block.data() + (offset - reading->from), told);
    return told;
  }
};
static_assert(offsetof(FontReading, stream) == 0);

/// A face that reads what it needs of its file as it needs it, rather than mapping the file: the fonts of the
/// characters lie over some 20 MiB each, and every glyph read from a mapping would keep the pages about it resident,
/// some 5 MiB of each font in a hand. FreeType keeps the tables that it looks up, a MiB or so.
FT_Error openFace(FT_Library library, const std::string& path, int index, FT_Face* face) {
  const auto file = openedFile(path);
  if (!file) return FT_New_Face(library, path.c_str(), index, face);
  auto* reading = new FontReading;
  reading->stream.descriptor.value = file->first;
  reading->stream.size = file->second;
  reading->stream.read = FontReading::read;
  // FreeType closes the stream with the face, or at once where the face cannot be opened.
  reading->stream.close = [](FT_Stream stream) { delete reinterpret_cast<FontReading*>(stream); };
  FT_Open_Args arguments{};
  arguments.flags = FT_OPEN_STREAM;
  arguments.stream = &reading->stream;
  return FT_Open_Face(library, &arguments, index, face);
}

std::array<FontFile, 3> findFontFiles() {
  std::array<FontFile, 3> found;
  FcConfig* config = FcInitLoadConfigAndFonts();
  for (std::size_t i = 0; config && i < found.size(); ++i) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(PATTERNS[i]));
    FcDefaultSubstitute(wanted);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) found[i].path = reinterpret_cast<char*>(path);
      FcPatternGetInteger(match, FC_INDEX, 0, &found[i].index);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
  }
  if (config) FcConfigDestroy(config);
  return found;
}

/// White with the glyph's coverage as alpha, and a clear pixel all round against bleeding.
Image imageOf(const FT_Bitmap& bitmap) {
  Image image(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
  for (int row = 0; row < image.height - 2; ++row)
    for (int x = 0; x < image.width - 2; ++x)
      image.at(x + 1, row + 1) = Color::White.withAlpha(bitmap.buffer[row * bitmap.pitch + x]);
  return image;
}

void grow(FT_Library library, FT_Glyph& shape, float pixels) {
  FT_Stroker stroker;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, std::lround(pixels * FREETYPE_UNITS_PER_PIXEL), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&shape, stroker, false, true);
  FT_Stroker_Done(stroker);
}

/// The glyphs of `glyph`, and of the thread that draws ahead, by their character and the sizes they are drawn at.
std::uint64_t keyOf(Typeface typeface, char32_t character, float pixels, float outline) {
  const std::uint64_t sizeSteps = std::lround(pixels * STEPS_PER_PIXEL),
                      outlineSteps = std::lround(outline * STEPS_PER_PIXEL);
  return outlineSteps << 48 | sizeSteps << 32 | character << 2 | static_cast<unsigned>(typeface);
}

/// What FreeType draws at: glyphs of the same key drawn at other sizes than these are not the same pixels.
std::pair<long, long> freeTypeSizes(float pixels, float outline) {
  return {std::lround(pixels * FREETYPE_UNITS_PER_PIXEL),
          std::lround(outline * STEPS_PER_PIXEL) > 0 ? std::lround(outline * FREETYPE_UNITS_PER_PIXEL) : 0};
}

}  // namespace

/// Draws the glyphs asked for ahead one after the other, with a drawer of its own, on a thread of its own that the
/// first starts. They wait here, framed for the pages, until `glyph` takes them.
class Fonts::Ahead {
 public:
  struct Wanted {
    Typeface typeface;
    char32_t character;
    float pixels, outline;
  };
  struct Ready {
    std::pair<long, long> sizes;
    /// Nothing for a character without a picture.
    std::optional<Drawn> framed;
    std::size_t counted = 0;
  };

  ~Ahead() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  /// False where the thread cannot start, as on a computer that has no thread to spare, or it holds so many.
  bool ask(std::uint64_t key, const Wanted& wanted) {
    {
      const std::lock_guard lock(mutex_);
      if (asked_.contains(key)) return true;
      if (asked_.size() >= MOST_GLYPHS_AHEAD || readyPixels_ >= MOST_PIXELS_AHEAD) return false;
      if (!startUnlessRunning(thread_, [this] { run(); })) return false;
      asked_.insert(key);
      waiting_.push_back({key, wanted});
    }
    wake_.notify_one();
    return true;
  }

  bool drawing() const {
    const std::lock_guard lock(mutex_);
    return asked_.size() > ready_.size();
  }

  std::size_t drawn() const {
    const std::lock_guard lock(mutex_);
    return drawn_;
  }

  /// What was drawn ahead for `key` at exactly these sizes. Either way it is no longer drawn ahead: one that is being
  /// drawn is let go once done.
  std::optional<Ready> take(std::uint64_t key, std::pair<long, long> sizes) {
    const std::lock_guard lock(mutex_);
    if (!asked_.erase(key)) return std::nullopt;
    const auto found = ready_.find(key);
    if (found == ready_.end()) return std::nullopt;
    Ready ready = std::move(found->second);
    ready_.erase(found);
    readyPixels_ -= pixelsOf(ready);
    if (ready.sizes != sizes) return std::nullopt;
    return ready;
  }

 private:
  /// What they may hold that nothing has asked for yet: some hundreds of glyphs of a text's size.
  static constexpr std::size_t MOST_GLYPHS_AHEAD = 2048;
  static constexpr std::size_t MOST_PIXELS_AHEAD = MOST_STORED / 4;

  static std::size_t pixelsOf(const Ready& ready) {
    return ready.framed ? static_cast<std::size_t>(ready.framed->image.width) *
                              static_cast<std::size_t>(ready.framed->image.height)
                        : 0;
  }

  void run() {
    Drawer drawer;
    for (;;) {
      std::pair<std::uint64_t, Wanted> next;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        next = waiting_.front();
        waiting_.pop_front();
        // One taken before it was drawn and asked for again waits twice: the second finds it drawn.
        if (!asked_.contains(next.first) || ready_.contains(next.first)) continue;
      }
      const auto& [key, wanted] = next;
      Ready ready{freeTypeSizes(wanted.pixels, wanted.outline), std::nullopt, LEAST_GLYPH};
      if (std::optional<Drawn> drawn = drawer.draw(wanted.typeface, wanted.character, wanted.pixels, wanted.outline)) {
        ready.counted = std::max(
            LEAST_GLYPH, static_cast<std::size_t>(drawn->image.width) * static_cast<std::size_t>(drawn->image.height));
        ready.framed = Drawn{Pages::bordered(drawn->image), drawn->offset};
      }
      const std::lock_guard lock(mutex_);
      ++drawn_;
      if (!asked_.contains(key) || !ready_.emplace(key, std::move(ready)).second) continue;
      readyPixels_ += pixelsOf(ready_.at(key));
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::uint64_t, Wanted>> waiting_;
  /// Those waiting, being drawn, or ready.
  std::unordered_set<std::uint64_t> asked_;
  std::unordered_map<std::uint64_t, Ready> ready_;
  std::size_t readyPixels_ = 0;
  std::size_t drawn_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

Fonts& fonts() { return shared<Fonts>(); }

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

Fonts::Drawer::Drawer() { FT_Init_FreeType(&library_); }

Fonts::Drawer::~Drawer() { FT_Done_FreeType(library_); }

FT_Face Fonts::Drawer::face(Typeface typeface) {
  static const auto FILES = findFontFiles();
  auto& opened = faces_[static_cast<int>(typeface)];
  if (!opened) {
    const FontFile& file = FILES[static_cast<int>(typeface)];
    opened = nullptr;
    if (openFace(library_, file.path, file.index, &*opened))
      log("Fonts::face >>> no font for {}", PATTERNS[static_cast<int>(typeface)]);
  }
  return *opened;
}

const Fonts::Drawer::Source& Fonts::Drawer::source(Typeface typeface, char32_t character) {
  const std::uint32_t key = character << 2 | static_cast<unsigned>(typeface);
  if (auto known = sources_.find(key); known != sources_.end()) return known->second;

  Source found{face(typeface), 0, 0.5f};
  if (found.face) found.index = FT_Get_Char_Index(found.face, character < ' ' ? U' ' : character);
  FT_Fixed units = 0;
  if (found.index == 0 && typeface == Typeface::Title) {
    found = source(Typeface::SansBold, character);
  } else if (found.index == 0 && steersOnly(character)) {
    found = {nullptr, 0, 0};
  } else if (found.face && !FT_Get_Advance(found.face, found.index, FT_LOAD_NO_SCALE, &units)) {
    found.advance = std::max(0.1f, static_cast<float>(units) / found.face->units_per_EM);
  }
  return sources_[key] = found;
}

float Fonts::advance(Typeface typeface, char32_t character) { return drawer_.advance(typeface, character); }

const Fonts::Glyph& Fonts::glyph(Typeface typeface, char32_t character, float pixels, float outline) {
  static const Glyph LATER{.later = true};
  const std::uint64_t key = keyOf(typeface, character, pixels, outline);
  if (auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  if (drawnInFrame_ >= MOST_DRAWN_A_FRAME) return LATER;
  std::optional<Ahead::Ready> ready = ahead_ ? ahead_->take(key, freeTypeSizes(pixels, outline)) : std::nullopt;
  if (ready) ++takenAhead_;
  if (!ready) {
    ready = Ahead::Ready{freeTypeSizes(pixels, outline), std::nullopt, LEAST_GLYPH};
    if (std::optional<Drawn> drawn = drawer_.draw(typeface, character, pixels, outline)) {
      ready->counted = std::max(
          LEAST_GLYPH, static_cast<std::size_t>(drawn->image.width) * static_cast<std::size_t>(drawn->image.height));
      ready->framed = Drawn{Pages::bordered(drawn->image), drawn->offset};
    }
  }
  Glyph& entry = glyphs_[key];
  if (ready->framed) {
    // Its pixels are drawn again if they wait past a frame.
    entry = store(std::move(ready->framed->image), ready->framed->offset, [typeface, character, pixels, outline] {
      Fonts* fonts = sharedIfAny<Fonts>();
      std::optional<Drawn> again = fonts ? fonts->drawer_.draw(typeface, character, pixels, outline) : std::nullopt;
      return again ? Pages::bordered(again->image) : Image();
    });
  }
  stored_ += ready->counted;
  drawnInFrame_ += ready->counted;
  return entry;
}

bool Fonts::drawingAhead() const { return ahead_ && ahead_->drawing(); }

std::size_t Fonts::drawnAhead() const { return ahead_ ? ahead_->drawn() : 0; }

void Fonts::drawAhead(Typeface typeface, std::u32string_view characters, float pixels, float outline) {
  if (!ahead_) ahead_ = std::make_unique<Ahead>();
  for (char32_t character : characters)
    if (!glyphs_.contains(keyOf(typeface, character, pixels, outline)) &&
        !ahead_->ask(keyOf(typeface, character, pixels, outline), {typeface, character, pixels, outline}))
      return;
}

std::optional<Fonts::Drawn> Fonts::Drawer::draw(Typeface typeface, char32_t character, float pixels, float outline) {
  const Source& from = source(typeface, character);
  FT_Glyph shape = nullptr;
  if (!from.face ||
      FT_Set_Char_Size(from.face, 0, std::lround(pixels * FREETYPE_UNITS_PER_PIXEL), DOTS_PER_INCH, DOTS_PER_INCH) ||
      FT_Load_Glyph(from.face, from.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(from.face->glyph, &shape))
    return std::nullopt;
  if (std::lround(outline * STEPS_PER_PIXEL) > 0) grow(library_, shape, outline);
  std::optional<Drawn> drawn;
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
    if (bitmap->bitmap.width > 0)
      drawn =
          Drawn{imageOf(bitmap->bitmap), {bitmap->left - 1, bitmap->top - static_cast<int>(bitmap->bitmap.rows) - 1}};
  }
  FT_Done_Glyph(shape);
  return drawn;
}

Fonts::Glyph Fonts::store(Image framed, Point offset, std::function<Image()> again) {
  // Glyphs share the pages of small pictures, and so their batches.
  Pages::Spot spot = pages().storeFramed(std::move(framed), std::move(again));
  if (!spot.page) return {};
  const Glyph stored{spot.page.get(), spot.region, offset};
  spots_.push_back(std::move(spot));
  return stored;
}

void Fonts::trim() {
  drawnInFrame_ = 0;
  if (stored_ < MOST_STORED) return;
  glyphs_.clear();
  for (const Pages::Spot& spot : spots_) pages().release(spot);
  spots_.clear();
  stored_ = 0;
}

}  // namespace engine
