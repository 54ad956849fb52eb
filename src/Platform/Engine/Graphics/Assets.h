// Loads the package's pictures, sheets and descriptions, each once.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Platform/Engine/Base/Value.h"
#include "Platform/Engine/Graphics/Texture.h"

namespace engine {

class Assets {
 public:
  enum class Kind { Picture, Sheet, Animation };

  /// A frame of a loaded sheet, or a picture file. A missing one is reported and comes back empty.
  /// A file outside the package (an absolute path) is read anew each time, and may just fail.
  Picture picture(std::string_view nameOrPath);
  /// The same without the report, for pictures that need not exist.
  Picture findPicture(std::string_view nameOrPath);
  void loadSheet(std::string_view path);

  /// The content of a JSON file of the package: a text style, an animation, particles.
  const Value& description(std::string_view path);
  /// From now on the animation is also known by the name in its file.
  void loadAnimation(std::string_view path);
  const Value& animation(std::string_view nameOrPath);

  /// Loads one file a frame and then calls back, also for a missing file, with the share of the
  /// files asked for together that is done. The share is 1 for the last.
  void loadLater(Kind kind, std::string path, std::function<void(float progress)> done);

  /// Gives up the files that nothing shows. Sheets stay.
  void dropUnusedPictures();

 private:
  struct Request {
    Kind kind;
    std::string path;
    std::function<void(float)> done;
  };
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  /// Sprites are made by name many times a step, as cards are dealt and played: a name is hashed rather than
  /// compared with many others.
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  void loadNext();

  ByName<Picture> frames_;
  ByName<RefPtr<Texture>> textures_;
  ByName<Value> descriptions_;
  ByName<std::string> animationPaths_;
  std::deque<Request> requests_;
  int requestsDone_ = 0;
};

Assets& assets();

}  // namespace engine
