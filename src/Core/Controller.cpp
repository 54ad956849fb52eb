/*
 * Runs what a controller has routed: `execute` calls the handlers whose event name matches, in
 * routing order, and an event without a match is only logged.
 */
#include "Core/Controller.h"

#include "Platform/Engine/Base/Log.h"

std::vector<std::string_view> Controller::routedNames() const {
  std::vector<std::string_view> names;
  for (const Route& route : routes_) names.push_back(route.event);
  return names;
}

void Controller::execute(std::string_view event, const engine::Payload& data) {
  engine::log("{}::execute >>> {}", name_, event);
  for (const Route& route : routes_) {
    if (route.event == event) route.handler(data);
  }
}
