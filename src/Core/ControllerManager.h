// Holds the controllers and routes each of their events to exactly one of them.
#pragma once

#include <map>
#include <vector>

#include "Core/Controller.h"

class ControllerManager {
 public:
  /// Creates and adds every controller of the registry.
  void initialize();
  /// Keeps the controller and maps its events to it, taking them from whichever had them.
  void add(RefPtr<Controller> controller);

  /// The controller that an event goes to, or null.
  Controller* controllerOf(std::string_view event) const;
  template <class T>
  T* find() const {
    for (const auto& controller : controllers_) {
      if (auto* found = dynamic_cast<T*>(controller.get())) return found;
    }
    return nullptr;
  }

 private:
  struct Mapping {
    Controller* controller = nullptr;
    engine::EventDispatcher::Subscription subscription;
  };

  void mapController(std::string_view event, Controller* controller);

  std::vector<RefPtr<Controller>> controllers_;
  std::map<std::string_view, Mapping> mappings_;
};
