// The score or experience that a hand brought, beside a bar that shows the way to the next degree.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Scene/Node.h"

/// Anchored at its centre. The bar stays at its least until it is told the total after the hand.
class DegreeBar : public engine::Node {
 public:
  struct Fill {
    std::string_view picture;
    engine::Size least;
    engine::Rect insets = {12, 9, 1, 1};
  };
  /// A bar on which the points won show a moment in `gain` before the standing covers them, and the points lost
  /// in `loss` above it as they go.
  struct Fills {
    Fill standing;
    Fill gain;
    Fill loss;
  };

  DegreeBar(std::string_view caption, std::int64_t change, bool won, const Fill& fill);
  DegreeBar(std::string_view caption, std::int64_t change, bool won, const Fills& fills);

  void showAtOnce(std::int64_t total);
  /// Runs from where the total stood before the hand. `onLevelUp` is told the new level when the bar is full.
  void advanceTo(std::int64_t total, std::function<void(int level)> onLevelUp);
  bool raisesDegree(std::int64_t total) const;

 private:
  std::int64_t before(std::int64_t total) const;
  void advanceShowingChange(int oldLevel, int level, float from, float to, std::function<void(int level)> onLevelUp);
  static void setWidth(Node* fill, float width, engine::Size least);
  void setFillWidth(float width) { setWidth(fill_, width, least_); }
  engine::Action sweep(float seconds, float from, float to);
  engine::Action sweep(Node* fill, float seconds, float from, float to) const;

  std::int64_t change_;
  bool won_;
  engine::Size least_;
  Node* track_;
  Node* fill_;
  Node* gain_ = nullptr;
  Node* loss_ = nullptr;
};
