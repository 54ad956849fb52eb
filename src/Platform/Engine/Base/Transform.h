// An affine map of the plane.
#pragma once

#include <algorithm>

#include "Platform/Engine/Base/Geometry.h"

namespace engine {

struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  bool operator==(const Transform&) const = default;

  Point operator()(Point point) const { return xAxis * point.x + yAxis * point.y + origin; }

  /// The upright box round the mapped one.
  Rect operator()(const Rect& box) const {
    Point corner = (*this)(box.origin()), across = xAxis * box.width, up = yAxis * box.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
  }

  /// First `inner`, then this.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
  }

  /// A map that flattens the plane has no inverse; every point then goes far away.
  Transform inverse() const {
    float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {{}, {}, {-1e9, -1e9}};
    Transform back{Point(yAxis.y, -xAxis.y) / area, Point(-yAxis.x, xAxis.x) / area, {}};
    back.origin = -back(origin);
    return back;
  }

  float largestScale() const { return std::max(xAxis.length(), yAxis.length()); }
};

}  // namespace engine
