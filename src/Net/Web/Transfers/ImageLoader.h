// Shows pictures from the web in the views' containers, and fetches each only once per installation.
#pragma once

#include <deque>
#include <functional>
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
/// Its asks carry the room that the game has for pixels, which weighs each picture and placeholder before it goes
/// into the game's view: one that does not fit is not shown there.
struct ImageAsker {
  /// Whether the game's view may take the texture's pixels, which it counts where it may.
  using PixelRoom = std::function<bool(const engine::Texture&)>;

  static ImageAsker program() { return {}; }
  static ImageAsker attachedGame(PixelRoom room) { return {.game = true, .room = std::move(room)}; }

  bool game = false;
  PixelRoom room;

  /// Whether the picture may go into the asker's view. A game's ask without its room takes none.
  bool mayShow(const engine::Texture& texture) const { return !game || (room && room(texture)); }
};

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
                 ImageAsker asker = ImageAsker::program());
  /// Only fetches into the cache, in one try; `waiting` shows the waiting overlay meanwhile.
  /// `finishEvent` comes when the file is there.
  void loadImage(const std::string& url, bool waiting, Event<> finishEvent = {});
  /// Where the picture is cached, or would be once fetched.
  std::string getLocalImagePath(const std::string& url) const;

  /// A picture as the loader shows it, and the pixels that it is made of once decoded: their file's, or fewer where
  /// the views need no more.
  struct Loaded;
  struct Pixels;

 protected:
  /// Lets go of every waiting container.
  void clear();

 private:
  struct ImageLoadInfo {
    RefPtr<engine::Node> container;
    engine::Point anchor;
    std::string finishEvent;
    engine::Size size;
    ImageAsker asker;

    /// False where the asker's view has no room for it, and it is not shown.
    bool attachImageToContainer(const Loaded& loaded) const;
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
    engine::Size natural;
  };

  /// While a view shows the picture of the address, another view shares its texture rather than reading the file
  /// again, so that a list that names one picture many times holds it once. Otherwise the cached file, if any.
  /// Of `side` pixels at most, or as many as are shared. `refused` tells that it is cached but past the bound of what
  /// the pictures shown hold.
  Loaded pictureOf(const std::string& url, int side, bool* large, bool& refused);
  /// Keeps where a shown picture is, and forgets the pictures that nothing shows any more.
  /// False where the pictures shown would hold more pixels than their bound with it, and it is not to be shown.
  bool noteShown(const std::string& url, const Loaded& loaded);
  /// The side that the views waiting for a download need its pixels to have.
  static int sideOf(const Download& download);
  void stopWaitingForOthers(const engine::Node* container, const std::string& url);
  /// The containers of a download that has been taken out wait no more.
  void forgetWaits(const std::string& url, const Download& download);
  /// What each waiting container waits for, so that a new wish finds its old one at once.
  void noteWaits(const std::string& url, const Download& download);
  void loadNext();
  void onLoadComplete(const std::string& url, const engine::HttpResponse& response);
  void readAside(const std::string& url, int side);
  void onReadAside(const std::string& url, const std::shared_ptr<Pixels>& decoded);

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

  void loadImage(ImageAsker::PixelRoom room, engine::Node* container, const std::string& url, engine::Point anchor = {},
                 std::string_view placeholder = "", engine::Size size = {}, Event<> finishEvent = {}) {
    ImageLoader::loadImage(container, url, anchor, placeholder, finishEvent, size,
                           ImageAsker::attachedGame(std::move(room)));
  }
  using ImageLoader::clear;
};
