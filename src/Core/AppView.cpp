#include "Core/AppView.h"

#include "Core/Mediator.h"
#include "Core/Registry.h"
#include "Platform/Engine/Base/Shared.h"

AppView* AppView::getInstance() { return &engine::shared<AppView>(); }

bool AppView::registerMediator(std::string_view name) {
  return !getMediator(name) && registerMediator(name, registry().createMediator(name));
}

bool AppView::registerMediator(std::string_view name, RefPtr<Mediator> mediator) {
  if (!mediator || !mediators_.emplace(name, mediator).second) return false;
  mediator->start(name);
  return true;
}

void AppView::removeMediator(std::string_view name) {
  auto entry = mediators_.find(name);
  if (entry == mediators_.end()) return;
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
