/*
 * Turns each shape into coloured triangles as it is added, so that painting only copies the stored
 * corners into one untextured batch. Rectangles, circles and lines all end in `fillPolygon`, the
 * one place that adds corners.
 */
#include "Platform/Engine/Scene/DrawNode.h"

#include <numbers>
#include <numeric>

#include "Platform/Engine/Graphics/DrawList.h"

namespace engine {

void DrawNode::fillPolygon(const std::vector<Point>& corners, Color color) {
  if (corners.size() < 3) return;
  changed();
  // The mean of the corners is the hub of a fan with one triangle for each side, so a rectangle
  // stores 4 triangles, or 12 entries.
  Point center = std::accumulate(corners.begin(), corners.end(), Point()) / static_cast<float>(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i)
    for (Point point : {center, corners[i], corners[(i + 1) % corners.size()]}) triangles_.emplace_back(point, color);
}

void DrawNode::fillRect(Rect box, Color color) {
  fillPolygon({box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}, color);
}

void DrawNode::fillCircle(Point center, float radius, Color color) {
  constexpr int SIDES = 64;
  std::vector<Point> corners;
  for (int i = 0; i < SIDES; ++i) {
    double angle = 2 * std::numbers::pi * i / SIDES;
    corners.push_back(center + Point(std::cos(angle), std::sin(angle)) * radius);
  }
  fillPolygon(corners, color);
}

void DrawNode::drawLine(Point from, Point to, float thickness, Color color) {
  Point along = to - from;
  // Without length there is no direction, and the division below would be by zero.
  if (along.length() == 0) return;
  // Half the thickness, square to the line: from (0, 0) to (10, 0) at thickness 4 it is (0, 10) *
  // 0.2 = (0, 2).
  Point side = Point(-along.y, along.x) * (thickness / 2 / along.length());
  fillPolygon({from - side, to - side, to + side, from + side}, color);
}

void DrawNode::paint(DrawList& list, const Pen& pen) {
  std::vector<Corner> corners;
  for (auto [position, color] : triangles_) corners.push_back({position, {}, color});
  list.addTriangles(pen, nullptr, corners);
}

}  // namespace engine
