/*
 * Keeps subscriptions as entries whose removal ends them; a listener is identified by event name
 * and data type together.
 */
#include "Core/EventWrapper.h"

EventWrapper::~EventWrapper() = default;

void EventWrapper::removeAllEventListeners() { entries_.clear(); }

void EventWrapper::listen(std::string_view name, const std::type_info& type, engine::EventCallback callback) {
  // Without this, a second call would leave both callbacks subscribed.
  forget(name, type);
  auto* owner = dynamic_cast<const engine::Object*>(this);
  entries_.push_back({std::string(name), &type, engine::events().listen(name, std::move(callback), owner)});
}

void EventWrapper::forget(std::string_view name, const std::type_info& type) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name && *entry.type == type; });
}
