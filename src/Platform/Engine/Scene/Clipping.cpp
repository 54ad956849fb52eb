/*
 * Limits where a node's subtree is drawn, by a rectangle or by the drawing of another node,
 * wrapping the ordinary `Node::paintTree` in a clip or a mask.
 */
#include "Platform/Engine/Scene/Clipping.h"

#include "Platform/Engine/Graphics/DrawList.h"

namespace engine {

void ClipRect::paintTree(DrawList& list, const Pen& pen) {
  list.clip(pen.transform(region()), [&] { Node::paintTree(list, pen); });
}

ClipStencil::ClipStencil(Node* stencil) { setStencil(stencil); }

// The old stencil exits before it is replaced; the new one enters only if this node is running.
void ClipStencil::setStencil(Node* stencil) {
  onExit();
  stencil_ = stencil;
  changed();
  if (isRunning()) onEnter();
}

// The stencil is no child, but its actions must run.
void ClipStencil::onEnter() {
  if (stencil_ && !stencil_->parent()) stencil_->enter();
}

void ClipStencil::onExit() {
  if (stencil_ && !stencil_->parent()) stencil_->exit();
}

void ClipStencil::paintTree(DrawList& list, const Pen& pen) {
  auto drawStencil = [&] {
    if (stencil_) stencil_->draw(list, {.transform = pen.transform});
  };
  list.mask(drawStencil, alphaThreshold_ < 1 ? alphaThreshold_ : -1, inverted_, [&] { Node::paintTree(list, pen); });
}

}  // namespace engine
