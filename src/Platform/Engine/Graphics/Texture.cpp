#include "Platform/Engine/Graphics/Texture.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <thread>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Base/Threads.h"
#include "Platform/Engine/Graphics/Pages.h"
#include "Platform/Engine/Graphics/Renderer.h"

namespace engine {
namespace {

std::uint64_t nextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

/// The box of `image` from its top left.
Image cut(const Image& image, int x, int row, int width, int height) {
  Image part(width, height);
  for (int line = 0; line < height; ++line)
    std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(row + line) * image.width + x, width,
                &part.at(0, line));
  return part;
}

/// Of the pixels decoded ahead, the bytes held at most.
constexpr std::size_t MOST_HELD_AHEAD = 4 * 1024 * 1024;
/// Those reserved for pictures decoded ahead and not yet drawn or let go.
std::atomic<std::size_t> heldAhead{0};
/// Of the game's thread: the pictures that hold pixels decoded ahead, or may, in the order asked; and those that were
/// to be decoded ahead when too many pixels were held, to be decoded ahead once there is room.
std::vector<WeakRef<Texture>> heldAheadBy, refusedAhead;
/// Of the game's thread: the pictures from files, which may hold pixels decoded.
std::vector<WeakRef<Texture>> fromFiles;

}  // namespace

struct Texture::Ahead {
  enum class State { Waiting, Decoding, Done, Dropped };

  std::filesystem::path file;
  /// The file's bound, as the game's thread knows it.
  std::uint64_t mostBytes = 0;
  std::size_t bytes = 0;
  std::mutex mutex;
  std::condition_variable decoded;
  State state = State::Waiting;
  /// Once done: whether `framed` holds what the file decodes to, else it is decoded on the game's thread.
  bool decodedAhead = false;
  std::optional<Texture::Framed> framed;

  /// Called once, where it is taken or let go.
  void giveBackBytes() { heldAhead -= bytes; }
};

/// Decodes pictures' files one after the other on a thread of its own, started for the first.
class AheadDecoder {
 public:
  ~AheadDecoder() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  /// False where the thread cannot start, as on a computer that has no thread to spare: the picture is then decoded
  /// when it is drawn, as one that was never decoded ahead, and a later one tries again.
  bool add(std::shared_ptr<Texture::Ahead> ahead) {
    {
      const std::lock_guard lock(mutex_);
      if (!startUnlessRunning(thread_, [this] { run(); })) return false;
      waiting_.push_back(std::move(ahead));
    }
    wake_.notify_one();
    return true;
  }

 private:
  void run() {
    for (;;) {
      std::shared_ptr<Texture::Ahead> next;
      {
        std::unique_lock lock(mutex_);
        // The pixels decoded here are let go on the game's thread, and the allocator keeps them resident for this one:
        // once all waiting are decoded, what is free goes back to the system.
        if (waiting_.empty() && std::exchange(decodedSinceTrim_, false)) {
          lock.unlock();
          malloc_trim(0);
          lock.lock();
        }
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        next = std::move(waiting_.front());
        waiting_.pop_front();
      }
      {
        const std::lock_guard lock(next->mutex);
        if (next->state != Texture::Ahead::State::Waiting) continue;
        next->state = Texture::Ahead::State::Decoding;
      }
      // Only PNG files are decoded here: a JPEG's decoder reads bounds of the run's that live on the game's thread.
      const std::optional<std::string> content = readFile(next->file, next->mostBytes);
      const bool png = content && content->starts_with("\x89PNG");
      std::optional<Image> image = png ? Image::decode(*content, Image::LONGEST_SIDE) : std::nullopt;
      // What its first draw makes of the pixels is made here too.
      std::optional<Texture::Framed> framed = image ? std::optional(Texture::Framed::of(*image)) : std::nullopt;
      image.reset();
      {
        const std::lock_guard lock(next->mutex);
        next->framed = std::move(framed);
        next->decodedAhead = png;
        next->state = Texture::Ahead::State::Done;
      }
      next->decoded.notify_all();
      decodedSinceTrim_ = true;
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Texture::Ahead>> waiting_;
  bool stopping_ = false;
  /// Touched only on its own thread.
  bool decodedSinceTrim_ = false;
  std::thread thread_;
};

namespace {

/// The run's: its thread ends with the run, so that a run begun later starts its own where it can.
AheadDecoder& aheadDecoder() { return shared<AheadDecoder>(); }

}  // namespace

Texture::Texture(Image image) : size_(image.width, image.height), version_(nextVersion()), image_(std::move(image)) {}

Texture::Texture(std::filesystem::path file, Size size) : size_(size), version_(nextVersion()), file_(std::move(file)) {
  fromFiles.emplace_back(this);
}

std::uint64_t Texture::frame = 1;

std::size_t Texture::pixelsHeld() const {
  const std::size_t own = static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
  std::size_t held = 0;
  if (page_) held += own;
  // The smaller levels take a third of the first.
  if (glName_) held += hasMipmaps_ ? own + own / 3 : own;
  if (ahead_) held += ahead_->bytes / sizeof(Color);
  return held;
}

std::size_t Texture::ownPixelsHeld() {
  std::size_t held = 0;
  for (const WeakRef<Texture>& picture : fromFiles)
    if (picture) held += picture->pixelsHeld();
  return held;
}

void Texture::keepOwnWithin(std::size_t mostPixels) {
  std::size_t held = 0;
  std::erase_if(fromFiles, [&held](const WeakRef<Texture>& picture) {
    if (!picture) return true;
    held += picture->pixelsHeld();
    return false;
  });
  if (held > mostPixels) {
    std::vector<Texture*> older;
    for (const WeakRef<Texture>& picture : fromFiles)
      if (picture->drawnIn_ < frame && picture->pixelsHeld()) older.push_back(picture.get());
    std::ranges::stable_sort(older, {}, [](const Texture* picture) { return picture->drawnIn_; });
    for (Texture* picture : older) {
      if (held <= mostPixels) break;
      held -= picture->pixelsHeld();
      picture->letGoPixels();
    }
  }
  ++frame;
}

void Texture::letGoPixels() {
  letGoAhead();
  if (glName_) {
    if (auto* renderer = sharedIfAny<Renderer>()) renderer->deleteTexture(glName_);
    glName_ = 0;
    hasMipmaps_ = false;
  }
  if (auto* pages = sharedIfAny<Pages>(); pages && page_) pages->letGoOf(*this);
  // What was learnt of its pixels is learnt again with them.
  runsKnown_ = false;
  shown_.clear();
}

Texture::~Texture() {
  letGoAhead();
  if (auto* renderer = sharedIfAny<Renderer>(); renderer && glName_) renderer->deleteTexture(glName_);
  if (auto* pages = sharedIfAny<Pages>(); pages && page_) pages->release(*this);
}

void Texture::letGoAhead() {
  // Held here until its mutex is let go, since the decoding thread may hold it no more.
  const std::shared_ptr<Ahead> ahead = std::exchange(ahead_, nullptr);
  if (!ahead) return;
  const std::lock_guard lock(ahead->mutex);
  if (ahead->state == Ahead::State::Waiting) ahead->state = Ahead::State::Dropped;
  ahead->framed.reset();
  ahead->giveBackBytes();
}

void Texture::decodeAhead() {
  if (ahead_ || file_.empty() || pixelsKnown() || !image_.pixels.empty() || size_.width > Pages::LARGEST_PICTURE ||
      size_.height > Pages::LARGEST_PICTURE)
    return;
  // Held with the border that a page gives it.
  const std::size_t bytes =
      static_cast<std::size_t>(size_.width + 2) * static_cast<std::size_t>(size_.height + 2) * sizeof(Color);
  // Where that is too much, the pixels held for pictures that nothing but the assets holds any more make room, the
  // oldest first: they are decoded when drawn, if ever.
  if (heldAhead + bytes > MOST_HELD_AHEAD)
    std::erase_if(heldAheadBy, [&](const WeakRef<Texture>& holder) {
      Texture* texture = holder.get();
      if (!texture || !texture->ahead_) return true;
      if (heldAhead + bytes <= MOST_HELD_AHEAD || texture->isShared()) return false;
      texture->letGoAhead();
      return true;
    });
  for (std::size_t held = heldAhead; held + bytes <= MOST_HELD_AHEAD;)
    if (heldAhead.compare_exchange_weak(held, held + bytes)) {
      auto ahead = std::make_shared<Ahead>();
      ahead->file = file_;
      ahead->mostBytes = fileBounds().packageFile;
      ahead->bytes = bytes;
      if (!aheadDecoder().add(ahead)) {
        ahead->giveBackBytes();
        return;
      }
      ahead_ = std::move(ahead);
      // Those that hold nothing any more go now and then.
      static std::size_t pruneAt = 64;
      if (heldAheadBy.size() >= pruneAt) {
        std::erase_if(heldAheadBy, [](const WeakRef<Texture>& holder) { return !holder || !holder->ahead_; });
        pruneAt = std::max<std::size_t>(64, 2 * heldAheadBy.size());
      }
      heldAheadBy.emplace_back(this);
      return;
    }
  if (!std::exchange(refusedAhead_, true)) refusedAhead.emplace_back(this);
}

void Texture::decodeRefusedAhead() {
  std::erase_if(refusedAhead, [](const WeakRef<Texture>& refused) {
    Texture* texture = refused.get();
    if (!texture) return true;
    // What nothing but the assets holds any more is decoded when it is drawn, if ever.
    const bool shown = texture->isShared();
    if (shown) texture->decodeAhead();
    const bool done = !shown || texture->ahead_ || texture->pixelsKnown() || !texture->image_.pixels.empty();
    if (done) texture->refusedAhead_ = false;
    return done;
  });
}

std::optional<Texture::Framed> Texture::framedAhead(bool& failed) {
  failed = false;
  std::shared_ptr<Ahead> ahead = std::exchange(ahead_, nullptr);
  if (!ahead) return std::nullopt;
  std::unique_lock lock(ahead->mutex);
  ahead->giveBackBytes();
  if (!refusedAhead.empty()) {
    lock.unlock();
    decodeRefusedAhead();
    lock.lock();
  }
  // Not begun yet: it is decoded here at once rather than waited for.
  if (ahead->state == Ahead::State::Waiting) {
    ahead->state = Ahead::State::Dropped;
    return std::nullopt;
  }
  ahead->decoded.wait(lock, [&ahead] { return ahead->state == Ahead::State::Done; });
  failed = ahead->decodedAhead && !ahead->framed;
  return std::move(ahead->framed);
}

std::optional<Image> Texture::decodedPixels() {
  // Drawn small, from its own texture, a picture that may lie on a page keeps what was made ahead for the page, which
  // takes it once the picture is drawn larger rather than decoding the file again then.
  const bool mayLieOnPage = !page_ && !ownTexture_ && !isPage_ && size_.width <= Pages::LARGEST_PICTURE &&
                            size_.height <= Pages::LARGEST_PICTURE;
  if (ahead_ && mayLieOnPage) {
    std::unique_lock lock(ahead_->mutex);
    if (ahead_->state != Ahead::State::Waiting) {
      ahead_->decoded.wait(lock, [this] { return ahead_->state == Ahead::State::Done; });
      if (const std::optional<Framed>& framed = ahead_->framed)
        return cut(framed->pixels, 1, 1, framed->pixels.width - 2, framed->pixels.height - 2);
    }
  }
  bool failed = false;
  if (std::optional<Framed> framed = framedAhead(failed))
    return cut(framed->pixels, 1, 1, framed->pixels.width - 2, framed->pixels.height - 2);
  if (failed) return std::nullopt;
  return Image::decode(readFile(file_, fileBounds().packageFile).value_or(""), Image::LONGEST_SIDE);
}

Texture::Framed Texture::Framed::of(const Image& image) {
  Framed framed{.pixels = Pages::bordered(image),
                .opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; })};
  findOpaqueRuns(image, framed.opaque, framed.runs, framed.largest);
  if (!framed.opaque) framed.bands = shownBands(image);
  return framed;
}

void Texture::patch(int x, int row, Image part, std::function<Image()> again) {
  version_ = nextVersion();
  runsKnown_ = false;
  // A page takes new pictures only where none lay; any other texture may change where its picture was clear.
  if (!isPage_) shown_.clear();
  // Until the pixels go to the graphics card, they take the part themselves, so that nothing piles up
  // where nothing is drawn.
  if (glName_ || image_.pixels.empty()) {
    // Nor does anything pile up where nothing is drawn and a texture keeps no pixels of its own: what the part covers
    // of earlier ones never shows.
    leaveOut(x, row, part.width, part.height);
    const int width = part.width, height = part.height;
    return patches_.push_back({x, row, width, height, std::move(part), std::move(again)});
  }
  const int width = std::min(part.width, image_.width - x);
  for (int line = 0; line < part.height && row + line < image_.height; ++line)
    std::copy_n(&part.at(0, line), std::max(width, 0), &image_.at(x, row + line));
}

std::size_t Texture::waitingBytes() const {
  std::size_t bytes = 0;
  for (const Patch& patch : patches_) bytes += patch.image.pixels.size() * sizeof(Color);
  return bytes;
}

void Texture::leaveOut(int x, int row, int width, int height) {
  // Mostly no part lies there: a new picture takes a free place.
  const auto overlaps = [&](const Patch& patch) {
    return patch.x < x + width && x < patch.x + patch.width && patch.row < row + height &&
           row < patch.row + patch.height;
  };
  if (std::ranges::none_of(patches_, overlaps)) return;
  // The parts are apart from each other, so their order does not count.
  std::vector<Patch> pieces;
  std::erase_if(patches_, [&](Patch& patch) {
    if (!overlaps(patch)) return false;
    const int right = patch.x + patch.width, bottom = patch.row + patch.height;
    const int fromX = std::max(patch.x, x), toX = std::min(right, x + width);
    const int fromRow = std::max(patch.row, row), toRow = std::min(bottom, row + height);
    if (fromX == patch.x && toX == right && fromRow == patch.row && toRow == bottom) return true;
    // What it shows round the box: the rows above and below it whole, and beside the box the rest of its rows.
    const Image pixels = patch.take();
    auto keep = [&](int left, int top, int until, int below) {
      if (left < until && top < below)
        pieces.push_back({left,
                          top,
                          until - left,
                          below - top,
                          cut(pixels, left - patch.x, top - patch.row, until - left, below - top),
                          {}});
    };
    keep(patch.x, patch.row, right, fromRow);
    keep(patch.x, toRow, right, bottom);
    keep(patch.x, fromRow, fromX, toRow);
    keep(toX, fromRow, right, toRow);
    return true;
  });
  std::ranges::move(pieces, std::back_inserter(patches_));
}

void Texture::letGoWaiting() {
  for (Patch& patch : patches_)
    if (patch.again) patch.image = {};
}

Image Texture::Patch::take() {
  Image pixels = image.pixels.empty() && again ? again() : std::move(image);
  // Made again unlike the first time, as when the file has changed since, it leaves the part clear.
  if (pixels.width != width || pixels.height != height) pixels = Image(width, height);
  return pixels;
}

Picture::Picture(Image image, std::string name)
    : texture(create<Texture>(std::move(image))), region({}, texture->size()), name(std::move(name)) {}

}  // namespace engine

namespace engine {

void Texture::noteOpaqueRuns(const Image& image) {
  OpaqueRuns runs;
  Rect largest;
  findOpaqueRuns(image, opaque_, runs, largest);
  noteOpaqueRuns(std::move(runs), largest, Size(image.width, image.height));
}

void Texture::noteOpaqueRuns(OpaqueRuns runs, Rect largest, Size size) {
  opaqueRuns_ = std::move(runs);
  runsKnown_ = static_cast<int>(size.width) == static_cast<int>(size_.width) &&
               static_cast<int>(size.height) == static_cast<int>(size_.height);
  largestOpaque_ = runsKnown_ ? largest : Rect();
}

void Texture::findOpaqueRuns(const Image& image, bool opaque, OpaqueRuns& opaqueRuns, Rect& largestOpaque) {
  // Runs shorter than this are of no use to what is drawn over.
  constexpr int SHORTEST_OPAQUE_RUN = 16;
  opaqueRuns.assign(opaque ? 0 : static_cast<std::size_t>(image.height), {});
  for (int row = 0; row < image.height && !opaque; ++row) {
    auto& runs = opaqueRuns[static_cast<std::size_t>(row)];
    const Color* line = image.pixels.data() + static_cast<std::ptrdiff_t>(row) * image.width;
    for (int x = 0; x < image.width;) {
      if (line[x].a != 255) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < image.width && line[x].a == 255) ++x;
      if (x - from >= SHORTEST_OPAQUE_RUN) runs.emplace_back(from, x);
    }
  }
  largestOpaque = {};
  if (opaque) return;
  // Row by row, how many rows up from it each column lies in a run; the largest box standing on the row is found
  // among those columns, each taken as the lowest of a box as wide as its neighbours let it be.
  std::vector<int> up(static_cast<std::size_t>(image.width) + 1, 0);
  std::vector<int> rising;
  int best = 0;
  for (int row = 0; row < image.height; ++row) {
    const auto& runs = opaqueRuns[static_cast<std::size_t>(row)];
    auto run = runs.begin();
    for (int x = 0; x < image.width; ++x) {
      while (run != runs.end() && run->second <= x) ++run;
      const bool opaque = run != runs.end() && run->first <= x;
      up[static_cast<std::size_t>(x)] = opaque ? up[static_cast<std::size_t>(x)] + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= image.width; ++x) {
      // Past the last column the heights fall to nothing, which closes every box still open.
      const int height = up[static_cast<std::size_t>(x)];
      while (!rising.empty() && up[static_cast<std::size_t>(rising.back())] >= height) {
        const int tallest = up[static_cast<std::size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (tallest * (x - left) > best) {
          best = tallest * (x - left);
          largestOpaque = Rect(static_cast<float>(left), static_cast<float>(row + 1 - tallest),
                               static_cast<float>(x - left), static_cast<float>(tallest));
        }
      }
      rising.push_back(x);
    }
  }
}

std::optional<Rect> Texture::largestOpaqueWithin(Rect region) const {
  if (opaque_) return opaqueWithin(region);
  if (!pixelsKnown() || drawnSmall_ || !patches_.empty() || !runsKnown_) return std::nullopt;
  const float left = std::ceil(region.x), right = std::floor(region.right());
  const float top = std::ceil(region.y), bottom = std::floor(region.top());
  // Sampled between two pixels, a pixel next to one that is not opaque is not either: one pixel in all round, of the
  // box and of the region, past which the picture's neighbours on a page may lie.
  const Rect box = Rect(largestOpaque_.x + 1, largestOpaque_.y + 1, largestOpaque_.width - 2, largestOpaque_.height - 2)
                       .overlap(Rect(left + 1, top + 1, right - left - 2, bottom - top - 2));
  if (box.width <= 0 || box.height <= 0) return std::nullopt;
  return box;
}

std::optional<Rect> Texture::opaqueWithin(Rect region) const {
  // Drawn small, the levels below blur what is opaque into what is not.
  if (!pixelsKnown() || drawnSmall_ || !patches_.empty() || (!opaque_ && !runsKnown_)) return std::nullopt;
  const int left = static_cast<int>(std::ceil(region.x)), right = static_cast<int>(std::floor(region.right()));
  const int top = static_cast<int>(std::ceil(region.y)), bottom = static_cast<int>(std::floor(region.top()));
  if (left < 0 || top < 0 || right > size_.width || bottom > size_.height || right - left < 3 || bottom - top < 3)
    return std::nullopt;
  // Sampled between two pixels, a pixel next to one that is not opaque is not either: one pixel in all round.
  if (opaque_) return Rect(left + 1, top + 1, right - left - 2, bottom - top - 2);
  const int middle = (top + bottom) / 2, centre = (left + right) / 2;
  std::optional<std::pair<int, int>> across;
  for (auto [from, to] : opaqueRuns_[static_cast<std::size_t>(middle)])
    if (from <= centre && centre < to) across = std::pair(std::max(from, left), std::min(to, right));
  if (!across) return std::nullopt;
  auto opaqueRow = [&](int row) {
    return std::ranges::any_of(opaqueRuns_[static_cast<std::size_t>(row)],
                               [&](auto run) { return run.first <= across->first && across->second <= run.second; });
  };
  int first = middle, last = middle + 1;
  while (first > top && opaqueRow(first - 1)) --first;
  while (last < bottom && opaqueRow(last)) ++last;
  const Rect box(across->first + 1, first + 1, across->second - across->first - 2, last - first - 2);
  if (box.width <= 0 || box.height <= 0) return std::nullopt;
  return box;
}

}  // namespace engine

namespace engine {
namespace {

/// Only pictures of so many pixels are looked at for where they are clear: a smaller one costs more in the draws that
/// go round what it leaves out than it saves.
constexpr int SMALLEST_BANDED = 128 * 128;
/// Rows are looked at in bands of so many at first, which are joined where joining costs no more than so many texels,
/// and then, cheapest first, until there are so many.
constexpr int FIRST_BAND_ROWS = 8;
constexpr int FREELY_JOINED = 64;
constexpr int MOST_BANDS = 8;
/// A sample reads the texels within a texel and a half of where it falls; this many more allow for how the graphics
/// card rounds.
constexpr int SAMPLED_AROUND = 3;
/// The bands are kept only where they leave out at least this share of the picture.
constexpr double LEAVES_OUT_AT_LEAST = 0.1;

int bandArea(const Texture::Band& band) {
  return band.right > band.left ? (band.bottom - band.top) * (band.right - band.left) : 0;
}

Texture::Band joined(const Texture::Band& a, const Texture::Band& b) {
  const bool aShows = a.right > a.left, bShows = b.right > b.left;
  if (!aShows || !bShows) return {a.top, b.bottom, aShows ? a.left : b.left, aShows ? a.right : b.right};
  return {a.top, b.bottom, std::min(a.left, b.left), std::max(a.right, b.right)};
}

}  // namespace

void Texture::noteShown(const Image& image, Point at) {
  if (std::optional<std::vector<Band>> bands = shownBands(image))
    noteShown(std::move(*bands), Size(image.width, image.height), at);
}

void Texture::noteShown(std::vector<Band> bands, Size size, Point at) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  for (Band& band : bands) band = {band.top + y, band.bottom + y, band.left + x, band.right + x};
  shown_.push_back({Rect(at, size), std::move(bands)});
}

std::optional<std::vector<Texture::Band>> Texture::shownBands(const Image& image) {
  if (image.width * image.height < SMALLEST_BANDED) return std::nullopt;
  // Of each row, the first column that is not clear and past the last.
  std::vector<std::pair<int, int>> rows(static_cast<std::size_t>(image.height), {image.width, 0});
  for (int row = 0; row < image.height; ++row) {
    const Color* line = image.pixels.data() + static_cast<std::ptrdiff_t>(row) * image.width;
    int first = 0, last = image.width;
    while (first < image.width && line[first].a == 0) ++first;
    while (last > first && line[last - 1].a == 0) --last;
    if (first < last) rows[static_cast<std::size_t>(row)] = {first, last};
  }
  std::vector<Band> bands;
  for (int top = 0; top < image.height; top += FIRST_BAND_ROWS) {
    const int bottom = std::min(image.height, top + FIRST_BAND_ROWS);
    int left = image.width, right = 0;
    for (int row = std::max(0, top - SAMPLED_AROUND); row < std::min(image.height, bottom + SAMPLED_AROUND); ++row) {
      left = std::min(left, rows[static_cast<std::size_t>(row)].first);
      right = std::max(right, rows[static_cast<std::size_t>(row)].second);
    }
    bands.push_back(left < right ? Band{top, bottom, left - SAMPLED_AROUND, right + SAMPLED_AROUND}
                                 : Band{top, bottom, 0, 0});
  }
  auto shows = [&] { return std::ranges::count_if(bands, [](const Band& band) { return band.right > band.left; }); };
  while (bands.size() > 1) {
    std::size_t cheapest = 0;
    int least = INT32_MAX;
    for (std::size_t at = 0; at + 1 < bands.size(); ++at) {
      const int cost = bandArea(joined(bands[at], bands[at + 1])) - bandArea(bands[at]) - bandArea(bands[at + 1]);
      if (cost < least) least = cost, cheapest = at;
    }
    if (least > FREELY_JOINED && shows() <= MOST_BANDS) break;
    bands[cheapest] = joined(bands[cheapest], bands[cheapest + 1]);
    bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
  }
  std::erase_if(bands, [](const Band& band) { return band.right <= band.left; });
  double kept = 0;
  for (const Band& band : bands) kept += bandArea(band);
  if (kept > (1 - LEAVES_OUT_AT_LEAST) * image.width * image.height) return std::nullopt;
  return bands;
}

const Texture::Shown* Texture::shownAround(Rect texels) const {
  constexpr float SLACK = 1e-2f;
  for (const Shown& shown : shown_)
    if (texels.x >= shown.picture.x - SLACK && texels.y >= shown.picture.y - SLACK &&
        texels.right() <= shown.picture.right() + SLACK && texels.top() <= shown.picture.top() + SLACK)
      return &shown;
  return nullptr;
}

}  // namespace engine
