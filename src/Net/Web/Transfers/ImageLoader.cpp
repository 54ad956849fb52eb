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

Picture decode(std::string_view bytes, const CacheFile& file) {
  auto image = engine::Image::decode(bytes);
  return image ? Picture(std::move(*image), file.path().string()) : Picture();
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
/// at once is left undecoded and `large` is set.
Picture readCached(const std::string& url, bool* large = nullptr) {
  const CacheFile file = cacheFileOf(url);
  if (!file.exists()) return {};
  const std::string bytes = engine::readFile(file.path(), engine::fileBounds().cachedPicture).value_or("");
  if (large && decodesAside(bytes)) {
    engine::log("ImageLoader::loadImage >>> image exists[path={}]", file.path().string());
    *large = true;
    return {};
  }
  Picture picture = decode(bytes, file);
  if (picture) {
    engine::log("ImageLoader::loadImage >>> image exists[path={}]", file.path().string());
  } else {
    file.remove();
  }
  return picture;
}

/// The pixels of a picture decoded aside: on the HTTP client's thread as a body arrives, or on a thread of its own for
/// a cached one. A large picture takes a good part of a second to decode.
using Decoded = std::shared_ptr<std::optional<engine::Image>>;

std::any decodeOnArrival(std::string_view body) {
  return Decoded(std::make_shared<std::optional<engine::Image>>(engine::Image::decode(body)));
}

engine::HttpRequest pictureRequest(const std::string& url, bool followRedirects = true) {
  return {.url = url, .followRedirects = followRedirects, .digest = decodeOnArrival};
}

Picture decodedPicture(const engine::HttpResponse& response, const CacheFile& file) {
  const auto* decoded = std::any_cast<Decoded>(&response.digested);
  if (!decoded || !*decoded || !**decoded) return {};
  return Picture(std::move(***decoded), file.path().string());
}

/// Empty unless the body is a picture and has been written. The log tells the address as `logged`.
Picture keep(const std::string& url, const engine::HttpResponse& response, std::string_view logged) {
  logTransferEnd("ImageLoader::onLoadComplete", logged, response);
  const CacheFile file = cacheFileOf(url);
  Picture picture = response.succeeded ? decodedPicture(response, file) : Picture();
  if (!picture) return {};
  engine::log("ImageLoader::onLoadComplete >>> [file path={}]", file.path().string());
  return file.write(response.body) ? picture : Picture();
}

void dispatchEventOnFinish(std::string_view name, ImageAsker asker = ImageAsker::Program) {
  if (name.empty()) return;
  if (asker == ImageAsker::AttachedGame && !isAttachedGameEvent(name))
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
  if (!placeholder.empty()) info.attachImageToContainer(engine::assets().picture(placeholder));
  if (url.empty()) return engine::logLine(emptyUrlError);
  // A picture being read from the cache aside has its file there: it is waited for as a download is.
  const auto under = downloads_.find(url);
  bool large = false;
  if (under == downloads_.end() || !under->second.fromCache) {
    if (const Picture cached = pictureOf(url, &large)) {
      info.attachImageToContainer(cached);
      return dispatchEventOnFinish(info.finishEvent, asker);
    }
  }

  if (asker == ImageAsker::AttachedGame && !downloads_.contains(url) &&
      std::ranges::count_if(downloads_, [](const auto& entry) { return !entry.second.followRedirects; }) >=
          MOST_GAME_DOWNLOADS)
    return engine::logLine("ImageLoader::loadImage >>> refused: the attached game waits for too many pictures");
  engine::log("ImageLoader::loadImage >>> image url={}", asker == ImageAsker::AttachedGame ? GAME_ADDRESS : url);
  if (!downloads_.contains(url)) {
    queue_.push_back(url);
    downloads_[url].fromCache = large;
  }
  Download& download = downloads_[url];
  download.waiting.push_back(info);
  waitsFor_[container] = url;
  if (asker == ImageAsker::AttachedGame) download.followRedirects = false;
  loadNext();
}

void ImageLoader::loadImage(const std::string& url, bool waiting, Event<> finishEvent) {
  if (url.empty()) return engine::logLine(emptyUrlError);
  // A picture too large to decode at once is there by its header: it is decoded aside when it is shown.
  bool large = false;
  if (readCached(url, &large) || large) return dispatchEventOnFinish(finishEvent.name);
  if (waiting) dispatchEvent(NTF_WAITING, true);
  engine::http().sendImmediate(
      engine::HttpKind::Picture, pictureRequest(url),
      [url, waiting, name = std::string(finishEvent.name)](const engine::HttpResponse& response) {
        if (waiting) dispatchEvent(NTF_WAITING, false);
        if (keep(url, response, url)) dispatchEventOnFinish(name);
      });
}

std::string ImageLoader::getLocalImagePath(const std::string& url) const { return cacheFileOf(url).path().string(); }

Picture ImageLoader::pictureOf(const std::string& url, bool* large) {
  if (const auto found = shown_.find(url); found != shown_.end()) {
    if (engine::Texture* texture = found->second.texture)
      return Picture(RefPtr<engine::Texture>(texture), found->second.region, found->second.name);
  }
  Picture picture = readCached(url, large);
  if (picture) noteShown(url, picture);
  return picture;
}

void ImageLoader::noteShown(const std::string& url, const Picture& picture) {
  std::erase_if(shown_, [](const auto& entry) { return !entry.second.texture; });
  shown_[url] = {picture.texture, picture.region, picture.name};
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
  if (download != downloads_.end() && download->second.fromCache) return readAside(url);
  const bool followRedirects = download == downloads_.end() || download->second.followRedirects;
  engine::http().sendImmediate(engine::HttpKind::Picture, pictureRequest(url, followRedirects),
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
  } else if (const Picture picture = keep(url, response, logged)) {
    noteShown(url, picture);
    for (const ImageLoadInfo& info : entry.mapped().waiting) {
      info.attachImageToContainer(picture);
      dispatchEventOnFinish(info.finishEvent, info.asker);
    }
  } else if (int& retries = entry.mapped().retries; retries > 0) {
    engine::log("ImageLoader::Retry >>> {} [url={}]", --retries, logged);
    noteWaits(url, entry.mapped());
    downloads_.insert(std::move(entry));
    queue_.push_back(url);
  }
  loadNext();
}

void ImageLoader::readAside(const std::string& url) {
  std::erase_if(reads_, [](const std::future<void>& read) {
    return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  const auto read = [path = cacheFileOf(url).path(), most = engine::fileBounds().cachedPicture] {
    const auto bytes = engine::readFile(path, most);
    return std::make_shared<std::optional<engine::Image>>(bytes ? engine::Image::decode(*bytes) : std::nullopt);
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
  } else if (*decoded) {
    const Picture picture(std::move(**decoded), file.path().string());
    noteShown(url, picture);
    for (const ImageLoadInfo& info : entry.mapped().waiting) {
      info.attachImageToContainer(picture);
      dispatchEventOnFinish(info.finishEvent, info.asker);
    }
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

void ImageLoader::ImageLoadInfo::attachImageToContainer(Picture picture) const {
  const auto sprite = create<engine::Sprite>(std::move(picture));
  if (size.width > 0 && size.height > 0 && sprite->size().width > 0)
    sprite->setScale(size.width / sprite->size().width);
  sprite->setAnchor(anchor);
  container->removeChildren();
  container->add(sprite);
}
