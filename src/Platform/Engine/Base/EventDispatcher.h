// The event bus. Delivery is synchronous, nests, and follows the order of registration.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Base/Event.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Base/Record.h"
#include "Platform/Engine/Base/Value.h"

namespace engine {

/// What travels with an event. The sender owns the data, which is valid during the dispatch only.
struct Payload {
  const std::type_info* type = nullptr;
  const void* data = nullptr;
  /// The data is a Value that a listener may read as the plain type it wants (scripts, `drive`).
  bool loose = false;
  /// Writes a keyed record as a Value, for an observer's log.
  Value (*write)(const void* data) = nullptr;

  template <class T>
  static Payload of(const T& data) {
    if constexpr (KeyedRecord<T>) {
      return {&typeid(T), &data, false, [](const void* record) { return writeRecord(*static_cast<const T*>(record)); }};
    } else {
      return {&typeid(T), &data};
    }
  }
};

using EventCallback = std::function<void(const Payload&)>;

namespace detail {

template <class T, class F>
void readLoosely(std::string_view event, const Value& value, const F& use) {
  if constexpr (KeyedRecord<T>) {
    std::string why;
    if (auto record = readRecord<T>(value, why)) return use(*record);
    log("{}: refused {}: {}", event, value.toJson(), why);
  } else if constexpr (std::is_same_v<T, bool>) {
    use(value.asBool());
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    use(static_cast<T>(value.asInt64()));
  } else if constexpr (std::is_floating_point_v<T>) {
    use(static_cast<T>(value.asDouble()));
  } else if constexpr (std::is_same_v<T, std::string>) {
    use(value.asString());
  }
}

/// Hands the data to a callback that takes it by reference or by pointer.
template <class T, class F>
void deliver(F& callback, const T& data) {
  if constexpr (std::is_invocable_v<F&, const T&>) {
    callback(data);
  } else {
    callback(&data);
  }
}

}  // namespace detail

/// Fits a typed callback to the bus. It may take nothing (always called), `const T&` (not called
/// when the data is absent) or `const T*` (null when absent); it never sees data of another type.
/// Loose data for a keyed record is read here, and refused with a line in the log naming `event`.
template <class T, class F>
EventCallback typedCallback(F callback, std::string_view event = {}) {
  if constexpr (std::is_invocable_v<F&>) {
    return [callback](const Payload&) mutable { callback(); };
  } else {
    static_assert(!std::is_void_v<T>, "this event carries no data");
    return [callback, event](const Payload& payload) mutable {
      if (!payload.data) {
        if constexpr (!std::is_invocable_v<F&, const T&>) callback(static_cast<const T*>(nullptr));
      } else if (*payload.type == typeid(T)) {
        detail::deliver<T>(callback, *static_cast<const T*>(payload.data));
      } else if (payload.loose) {
        F& target = callback;
        detail::readLoosely<T>(event, *static_cast<const Value*>(payload.data),
                               [&target](const T& data) { detail::deliver<T>(target, data); });
      }
    };
  }
}

class EventDispatcher {
 public:
  struct Listener {
    EventCallback callback;
    WeakRef<const Object> owner;
    bool removed = false;
  };
  /// The listener is registered for as long as this is kept.
  using Subscription = std::shared_ptr<void>;
  using Observer = std::function<void(std::string_view name, const Payload&)>;

  /// With an `owner`, the listener is silent while that object is not alive.
  [[nodiscard]] Subscription listen(std::string_view name, EventCallback callback, const Object* owner = nullptr);
  void dispatch(std::string_view name, const Payload& payload = {});
  void dispatchLoosely(std::string_view name, const Value& value) { dispatch(name, {&typeid(Value), &value, true}); }

  std::size_t listenerCount(std::string_view name) const;
  /// Whether a dispatch of `name` now reaches anyone, a listener or the observer: what only that needs may be left out.
  bool heard(std::string_view name) const { return observer_ || listenerCount(name) > 0; }
  /// Of every event.
  std::size_t listenerCount() const;
  /// Sees every event before its listeners do.
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::vector<std::weak_ptr<Listener>>, NameHash, std::equal_to<>> listeners_;
  Observer observer_;
};

EventDispatcher& events();

}  // namespace engine
