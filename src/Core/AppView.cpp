/*
 * Keeps the tree of numbered layers and the map of live mediators. Layers are found again by the
 * tag they get when built; until then, lookups yield null and adding a node does nothing. A
 * mediator is live exactly as long as its name is in the map.
 */
#include "Core/AppView.h"

#include "Core/Mediator.h"
#include "Core/Registry.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Scene/Node.h"

AppView* AppView::getInstance() { return &engine::shared<AppView>(); }

void AppView::initialize(engine::Node* scene) {
  if (container_ || !scene) return;
  container_ = create<engine::ColorLayer>(engine::Color::White);
  for (int number = LAYER_BACKGROUND; number <= LAYER_ERROR; ++number) {
    auto layer = create<engine::Layer>();
    layer->setTag(number);
    container_->add(layer);
  }
  scene->add(container_);
}

engine::Node* AppView::getLayer(LAYER layer) const { return container_ ? container_->childWithTag(layer) : nullptr; }

void AppView::addTo(LAYER layer, engine::Node* node) {
  if (engine::Node* parent = getLayer(layer)) parent->add(node);
}

void AppView::clear() {
  for (int number = LAYER_BACKGROUND; number <= LAYER_ERROR; ++number) {
    if (engine::Node* layer = getLayer(static_cast<LAYER>(number))) layer->removeChildren();
  }
}

bool AppView::registerMediator(std::string_view name) {
  return !getMediator(name) && registerMediator(name, registry().createMediator(name));
}

bool AppView::registerMediator(std::string_view name, RefPtr<Mediator> mediator) {
  // The entry is made before start(), so a mediator that looks itself up while starting is found,
  // and a second one of that name is refused.
  if (!mediator || !mediators_.emplace(name, mediator).second) return false;
  mediator->start(name);
  return true;
}

void AppView::removeMediator(std::string_view name) {
  auto entry = mediators_.find(name);
  if (entry == mediators_.end()) return;
  // This reference keeps the mediator alive through stop() once its entry is gone. `name` may view
  // the erased key, as it does from removeAllMediators(), so it must not be read after the erase.
  RefPtr<Mediator> mediator = entry->second;
  mediators_.erase(entry);
  mediator->stop();
}

void AppView::removeAllMediators() {
  while (!mediators_.empty()) removeMediator(mediators_.begin()->first);
}

Mediator* AppView::getMediator(std::string_view name) const {
  auto entry = mediators_.find(name);
  return entry == mediators_.end() ? nullptr : entry->second.get();
}
