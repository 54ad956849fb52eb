/*
 * A slot watches its view through a weak reference, and the layer keeps it alive.
 */
#include "Core/WindowSlot.h"

#include <utility>

#include "Core/Mediator.h"
#include "Platform/Engine/Scene/Node.h"

AnyWindowSlot::AnyWindowSlot(Mediator* owner, AppView::LAYER layer) : layer_(layer) { owner->slots_.push_back(this); }

void AnyWindowSlot::close() {
  // The slot is emptied before the view is removed, so code run by the removal finds it closed.
  if (engine::Node* view = std::exchange(view_, nullptr)) view->remove();
}

void AnyWindowSlot::put(engine::Node* view) {
  close();
  view_ = view;
  AppView::getInstance()->addTo(layer_, view);
}

engine::Node* AnyWindowSlot::node() const {
  engine::Node* view = view_.get();
  return view && view->parent() ? view : nullptr;
}
