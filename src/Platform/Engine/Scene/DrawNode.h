// A node of filled shapes and lines.
#pragma once

#include "Platform/Engine/Scene/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  /// Every corner must be in sight of the polygon's centre, as in any convex one.
  void fillPolygon(const std::vector<Point>& corners, Color color);
  void fillRect(Rect box, Color color);
  void fillCircle(Point center, float radius, Color color);
  void drawLine(Point from, Point to, float thickness, Color color);
  void clear() {
    triangles_.clear();
    changed();
  }

 protected:
  void paint(DrawList& list, const Pen& pen) override;

 private:
  std::vector<std::pair<Point, Color>> triangles_;
};

}  // namespace engine
