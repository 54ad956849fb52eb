#include "Platform/Engine/Graphics/DrawList.h"

#include <array>

namespace engine {
namespace {

/// Below this scale plain sampling skips pixels and a picture needs mipmaps.
constexpr float SMALL_SCALE = 0.62f;

Color premultiplied(Color color, const Pen& pen) {
  int light = pen.look == Look::Dark ? color.a / 2 : color.a;
  return tinted(color, {light, light, light, pen.additive ? 0 : 255});
}

/// Whether the convex quad, its corners in turn, holds the point.
bool holds(const std::array<Point, 4>& quad, Point point) {
  bool left = false, right = false;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Point from = quad[i], to = quad[(i + 1) % quad.size()];
    const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    left |= side > 0;
    right |= side < 0;
  }
  return !(left && right);
}

}  // namespace

bool DrawList::hidesAllBefore(const Pen& pen, const Texture* texture, Rect target, Color top, Color bottom) const {
  const bool plainState =
      !state_.scissor && state_.stencilDepth == 0 && state_.stencil == Stencil::Keep && state_.alphaThreshold < 0;
  // A picture's transparency is known once it is on the graphics card.
  const bool opaqueTexture = !texture || (texture->glName_ && texture->opaque_ && texture->patches_.empty());
  auto opaque = [&](Color color) { return premultiplied(tinted(color, pen.color), pen).a == 255; };
  if (!plainState || !opaqueTexture || pen.additive || !opaque(top) || !opaque(bottom)) return false;
  const std::array<Point, 4> quad{pen.transform(target.origin()), pen.transform(Point(target.right(), target.y)),
                                  pen.transform(Point(target.right(), target.top())),
                                  pen.transform(Point(target.x, target.top()))};
  return holds(quad, {0, 0}) && holds(quad, {surface_.width, 0}) && holds(quad, {surface_.width, surface_.height}) &&
         holds(quad, {0, surface_.height});
}

void DrawList::reset(Size surface, float pixelsPerUnit) {
  surface_ = surface;
  pixelsPerUnit_ = pixelsPerUnit;
  state_ = {};
  vertices_.clear();
  batches_.clear();
}

void DrawList::addQuad(const Pen& pen, Texture* texture, Rect target, Rect region, Color top, Color bottom) {
  const Rect onSurface = pen.transform(target);
  if (onSurface.width <= 0 || onSurface.height <= 0 ||
      !onSurface.intersects(state_.scissor.value_or(Rect({}, surface_))))
    return;
  if (texture && !texture->file_.empty()) {
    float shrink = SMALL_SCALE / pixelsPerUnit_;
    texture->drawnSmall_ |=
        onSurface.width < std::abs(region.width) * shrink && onSurface.height < std::abs(region.height) * shrink;
  }
  // What an opaque quad over the whole surface covers need not be drawn at all.
  if (!batches_.empty() && hidesAllBefore(pen, texture, target, top, bottom)) {
    vertices_.clear();
    batches_.clear();
  }
  const Corner bottomLeft{target.origin(), {region.x, region.top()}, bottom};
  const Corner bottomRight{{target.right(), target.y}, {region.right(), region.top()}, bottom};
  const Corner topLeft{{target.x, target.top()}, region.origin(), top};
  const Corner topRight{{target.right(), target.top()}, {region.right(), region.y}, top};
  const Corner corners[] = {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
  addTriangles(pen, texture, corners);
}

void DrawList::addTriangles(const Pen& pen, Texture* texture, std::span<const Corner> corners) {
  state_.texture = texture;
  state_.grey = pen.look == Look::Grey;
  if (batches_.empty() || batches_.back().state != state_) batches_.push_back({state_, vertices_.size(), 0, false});
  Batch& batch = batches_.back();
  batch.count += corners.size();
  const Size texels = texture ? texture->size() : Size(1, 1);
  for (const Corner& corner : corners) {
    Color color = premultiplied(tinted(corner.color, pen.color), pen);
    batch.translucent |= color.a < 255;
    vertices_.push_back(
        {pen.transform(corner.position), {corner.texel.x / texels.width, corner.texel.y / texels.height}, color});
  }
}

void DrawList::clip(Rect box, const std::function<void()>& draw) {
  auto outer = std::exchange(state_.scissor, box.overlap(state_.scissor.value_or(Rect({}, surface_))));
  draw();
  state_.scissor = outer;
}

void DrawList::changeStencil(Stencil change, float alphaThreshold, const std::function<void()>& draw) {
  state_.stencil = change;
  state_.alphaThreshold = alphaThreshold;
  draw();
  state_.stencil = Stencil::Keep;
  state_.alphaThreshold = -1;
}

void DrawList::mask(const std::function<void()>& drawMask, float alphaThreshold, bool inverted,
                    const std::function<void()>& draw) {
  // The pixels that may be drawn on are raised by one for the time of drawing.
  const std::function<void()> drawAll = [this] { addQuad({}, nullptr, Rect({}, surface_), {}); };
  const auto& drawRaised = inverted ? drawAll : drawMask;
  const float raisedThreshold = inverted ? -1 : alphaThreshold;
  changeStencil(Stencil::Raise, raisedThreshold, drawRaised);
  ++state_.stencilDepth;
  if (inverted) changeStencil(Stencil::Lower, alphaThreshold, drawMask);
  draw();
  changeStencil(Stencil::Lower, raisedThreshold, drawRaised);
  --state_.stencilDepth;
}

}  // namespace engine
