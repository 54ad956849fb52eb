// Shows a share of a picture, as a bar or as a sector.
#pragma once

#include "Platform/Engine/Scene/Sprite.h"

namespace engine {

/// Starts as a bar that grows from the left, at 0 %.
class ProgressTimer : public Sprite {
 public:
  using Sprite::Sprite;

  /// The bar grows away from `origin` (in fractions of the picture) along the axes where `growth` is 1.
  void setBar(Point origin, Point growth);
  /// A sector from twelve o'clock.
  void setRadial(bool clockwise = true);

  float percent() const { return percent_; }
  void setPercent(float percent) { changeTo(percent_, percent > 0 ? std::min(percent, 100.f) : 0); }

 protected:
  void paint(DrawList& list, const Pen& pen) override;

 private:
  Rect barPart() const;
  std::vector<Point> sectorRim() const;

  float percent_ = 0;
  bool radial_ = false;
  bool clockwise_ = true;
  Point origin_{0, 0};
  Point growth_{1, 0};
};

}  // namespace engine
