// When a frame is drawn and how long the loop may rest: a frame only when what it shows has changed, and rest
// until input, a posted call or the next timer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Engine/Graphics/DrawList.h"

namespace engine {

class FramePacer {
 public:
  /// Once the player has left the game alone for so many seconds, a frame in which only what moves for ever moved
  /// (a glow, a sweep light, twinkling particles) is drawn at a resting pace of so many frames a second. Anything
  /// else that changes is drawn at once.
  static constexpr double RESTING_AFTER = 2;
  static constexpr double RESTING_PACE = 6;

  /// Builds the frame after a step, unless nothing that may have changed it ran (no input, and the director's
  /// step said so). Null when it shows just what the last one drawn showed; else the frame, which counts as drawn
  /// and stays valid until the next call.
  const DrawList* frameToDraw(bool anythingRan, float pixelsPerUnit = 1);
  /// Where the frame last returned differs from the one drawn before it, in the surface's units: a few boxes that
  /// hold every pixel that may have changed. None when it is to be drawn whole.
  const std::vector<Rect>& changedParts() const { return changedParts_; }
  /// Of the frame last returned, how many of its first batches are just as in the frame drawn before it.
  std::size_t steadyBatches() const { return steadyBatches_; }
  /// The next frame is drawn whole whatever it shows, as after a resize, or when the window was uncovered.
  void redraw() { stale_ = true; }
  /// How long the loop may wait for input before the next step: 0 for the next frame, infinite for ever.
  float restSeconds() const;
  int framesDrawn() const { return framesDrawn_; }
  /// The player touched, typed or moved the pointer: what moves for ever is drawn at full pace again.
  void noteInput();

 private:
  struct Frame {
    DrawList list;
    /// Of the batches' textures, as they were when it was built.
    std::vector<std::uint64_t> versions;
    /// Of its batches, those that draw the same triangles the same way as the one at the same place in the frame
    /// shown before it, their textures aside: each triangle is looked at once for every comparison of the two.
    std::vector<std::uint8_t> same;
  };

  /// What ran, or what settles after the last frame, is only ambience.
  bool onlyAmbience(bool anythingRan) const;
  /// Ambience that moved too little to see was left where it was shown, to be drawn where it went at the next paced
  /// frame.
  bool ambientLeftBehind() const { return nearly_ && nearlyAmbient_; }
  /// Ambience alone, which the resting player sees at the resting pace, and its next frame is not due.
  bool waitsForPace(bool anythingRan) const;
  /// None when the frame is to be drawn whole, and no parts when what changed cannot be seen.
  static std::optional<std::vector<Rect>> partsBetween(const Frame& shown, const Frame& next);

  std::array<Frame, 2> frames_;
  std::vector<Rect> changedParts_;
  std::size_t steadyBatches_ = 0;
  std::size_t shown_ = 0;
  bool stale_ = true;
  /// A frame was just drawn: the next one may differ by itself, as a label settles on its sharpest size.
  bool settling_ = false;
  /// The frame last built left some of what moved where it was shown, since the eye would not tell.
  bool nearly_ = false;
  /// What it left behind was ambience alone.
  bool nearlyAmbient_ = false;
  /// Ambience moved since the last frame drawn, which waits for the resting pace.
  bool ambienceOwed_ = false;
  /// The last frame drawn showed only ambience.
  bool ambientLast_ = false;
  /// Of the clock's steady seconds. Until the first input the player rests.
  double lastInput_ = -RESTING_AFTER;
  double lastDrawn_ = -1 / RESTING_PACE;
  /// A frame was last built, drawn or not.
  double lastBuilt_ = -1 / RESTING_PACE;
  int framesDrawn_ = 0;
};

}  // namespace engine
