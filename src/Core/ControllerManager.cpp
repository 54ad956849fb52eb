/*
 * Takes the registry's controllers, subscribes to the names each one routes and forwards the
 * payload to `Controller::execute`.
 */
#include "Core/ControllerManager.h"

#include "Core/Registry.h"

void ControllerManager::initialize() {
  for (auto& controller : registry().createControllers()) add(controller);
}

void ControllerManager::add(RefPtr<Controller> controller) {
  controllers_.push_back(controller);
  for (std::string_view event : controller->routedNames()) mapController(event, controller);
}

Controller* ControllerManager::controllerOf(std::string_view event) const {
  auto mapping = mappings_.find(event);
  return mapping == mappings_.end() ? nullptr : mapping->second.controller;
}

void ControllerManager::mapController(std::string_view event, Controller* controller) {
  auto onEventReceived = [event, controller](const engine::Payload& data) { controller->execute(event, data); };
  // Overwriting the mapping drops the earlier subscription, so a name that one controller routes
  // twice is still executed once per dispatch, and that one call runs both handlers.
  mappings_[event] = {controller, engine::events().listen(event, onEventReceived)};
}
