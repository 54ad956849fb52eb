// The mix-in through which views, mediators, controllers, models and hand flows hear and send events.
#pragma once

#include <type_traits>
#include <vector>

#include "Platform/Engine/Base/EventDispatcher.h"
#include "Records/Event.h"

/// Sends an event without data; every listener has run when it returns.
template <class T>
void dispatchEvent(Event<T> event) {
  engine::events().dispatch(event.name);
}

template <class T>
void dispatchEvent(Event<T> event, const std::type_identity_t<T>& data) {
  engine::events().dispatch(event.name, engine::Payload::of(data));
}

/// Has at most one listener an event. They end with the object, or as soon as it is not alive.
class EventWrapper {
 public:
  EventWrapper() = default;
  EventWrapper(const EventWrapper&) = delete;
  EventWrapper& operator=(const EventWrapper&) = delete;
  virtual ~EventWrapper();

  /// `callback` is a function object, or a member function of this object, that takes nothing,
  /// `const T&` (skipped when the data is absent) or `const T*` (null when it is absent).
  template <class T, class F>
  void addEventListener(Event<T> event, F callback) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      listen(event.name, typeid(T), engine::typedCallback<T>(bound(callback), event.name));
    } else {
      listen(event.name, typeid(T), engine::typedCallback<T>(std::move(callback), event.name));
    }
  }

  template <class T>
  void removeEventListener(Event<T> event) {
    forget(event.name, typeid(T));
  }
  void removeAllEventListeners();

 private:
  struct Entry {
    std::string name;
    const std::type_info* type;
    engine::EventDispatcher::Subscription subscription;
  };

  template <class Result, class Self, class... Args>
  auto bound(Result (Self::*method)(Args...)) {
    return [self = dynamic_cast<Self*>(this), method](Args... args) { (self->*method)(args...); };
  }
  template <class Result, class Self, class... Args>
  auto bound(Result (Self::*method)(Args...) const) {
    return [self = dynamic_cast<Self*>(this), method](Args... args) { (self->*method)(args...); };
  }

  void listen(std::string_view name, const std::type_info& type, engine::EventCallback callback);
  void forget(std::string_view name, const std::type_info& type);

  std::vector<Entry> entries_;
};
