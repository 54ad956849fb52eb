// Pictures from files and the glyphs of text share a few large textures, their pages, so that a frame binds fewer
// textures and draws in fewer, larger batches.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Engine/Graphics/Texture.h"

namespace engine {

class Pages {
 public:
  /// Pages are square, so many pixels a side. Each is drawn from as a square, of which the graphics card holds only
  /// the rows from the top that hold pictures.
  static constexpr int SIDE = 2048;
  /// The rows that a page holds at first: they double while a picture does not fit, up to `SIDE`.
  static constexpr int FIRST_HEIGHT = 512;
  /// The largest picture that a page takes, each way.
  static constexpr int LARGEST_PICTURE = 1024;

  /// The page that `picture` is drawn from, where it is given a place on one the first time it is asked for: a
  /// picture from a file, and not large. Nothing when it is drawn on its own. What is drawn of it small is drawn
  /// from its own texture, which has the smaller levels.
  Texture* pageOf(Texture& picture);
  /// The picture is drawn on its own from now on. Its place is free for another once the frame is done.
  void release(Texture& picture);
  /// The picture's place is free for another once the frame is done, and it is given one again when next drawn.
  void letGoOf(Texture& picture);

  /// Pixels put on a page, which they are drawn from as its `region`, from its top left.
  struct Spot {
    RefPtr<Texture> page;
    Rect region;
  };
  /// Gives `image` a place on a page, unless it is larger than a page, with a border of its own edge pixels round it,
  /// so that it is sampled at its edges as a texture of its own would be and takes nothing from what lies beside it.
  /// Where `again` makes the same pixels once more, with their border, they are let go while they wait for the
  /// graphics card past a frame.
  Spot store(const Image& image, std::function<Image()> again = {});
  /// The same, of pixels that have their border already.
  Spot storeFramed(Image framed, std::function<Image()> again = {});
  /// The picture with a border of its own edge pixels round it, so that it is sampled at its edges as a texture of its
  /// own is, and nothing beside it on the page bleeds in.
  static Image bordered(const Image& image);
  /// The spot is free for other pixels once the frame is done.
  void release(const Spot& spot);
  /// Between frames: frees the places of the pictures let go, and drops the pages that hold none. Of what waits to
  /// go to the graphics card, the pixels of the places let go are dropped, and those of pictures from files are read
  /// again when they go, so that what waits for a page never exceeds its pixels and is mostly names of files.
  void trim();

  std::size_t count() const { return pages_.size(); }
  /// Changes whenever places are freed, and so what lay on them may have gone.
  std::uint64_t generation() const { return generation_; }
  /// The pixels that the pages hold, with the parts of them that hold no picture yet.
  std::size_t heldPixels() const;
  /// Of the pages, the most bytes that wait for the graphics card on one.
  std::size_t mostWaitingBytes() const;

 private:
  /// On a page, from its top left, with the border round the pixels.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Page {
    RefPtr<Texture> texture;
    /// The rows from the top that hold pictures.
    int height = FIRST_HEIGHT;
    /// Across the page from its left, where the pictures placed end: the first row below them, in spans of columns
    /// that end on the same row.
    struct Span {
      int x = 0, width = 0, top = 0;
    };
    std::vector<Span> skyline{{0, SIDE, 0}};
    /// The places let go, by their height.
    std::multimap<int, Place> free;
  };

  static std::optional<Place> placeOn(Page& page, int width, int height);
  /// Twice the rows, where they are not yet `SIDE`.
  static bool grow(Page& page);
  /// The place is free, and one with each free place beside it that has a whole side in common with it.
  static void free(Page& page, Place place);
  void letGo(const Texture* page, Place place);

  std::vector<Page> pages_;
  /// Let go since the last frame.
  std::vector<std::pair<const Texture*, Place>> released_;
  std::uint64_t generation_ = 0;
};

Pages& pages();

}  // namespace engine
