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
  };

  DegreeBar(std::string_view caption, std::int64_t change, bool won, const Fill& fill);

  void showAtOnce(std::int64_t total);
  /// Runs from where the total stood before the hand. `onLevelUp` is told the new level when the bar is full.
  void advanceTo(std::int64_t total, std::function<void(int level)> onLevelUp);
  bool raisesDegree(std::int64_t total) const;

 private:
  std::int64_t before(std::int64_t total) const;
  void setFillWidth(float width);
  engine::Action sweep(float seconds, float from, float to);

  std::int64_t change_;
  engine::Size least_;
  Node* fill_;
};
