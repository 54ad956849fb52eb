// A picture that can be drawn, and the part of one that a sprite shows.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Graphics/Image.h"

namespace engine {

class AheadDecoder;

/// Its pixels are decoded, and go to the graphics card, when it is first drawn.
class Texture : public Object {
 public:
  explicit Texture(Image image);
  Texture(std::filesystem::path file, Size size);
  ~Texture() override;

  Size size() const { return size_; }
  bool isShared() const { return referenceCount() > 1; }
  /// Tells its pixels apart from those of any other texture or earlier state of this one, over the run.
  std::uint64_t version() const { return version_; }
  /// Replaces a part of the pixels, given from the top left. Where `again` makes the same pixels once more, they are
  /// let go while they wait for the graphics card past a frame, and made again when they go.
  void patch(int x, int row, Image part, std::function<Image()> again = {});
  /// Of the pixels that wait for the graphics card, the bytes held in memory. What a later part covers does not wait,
  /// so they never exceed the texture's own.
  std::size_t waitingBytes() const;
  /// Of `region`, from the top left, a box whose every pixel is opaque, however it is sampled at full size: the
  /// opaque rows around its middle, as wide as its middle row is opaque. None where that is not known, as before the
  /// pixels are on the graphics card, once they change, or while the texture is drawn small.
  std::optional<Rect> opaqueWithin(Rect region) const;
  /// The same, but the largest such box of `region` wherever it lies, as noted when its pixels were first at hand.
  std::optional<Rect> largestOpaqueWithin(Rect region) const;
  /// A picture from a file that will lie on a page has its pixels decoded on the side from now, so that its first
  /// draw need not wait for them. Those pixels held ahead are bounded: past that, it is decoded on the side once
  /// those held before it are taken, or when it is drawn if that comes first.
  void decodeAhead();

  /// It is drawn in the frame being made.
  void noteDrawn() const { drawnIn_ = frame; }
  /// Of the pictures from the package's files, the pixels held decoded together: on the graphics card, on a page, or
  /// decoded ahead.
  static std::size_t ownPixelsHeld();
  /// Before a frame is made: past `mostPixels`, the pictures from the package's files drawn longest ago let go of
  /// their pixels, until those held are within it. What the last frame drew keeps them. One that let go stays as it
  /// is, and is decoded from its file again when it is next drawn.
  static void keepOwnWithin(std::size_t mostPixels);

  /// Of a picture in it that is large and mostly clear, the bands of its rows that may show, in this texture's pixels
  /// from the top left: the rest of the picture is wholly transparent, however it is sampled at full size or smaller,
  /// and drawing it would leave what lies under it as it was.
  struct Band {
    int top, bottom;
    /// From the first column that may show to past the last: empty where none of its rows does.
    int left, right;
  };
  struct Shown {
    Rect picture;
    std::vector<Band> bands;
  };

  /// Of each row of a picture, the long runs of opaque pixels, each from its first to past its last.
  using OpaqueRuns = std::vector<std::vector<std::pair<int, int>>>;
  /// A picture's pixels with a border of their own edge pixels round them, as a page holds them, and what they tell
  /// of where the picture is opaque and where it shows: all of it worked out where the file is decoded.
  struct Framed {
    Image pixels;
    bool opaque = false;
    OpaqueRuns runs;
    /// Of the boxes that the runs cover wholly, the largest, from the top left; empty where they cover none.
    Rect largest;
    /// Where it may show, from its top left, where that leaves out enough to pay.
    std::optional<std::vector<Band>> bands;

    /// What putting `image` on a page makes of it.
    static Framed of(const Image& image);
  };

 private:
  friend class Renderer;
  friend class DrawList;
  friend class AheadDecoder;
  friend class Pages;
  struct Patch {
    int x;
    int row;
    int width;
    int height;
    /// Empty while it is let go.
    Image image;
    std::function<Image()> again;

    /// Its pixels, made again if they were let go.
    Image take();
  };

  /// The frame being made, counted over the run.
  static std::uint64_t frame;

  Size size_;
  std::uint64_t version_;
  /// The frame it was last drawn in; none before it is drawn.
  mutable std::uint64_t drawnIn_ = 0;
  std::filesystem::path file_;
  Image image_;
  /// Apart from each other. Held in small blocks, so that the memory they take follows how many wait.
  std::deque<Patch> patches_;
  unsigned glName_ = 0;
  bool opaque_ = false;
  /// Of its large pictures that are mostly clear, where they may show.
  std::vector<Shown> shown_;
  /// Of each row, the long runs of opaque pixels, each from its first to past its last; while `runsKnown_`.
  OpaqueRuns opaqueRuns_;
  bool runsKnown_ = false;
  /// Where the runs are known: of the boxes that they cover wholly, the largest, from the top left. Empty where they
  /// cover none.
  Rect largestOpaque_;
  bool drawnSmall_ = false;
  bool hasMipmaps_ = false;
  /// The page that it is drawn from, and where its pixels lie on it, from the top left.
  RefPtr<Texture> page_;
  Point onPage_;
  /// It holds other pictures.
  bool isPage_ = false;
  /// Of a page, the rows from the top that hold its pictures, and those that the graphics card holds: the rest is
  /// never drawn from.
  int pageHeight_ = 0;
  int storedHeight_ = 0;
  /// It is drawn on its own for good.
  bool ownTexture_ = false;

  /// Its file's pixels, decoded on the side, while they are.
  struct Ahead;
  std::shared_ptr<Ahead> ahead_;
  /// It was to be decoded ahead while too many pixels were held.
  bool refusedAhead_ = false;

  /// Its file's pixels: those decoded ahead, waited for if they are being decoded, or else decoded now.
  std::optional<Image> decodedPixels();
  /// What was made of its file's pixels ahead, waited for if it is being made: nothing where it was not begun or not
  /// made ahead, and so is to be decoded now. `failed` tells that the file was decoded ahead but held no picture.
  std::optional<Framed> framedAhead(bool& failed);
  /// Lets go of its pixels decoded ahead, or of their decoding.
  void letGoAhead();
  /// Those refused while too many pixels were held are decoded ahead, in the order asked, where there is room now.
  static void decodeRefusedAhead();
  /// Where its pixels are known: on the graphics card, or on a page.
  bool pixelsKnown() const { return glName_ || page_; }
  /// Notes where the rows of `image`, its pixels, are opaque.
  void noteOpaqueRuns(const Image& image);
  /// The same, as found of pixels of `size`.
  void noteOpaqueRuns(OpaqueRuns runs, Rect largest, Size size);
  /// Of `image`, opaque throughout or not, its runs and the largest box that they cover.
  static void findOpaqueRuns(const Image& image, bool opaque, OpaqueRuns& runs, Rect& largest);
  /// Notes where `image`, its pixels at `at` in this texture, may show, when that leaves out enough to pay.
  void noteShown(const Image& image, Point at);
  /// The same, of a picture of `size` that may show in `bands` from its top left.
  void noteShown(std::vector<Band> bands, Size size, Point at);
  /// Where `image` may show, from its top left; nothing where that leaves out too little to pay.
  static std::optional<std::vector<Band>> shownBands(const Image& image);
  /// Of the pictures noted in it, the one whose pixels hold `texels`, if any.
  const Shown* shownAround(Rect texels) const;
  /// What lies in the box, from the top left, is left out of the parts that wait for the graphics card.
  void leaveOut(int x, int row, int width, int height);
  /// Lets go the waiting pixels that can be made again.
  void letGoWaiting();
  /// Of a picture from a file, the pixels held decoded.
  std::size_t pixelsHeld() const;
  /// A picture from a file lets go of all its pixels, to be decoded from its file when next drawn.
  void letGoPixels();
};

struct Picture {
  RefPtr<Texture> texture;
  /// In the texture's pixels, from its top left.
  Rect region;
  /// The path or frame name that it was loaded by.
  std::string name;

  Picture() = default;
  Picture(RefPtr<Texture> texture, Rect region, std::string name = {})
      : texture(std::move(texture)), region(region), name(std::move(name)) {}
  explicit Picture(Image image, std::string name = {});

  Size size() const { return region.size(); }
  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
