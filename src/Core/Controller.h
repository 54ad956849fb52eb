// The base of the classes that do the work behind a set of request events.
#pragma once

#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"

/// A controller names its events with `route` in its constructor and lives for the whole run.
class Controller : public engine::Object, public EventWrapper, public TimeTick {
 public:
  const std::string& getName() const { return name_; }
  std::vector<std::string_view> routedNames() const;
  void execute(std::string_view event, const engine::Payload& data);

 protected:
  explicit Controller(std::string name) : name_(std::move(name)) {}

  /// `handler` is what `addEventListener` takes: a member function or a function object.
  template <class T, class F>
  void route(Event<T> event, F handler) {
    routes_.push_back({event.name, engine::typedCallback<T>(std::move(handler), event.name)});
  }
  template <class T, class Result, class Self, class... Args>
  void route(Event<T> event, Result (Self::*method)(Args...)) {
    route(event, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
  }
  template <class T, class Result, class Self, class... Args>
  void route(Event<T> event, Result (Self::*method)(Args...) const) {
    route(event, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
  }

 private:
  struct Route {
    std::string_view event;
    engine::EventCallback handler;
  };

  std::string name_;
  std::vector<Route> routes_;
};
