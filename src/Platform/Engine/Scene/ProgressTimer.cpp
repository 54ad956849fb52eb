/*
 * Draws part of a picture as a triangle fan whose corners are fractions of its box, with (0, 0) at
 * the bottom left. `paint` takes them from `barPart` or `sectorRim` and maps each one to both the
 * node's box and the picture's region, so the picture is cropped, not squeezed.
 */
#include "Platform/Engine/Scene/ProgressTimer.h"

#include <numbers>

#include "Platform/Engine/Graphics/DrawList.h"

namespace engine {

void ProgressTimer::setBar(Point origin, Point growth) {
  changed();
  radial_ = false;
  origin_ = origin;
  growth_ = growth;
}

void ProgressTimer::setRadial(bool clockwise) {
  changed();
  radial_ = true;
  clockwise_ = clockwise;
}

Rect ProgressTimer::barPart() const {
  // Growth 0 keeps an axis whole: at 30 % with growth (1, 0) the part is 0.3 by 1, and an origin
  // of x = 1 starts it at 0.7.
  Size part{std::lerp(1.f, percent_ / 100, growth_.x), std::lerp(1.f, percent_ / 100, growth_.y)};
  return {{origin_.x * (1 - part.width), origin_.y * (1 - part.height)}, part};
}

std::vector<Point> ProgressTimer::sectorRim() const {
  auto onEdge = [this](float turns) {
    float angle = turns * 2 * std::numbers::pi_v<float> * (clockwise_ ? 1 : -1);
    Point ray{std::sin(angle), std::cos(angle)};
    // Stretches the ray to the box's edge: an eighth of a turn lands on the corner (1, 1).
    return Anchor::Center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  std::vector<Point> rim{onEdge(0)};
  // The box's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn; leaving out one that was passed
  // would cut it off.
  for (float corner = 0.125f; corner < percent_ / 100; corner += 0.25f) rim.push_back(onEdge(corner));
  rim.push_back(onEdge(percent_ / 100));
  return rim;
}

void ProgressTimer::paint(DrawList& list, const Pen& pen) {
  if (!picture() || percent_ == 0) return;
  std::vector<Point> fan;
  if (radial_) {
    fan = sectorRim();
    fan.insert(fan.begin(), Anchor::Center);
  } else {
    Rect part = barPart();
    fan = {part.origin(), {part.right(), part.y}, {part.right(), part.top()}, {part.x, part.top()}};
  }
  const Rect& region = picture().region;
  std::vector<Corner> corners;
  for (std::size_t i = 2; i < fan.size(); ++i)
    for (Point share : {fan[0], fan[i - 1], fan[i]})
      corners.push_back({{share.x * width(), share.y * height()},
                         {region.x + share.x * region.width, region.top() - share.y * region.height}});
  list.addTriangles(ownPen(pen, size()), picture().texture, corners);
}

}  // namespace engine
