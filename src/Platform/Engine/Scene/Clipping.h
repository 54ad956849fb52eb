// Nodes that show only a part of their children. Touches are not clipped.
#pragma once

#include <optional>

#include "Platform/Engine/Scene/Node.h"

namespace engine {

/// Cuts off what lies outside a rectangle: its own box, unless a region is given.
class ClipRect : public Node {
 public:
  explicit ClipRect(Size size = {}) : Node(size) {}
  explicit ClipRect(Rect region) : region_(region) {}

  void setRegion(Rect region) { changeTo(region_, std::optional(region)); }
  /// In its own space.
  Rect region() const { return region_.value_or(Rect({}, size())); }

 protected:
  void paintTree(DrawList& list, const Pen& pen) override;

 private:
  std::optional<Rect> region_;
};

/// Shows its children where the stencil, any node placed as a child would be, is not transparent.
class ClipStencil : public Node {
 public:
  explicit ClipStencil(Node* stencil = nullptr);

  Node* stencil() const { return stencil_; }
  void setStencil(Node* stencil);
  /// Shows the children everywhere else.
  void setInverted(bool inverted) { changeTo(inverted_, inverted); }
  /// Pixels of the stencil count when their alpha (0 to 1) is above this. At 1, the default, all do.
  void setAlphaThreshold(float threshold) { changeTo(alphaThreshold_, threshold); }

 protected:
  void onEnter() override;
  void onExit() override;
  void paintTree(DrawList& list, const Pen& pen) override;

 private:
  RefPtr<Node> stencil_;
  bool inverted_ = false;
  float alphaThreshold_ = 1;
};

}  // namespace engine
