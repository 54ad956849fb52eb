// The player's growth towards the next membership level: a track, its fill and the figures on it.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Text/Label.h"

class GrowthBar : public engine::Node {
 public:
  struct Look {
    std::string track;
    std::string fill;
    engine::Rect insets;
    float width = 0;
    float fontSize = 20;
    /// The narrowest fill; 0 for the fill picture's own width.
    float minimumFill = 0;
  };

  explicit GrowthBar(Look look);

  /// Reads the membership again.
  void update();
  bool isFillShown() const { return fill_->isVisible(); }
  float fillWidth() const { return fill_->width(); }
  std::string text() const { return label_->text(); }

 private:
  engine::NineSlice* fill_;
  engine::Label* label_;
  float fillMinimum_;
};
