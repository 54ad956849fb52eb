#include "Core/Registry.h"

#include "Platform/Engine/Base/Shared.h"

std::vector<RefPtr<Controller>> Registry::createControllers() const {
  std::vector<RefPtr<Controller>> controllers;
  for (const auto& factory : controllers_) controllers.push_back(factory());
  return controllers;
}

RefPtr<Mediator> Registry::createMediator(std::string_view name) const {
  auto factory = mediators_.find(name);
  return factory == mediators_.end() ? nullptr : factory->second();
}

RefPtr<engine::Node> Registry::createAddOn(std::string_view name, const Value& argument) const {
  auto factory = addOns_.find(name);
  return factory == addOns_.end() ? nullptr : factory->second(argument);
}

TableMode Registry::createTableMode(ROOMTYPE room) const {
  auto factory = tableModes_.find(room);
  return factory == tableModes_.end() ? TableMode{} : factory->second();
}

void Registry::notify(std::function<void()> LifeCycleObserver::*turn) const {
  for (const LifeCycleObserver& observer : observers_) {
    if (observer.*turn) (observer.*turn)();
  }
}

Registry& registry() { return engine::shared<Registry>(); }
