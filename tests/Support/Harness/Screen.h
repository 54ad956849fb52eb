// Reads and drives whatever the director shows, as a player would: by what is visible, through real touches.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Scene/Node.h"

namespace support {

/// What could not be found or did not happen. It fails the test, and ends `drive`.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A text or picture in sight.
struct Sight {
  engine::Node* node;
  std::string name;
  bool isText;
  /// The part that is on the surface and not clipped.
  engine::Rect box;
};

/// A target is a text (blanks ignored; a whole text wins over one that only contains it), a picture's
/// path, a sheet frame's name or an animation's name. Of several, the topmost counts.
class Screen {
 public:
  static constexpr float PATIENCE = 60;

  /// In drawing order.
  std::vector<Sight> list() const;
  std::optional<Sight> find(std::string_view target) const;
  /// Only a text that is the whole of `text`, blanks ignored, as a button's caption is; of several, the topmost.
  std::optional<Sight> findWhole(std::string_view text) const;
  bool shows(std::string_view target) const { return find(target).has_value(); }
  /// Every node of a class that is in the scene, hidden ones too, in drawing order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (engine::Node* node : nodes())
      if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
    return found;
  }
  /// The topmost node of a class, or null.
  template <class T>
  T* top() const {
    auto found = all<T>();
    return found.empty() ? nullptr : found.back();
  }

  /// One frame. Web replies take no game time: it first waits for those that are on their way.
  void step();
  void wait(float seconds);
  /// Steps until the condition holds, or fails after `seconds` of game time.
  void until(const std::function<bool()>& condition, std::string_view what = "the condition", float seconds = PATIENCE);
  void until(std::string_view target, float seconds = PATIENCE);
  void untilGone(std::string_view target, float seconds = PATIENCE);
  /// For work on threads of its own: steps until the condition holds, resting a little between frames, and fails
  /// after `seconds` of real time.
  void untilInRealTime(const std::function<bool()>& condition, std::string_view what, float seconds = 20);
  /// Runs before each frame: for stand-ins that keep the game's time.
  void everyFrame(std::function<void(float seconds)> hook) { hooks_.push_back(std::move(hook)); }
  /// Takes the place of the director's step in each frame, to time or to draw the frames. It must step the
  /// director by one frame.
  void runFramesWith(std::function<void()> runner) { runner_ = std::move(runner); }

  void tap(std::string_view target);
  void tap(engine::Point location);
  void tap(const engine::Node* node) { tap(node->worldBox().center()); }
  void drag(engine::Point from, engine::Point to, float seconds = 0.25f);
  void back();
  /// Into the box that is being edited.
  void type(std::string_view text);

  /// The texts in sight, for a report of what went wrong.
  std::string describe() const;
  /// What a player would frown at among the sights under `root`: a text or picture cut by the edge of the screen,
  /// and a text over another text. A line for each; none when all is well.
  std::vector<std::string> layoutFaults(const engine::Node* root) const;

  void shot(const std::filesystem::path& file);
  /// Names the screen. With PELMAR_GALLERY set it is saved as build/gallery/<name>.png, with the
  /// size appended unless that is 1280 x 720.
  void gallery(std::string_view name);

 private:
  std::vector<engine::Node*> nodes() const;
  void awaitWebReplies();
  void runFrame();

  std::vector<std::function<void(float)>> hooks_;
  std::function<void()> runner_;
  bool webIsStalled_ = false;
};

}  // namespace support
