/*
 * The bus holds its listeners weakly, in one list per name, and the subscription given to the
 * caller keeps each alive. Dispatch tells the observer first, then calls the listeners that still
 * count.
 */
#include "Platform/Engine/Base/EventDispatcher.h"

#include <algorithm>

#include "Platform/Engine/Base/Shared.h"

namespace engine {

EventDispatcher& events() { return shared<EventDispatcher>(); }

EventDispatcher::Subscription EventDispatcher::listen(std::string_view name, EventCallback callback,
                                                      const Object* owner) {
  auto listener = std::make_shared<Listener>(std::move(callback), owner);
  auto& list = listeners_[std::string(name)];
  // Expired entries are swept only here and for this name, so the other methods must skip them.
  std::erase_if(list, [](const auto& entry) { return entry.expired(); });
  list.push_back(listener);
  return {listener.get(), [listener](Listener*) mutable {
            // A dispatch under way may still hold the listener; the flag silences it at once.
            listener->removed = true;
            listener.reset();
          }};
}

void EventDispatcher::dispatch(std::string_view name, const Payload& payload) {
  if (observer_) observer_(name, payload);
  auto found = listeners_.find(name);
  if (found == listeners_.end()) return;
  // A copy, as callbacks may call listen() and change the list or the map; a listener added
  // meanwhile waits for the next dispatch.
  const auto registered = found->second;
  for (const auto& entry : registered) {
    // Keeps the callback alive even if it drops its own subscription while running.
    auto listener = entry.lock();
    if (listener && !listener->removed && !listener->owner.expired()) listener->callback(payload);
  }
}

std::size_t EventDispatcher::listenerCount() const {
  std::size_t count = 0;
  for (const auto& entry : listeners_) count += listenerCount(entry.first);
  return count;
}

std::size_t EventDispatcher::listenerCount(std::string_view name) const {
  auto found = listeners_.find(name);
  if (found == listeners_.end()) return 0;
  return std::ranges::count_if(found->second, [](const auto& entry) {
    auto listener = entry.lock();
    return listener && !listener->removed && !listener->owner.expired();
  });
}

}  // namespace engine
