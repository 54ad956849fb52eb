// Shows pictures from the web in the views' containers, and fetches each only once per installation.
#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"
#include "Platform/Engine/Base/Object.h"
#include "Records/Event.h"

namespace engine {
class Node;
class Texture;
struct HttpResponse;
struct Image;
struct Picture;
}  // namespace engine

/// Who asks for a picture. An attached game's pictures come from the host that it names alone, never through a
/// redirect, and its finish event is the game's own: it goes out only while nothing of the program listens to it.
enum class ImageAsker { Program, AttachedGame };

/// Whether an attached game may send this finish event: nothing of the program listens to it.
bool isAttachedGameEvent(std::string_view name);

class ImageLoader {
 public:
  ImageLoader();
  ~ImageLoader();
  ImageLoader(const ImageLoader&) = delete;
  ImageLoader& operator=(const ImageLoader&) = delete;

  static ImageLoader* getInstance();

  /// Makes the picture the container's only child, with `anchor` at the container's origin. Until it
  /// arrives, and if it never does, the `placeholder` of the package stands there. With a `size`,
  /// both are scaled to its width. `finishEvent` comes when the picture is in place.
  void loadImage(engine::Node* container, const std::string& url, engine::Point anchor = {},
                 std::string_view placeholder = "", Event<> finishEvent = {}, engine::Size size = {},
                 ImageAsker asker = ImageAsker::Program);
  /// Only fetches into the cache, in one try; `waiting` shows the waiting overlay meanwhile.
  /// `finishEvent` comes when the file is there.
  void loadImage(const std::string& url, bool waiting, Event<> finishEvent = {});
  /// Where the picture is cached, or would be once fetched.
  std::string getLocalImagePath(const std::string& url) const;

 protected:
  /// Lets go of every waiting container.
  void clear();

 private:
  struct ImageLoadInfo {
    RefPtr<engine::Node> container;
    engine::Point anchor;
    std::string finishEvent;
    engine::Size size;
    ImageAsker asker = ImageAsker::Program;

    void attachImageToContainer(engine::Picture picture) const;
  };
  struct Download {
    std::vector<ImageLoadInfo> waiting;
    int retries = 2;
    bool followRedirects = true;
    /// The picture is in the cache, too large to decode in a frame: it is read and decoded aside, in a download's
    /// place.
    bool fromCache = false;
  };

  /// A picture that a view shows, by its address.
  struct Shown {
    WeakRef<engine::Texture> texture;
    engine::Rect region;
    std::string name;
  };

  /// While a view shows the picture of the address, another view shares its texture rather than reading the file
  /// again, so that a list that names one picture many times holds it once. Otherwise the cached file, if any.
  engine::Picture pictureOf(const std::string& url, bool* large);
  /// Keeps where a shown picture is, and forgets the pictures that nothing shows any more.
  void noteShown(const std::string& url, const engine::Picture& picture);
  void stopWaitingForOthers(const engine::Node* container, const std::string& url);
  /// The containers of a download that has been taken out wait no more.
  void forgetWaits(const std::string& url, const Download& download);
  /// What each waiting container waits for, so that a new wish finds its old one at once.
  void noteWaits(const std::string& url, const Download& download);
  void loadNext();
  void onLoadComplete(const std::string& url, const engine::HttpResponse& response);
  void readAside(const std::string& url);
  void onReadAside(const std::string& url, const std::shared_ptr<std::optional<engine::Image>>& decoded);

  std::map<std::string, Download> downloads_;
  std::unordered_map<const engine::Node*, std::string> waitsFor_;
  std::map<std::string, Shown> shown_;
  std::deque<std::string> queue_;
  int loadingCount_ = 0;
  std::vector<std::future<void>> reads_;
  /// What the reads aside come back to, while the loader lives.
  std::shared_ptr<ImageLoader*> self_ = std::make_shared<ImageLoader*>(this);
};

/// The loader of the attached games: the same cache, but downloads of its own that can be dropped.
class WebImageDownloader : private ImageLoader {
 public:
  static WebImageDownloader* getInstance();

  void loadImage(engine::Node* container, const std::string& url, engine::Point anchor = {},
                 std::string_view placeholder = "", engine::Size size = {}, Event<> finishEvent = {}) {
    ImageLoader::loadImage(container, url, anchor, placeholder, finishEvent, size, ImageAsker::AttachedGame);
  }
  using ImageLoader::clear;
};
