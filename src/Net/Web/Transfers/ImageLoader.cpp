#include "Net/Web/Transfers/ImageLoader.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <system_error>

#include "Core/EventWrapper.h"
#include "Net/Web/Transfers/CacheFile.h"
#include "Net/Web/Transfers/TransferLog.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Records/Events/CoreEvents.h"

using engine::Picture;

/// Pixels from elsewhere, decoded to fit `side`, with the size that their header gives.
struct ImageLoader::Pixels {
  std::optional<engine::Image> image;
  engine::Size natural;

  static Pixels of(std::string_view bytes, int side) {
    const auto size = engine::Image::measure(bytes);
    return {engine::Image::decode(bytes, side), size.value_or(engine::Size())};
  }
};

struct ImageLoader::Loaded {
  Picture picture;
  /// The size that its file gives, which it shows at.
  engine::Size natural;

  explicit operator bool() const { return static_cast<bool>(picture); }
};

namespace {

constexpr int mostParallelDownloads = 5;
/// The pictures that attached games may wait for at once from one loader, queued or on their way, more than a screen
/// of a game shows. Past them a game's ask is refused and keeps its placeholder, so that a game that asks in a loop
/// holds no more of the program's memory.
constexpr std::ptrdiff_t MOST_GAME_DOWNLOADS = 256;
constexpr char emptyUrlError[] = "ImageLoader::loadImage >>> error: image url is empty";
/// What the log says of an attached game's address, which the game may have put the player's session in.
constexpr char GAME_ADDRESS[] = "(an attached game's)";

CacheFile cacheFileOf(const std::string& url) { return {"cache", url}; }

using Pixels = ImageLoader::Pixels;

ImageLoader::Loaded loaded(Pixels pixels, const CacheFile& file) {
  if (!pixels.image) return {};
  return {Picture(std::move(*pixels.image), file.path().string()), pixels.natural};
}

/// The pixels of a cached picture decoded at once, in the step that asks for it: past them a picture takes longer
/// than a frame to decode (one of 2048 a side some 60-80 ms, one of 4096 a side some 300).
constexpr float MOST_PIXELS_AT_ONCE = 1024 * 1024;

/// Whether the header names a picture too large to decode at once. One without a header that reads is not.
bool decodesAside(std::string_view bytes) {
  const auto size = engine::Image::measure(bytes);
  return size && size->width * size->height > MOST_PIXELS_AT_ONCE;
}

/// A file that no longer decodes is deleted, so that it is fetched again. With `large`, a picture too large to decode
/// at once is left undecoded and `large` is set. It is decoded to fit `side`.
ImageLoader::Loaded readCached(const std::string& url, int side, bool* large = nullptr) {
  const CacheFile file = cacheFileOf(url);
  if (!file.exists()) return {};
  const std::string bytes = engine::readFile(file.path(), engine::fileBounds().cachedPicture).value_or("");
  if (large && decodesAside(bytes)) {
    engine::log("ImageLoader::loadImage >>> image exists[path={}]", file.path().string());
    *large = true;
    return {};
  }
  ImageLoader::Loaded picture = loaded(Pixels::of(bytes, side), file);
  if (picture) {
    engine::log("ImageLoader::loadImage >>> image exists[path={}]", file.path().string());
  } else {
    file.remove();
  }
  return picture;
}

/// The pixels of a picture decoded aside: on the HTTP client's thread as a body arrives, or on a thread of its own for
/// a cached one. A large picture takes a good part of a second to decode.
using Decoded = std::shared_ptr<Pixels>;

/// Decoded as it arrives, to fit `side`.
engine::HttpRequest pictureRequest(const std::string& url, int side, bool followRedirects = true) {
  return {.url = url, .followRedirects = followRedirects, .digest = [side](std::string_view body) -> std::any {
            return std::make_shared<Pixels>(Pixels::of(body, side));
          }};
}

ImageLoader::Loaded decodedPicture(const engine::HttpResponse& response, const CacheFile& file) {
  const auto* decoded = std::any_cast<Decoded>(&response.digested);
  if (!decoded || !*decoded) return {};
  return loaded(std::move(**decoded), file);
}

/// Empty unless the body is a picture and has been written. The log tells the address as `logged`.
ImageLoader::Loaded keep(const std::string& url, const engine::HttpResponse& response, std::string_view logged) {
  logTransferEnd("ImageLoader::onLoadComplete", logged, response);
  const CacheFile file = cacheFileOf(url);
  ImageLoader::Loaded picture = response.succeeded ? decodedPicture(response, file) : ImageLoader::Loaded();
  if (!picture) return {};
  engine::log("ImageLoader::onLoadComplete >>> [file path={}]", file.path().string());
  return file.write(response.body) ? picture : ImageLoader::Loaded();
}

/// The side of the pixels that a view of `size` needs: twice its own, for a screen of up to twice the size that the
/// views are laid out for. A view of no size shows the picture as large as it is.
int sideFor(engine::Size size) {
  const int most = engine::pictureBounds().outsideSide;
  if (size.width <= 0 || size.height <= 0) return most;
  return static_cast<int>(std::min<float>(std::ceil(2 * std::max(size.width, size.height)), most));
}

void dispatchEventOnFinish(std::string_view name, const ImageAsker& asker = ImageAsker::program()) {
  if (name.empty()) return;
  if (asker.game && !isAttachedGameEvent(name))
    return engine::log("ImageLoader >>> refused the finish event {} of an attached game: it is the program's", name);
  dispatchEvent(Event<>{name});
}

}  // namespace

bool isAttachedGameEvent(std::string_view name) { return engine::events().listenerCount(name) == 0; }

ImageLoader* ImageLoader::getInstance() { return &engine::shared<ImageLoader>(); }
WebImageDownloader* WebImageDownloader::getInstance() { return &engine::shared<WebImageDownloader>(); }

void ImageLoader::loadImage(engine::Node* container, const std::string& url, engine::Point anchor,
                            std::string_view placeholder, Event<> finishEvent, engine::Size size, ImageAsker asker) {
  if (!container) return engine::logLine("ImageLoader::loadImage >>> error: container is nullptr");
  stopWaitingForOthers(container, url);
  const ImageLoadInfo info{container, anchor, std::string(finishEvent.name), size, asker};
  if (!placeholder.empty()) {
    Picture standIn = engine::assets().picture(placeholder);
    const engine::Size natural = standIn.size();
    info.attachImageToContainer({std::move(standIn), natural});
  }
  if (url.empty()) return engine::logLine(emptyUrlError);
  // A picture being read from the cache aside has its file there: it is waited for as a download is.
  const auto under = downloads_.find(url);
  bool large = false;
  if (under == downloads_.end() || !under->second.fromCache) {
    bool refused = false;
    const Loaded cached = pictureOf(url, sideFor(size), &large, refused);
    if (cached && info.attachImageToContainer(cached)) dispatchEventOnFinish(info.finishEvent, asker);
    if (cached || refused) return;
  }

  if (asker.game && !downloads_.contains(url) && std::ranges::count_if(downloads_, [](const auto& entry) {
                                                   return !entry.second.followRedirects;
                                                 }) >= MOST_GAME_DOWNLOADS)
    return engine::logLine("ImageLoader::loadImage >>> refused: the attached game waits for too many pictures");
  engine::log("ImageLoader::loadImage >>> image url={}", asker.game ? GAME_ADDRESS : url);
  if (!downloads_.contains(url)) {
    queue_.push_back(url);
    downloads_[url].fromCache = large;
  }
  Download& download = downloads_[url];
  download.waiting.push_back(info);
  waitsFor_[container] = url;
  if (asker.game) download.followRedirects = false;
  loadNext();
}

void ImageLoader::loadImage(const std::string& url, bool waiting, Event<> finishEvent) {
  if (url.empty()) return engine::logLine(emptyUrlError);
  // A picture too large to decode at once is there by its header: it is decoded aside when it is shown.
  bool large = false;
  if (readCached(url, sideFor({}), &large) || large) return dispatchEventOnFinish(finishEvent.name);
  if (waiting) dispatchEvent(NTF_WAITING, true);
  engine::http().sendImmediate(
      engine::HttpKind::Picture, pictureRequest(url, sideFor({})),
      [url, waiting, name = std::string(finishEvent.name)](const engine::HttpResponse& response) {
        if (waiting) dispatchEvent(NTF_WAITING, false);
        if (keep(url, response, url)) dispatchEventOnFinish(name);
      });
}

std::string ImageLoader::getLocalImagePath(const std::string& url) const { return cacheFileOf(url).path().string(); }

ImageLoader::Loaded ImageLoader::pictureOf(const std::string& url, int side, bool* large, bool& refused) {
  if (const auto found = shown_.find(url); found != shown_.end()) {
    const Shown& shown = found->second;
    // Shared where it holds as many pixels as the view needs.
    const bool enough = std::max(shown.region.width, shown.region.height) >= static_cast<float>(side) ||
                        shown.region.size() == shown.natural;
    if (engine::Texture* texture = shown.texture; texture && enough)
      return {Picture(RefPtr<engine::Texture>(texture), shown.region, shown.name), shown.natural};
  }
  Loaded picture = readCached(url, side, large);
  refused = picture && !noteShown(url, picture);
  return refused ? Loaded() : picture;
}

bool ImageLoader::noteShown(const std::string& url, const Loaded& loaded) {
  std::erase_if(shown_, [](const auto& entry) { return !entry.second.texture; });
  // The pictures from elsewhere hold no more pixels together than their bound: past it, one more is not shown.
  const auto pixelsOf = [](const engine::Texture& texture) {
    return static_cast<std::int64_t>(texture.size().width) * static_cast<std::int64_t>(texture.size().height);
  };
  std::int64_t held = pixelsOf(*loaded.picture.texture);
  for (const auto& [address, shown] : shown_)
    if (address != url) held += pixelsOf(*shown.texture);
  if (held > engine::pictureBounds().outsideHeld) {
    engine::log("ImageLoader >>> refused a picture of {} x {}: the pictures shown hold {} pixels",
                loaded.picture.size().width, loaded.picture.size().height, held);
    return false;
  }
  shown_[url] = {loaded.picture.texture, loaded.picture.region, loaded.picture.name, loaded.natural};
  return true;
}

ImageLoader::ImageLoader() = default;

ImageLoader::~ImageLoader() {
  // A read under way ends before the loader does; what it posts finds nobody.
  for (std::future<void>& read : reads_) read.wait();
}

void ImageLoader::clear() {
  downloads_.clear();
  waitsFor_.clear();
  queue_.clear();
}

// Otherwise a slow download would replace the picture that the container was given after it.
void ImageLoader::stopWaitingForOthers(const engine::Node* container, const std::string& url) {
  const auto wait = waitsFor_.find(container);
  if (wait == waitsFor_.end() || wait->second == url) return;
  if (const auto other = downloads_.find(wait->second); other != downloads_.end())
    std::erase_if(other->second.waiting,
                  [container](const ImageLoadInfo& info) { return info.container.get() == container; });
  waitsFor_.erase(wait);
}

void ImageLoader::forgetWaits(const std::string& url, const Download& download) {
  for (const ImageLoadInfo& info : download.waiting)
    if (const auto wait = waitsFor_.find(info.container.get()); wait != waitsFor_.end() && wait->second == url)
      waitsFor_.erase(wait);
}

void ImageLoader::noteWaits(const std::string& url, const Download& download) {
  for (const ImageLoadInfo& info : download.waiting) waitsFor_[info.container.get()] = url;
}

void ImageLoader::loadNext() {
  if (queue_.empty() || loadingCount_ >= mostParallelDownloads) return;
  engine::log("ImageLoader::loadNext >>> loading count={}", ++loadingCount_);
  const std::string url = queue_.front();
  queue_.pop_front();
  const auto download = downloads_.find(url);
  const int side = download == downloads_.end() ? sideFor({}) : sideOf(download->second);
  if (download != downloads_.end() && download->second.fromCache) return readAside(url, side);
  const bool followRedirects = download == downloads_.end() || download->second.followRedirects;
  engine::http().sendImmediate(engine::HttpKind::Picture, pictureRequest(url, side, followRedirects),
                               [this, url](const engine::HttpResponse& response) { onLoadComplete(url, response); });
}

void ImageLoader::onLoadComplete(const std::string& url, const engine::HttpResponse& response) {
  engine::log("ImageLoader::onLoadComplete >>> loading count={}", --loadingCount_);
  // It is taken out first, since the listeners of a finish event may ask for more pictures.
  auto entry = downloads_.extract(url);
  if (entry) forgetWaits(url, entry.mapped());
  // A picture that an attached game asked for is not followed elsewhere.
  const std::string_view logged =
      !entry || !entry.mapped().followRedirects ? std::string_view(GAME_ADDRESS) : std::string_view(url);
  if (!entry) {
    engine::log("ImageLoader::onLoadComplete >>> error. Infos not exist.[url={}]", logged);
  } else if (const Loaded picture = keep(url, response, logged)) {
    if (noteShown(url, picture))
      for (const ImageLoadInfo& info : entry.mapped().waiting)
        if (info.attachImageToContainer(picture)) dispatchEventOnFinish(info.finishEvent, info.asker);
  } else if (int& retries = entry.mapped().retries; retries > 0) {
    engine::log("ImageLoader::Retry >>> {} [url={}]", --retries, logged);
    noteWaits(url, entry.mapped());
    downloads_.insert(std::move(entry));
    queue_.push_back(url);
  }
  loadNext();
}

int ImageLoader::sideOf(const Download& download) {
  int side = download.waiting.empty() ? sideFor({}) : 1;
  for (const ImageLoadInfo& info : download.waiting) side = std::max(side, sideFor(info.size));
  return side;
}

void ImageLoader::readAside(const std::string& url, int side) {
  std::erase_if(reads_, [](const std::future<void>& read) {
    return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  const auto read = [path = cacheFileOf(url).path(), most = engine::fileBounds().cachedPicture, side] {
    const auto bytes = engine::readFile(path, most);
    return std::make_shared<Pixels>(bytes ? Pixels::of(*bytes, side) : Pixels());
  };
  try {
    reads_.push_back(std::async(std::launch::async,
                                [read, mailbox = engine::scheduler().mailbox(), watch = std::weak_ptr(self_), url] {
                                  Decoded decoded = read();
                                  mailbox->post([watch, url, decoded] {
                                    if (const auto self = watch.lock()) (*self)->onReadAside(url, decoded);
                                  });
                                }));
  } catch (const std::system_error&) {
    // A computer with no thread to spare decodes it here, as a smaller picture is.
    onReadAside(url, read());
  }
}

void ImageLoader::onReadAside(const std::string& url, const Decoded& decoded) {
  engine::log("ImageLoader::onLoadComplete >>> loading count={}", --loadingCount_);
  auto entry = downloads_.extract(url);
  if (entry) forgetWaits(url, entry.mapped());
  const CacheFile file = cacheFileOf(url);
  if (!entry) {
    engine::log("ImageLoader::onLoadComplete >>> error. Infos not exist.[url={}]", GAME_ADDRESS);
  } else if (decoded->image) {
    const Loaded picture = loaded(std::move(*decoded), file);
    if (noteShown(url, picture))
      for (const ImageLoadInfo& info : entry.mapped().waiting)
        if (info.attachImageToContainer(picture)) dispatchEventOnFinish(info.finishEvent, info.asker);
  } else {
    // A file that no longer decodes is fetched again.
    file.remove();
    entry.mapped().fromCache = false;
    noteWaits(url, entry.mapped());
    downloads_.insert(std::move(entry));
    queue_.push_back(url);
  }
  loadNext();
}

bool ImageLoader::ImageLoadInfo::attachImageToContainer(const Loaded& loaded) const {
  const Picture& picture = loaded.picture;
  // Whatever way a picture comes, its pixels are weighed here before they go into a game's view.
  if (picture && !asker.mayShow(*picture.texture)) {
    engine::log("ImageLoader >>> refused a picture of {} x {}: the attached game has no room for it",
                picture.texture->size().width, picture.texture->size().height);
    return false;
  }
  const auto sprite = create<engine::Sprite>(picture);
  // Scaled down as it was decoded, it shows at the size of its file all the same.
  const float width = size.width > 0 && size.height > 0 ? size.width : loaded.natural.width;
  if (width > 0 && sprite->size().width > 0 && width != sprite->size().width)
    sprite->setScale(width / sprite->size().width);
  sprite->setAnchor(anchor);
  container->removeChildren();
  container->add(sprite);
  return true;
}
