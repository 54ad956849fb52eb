// The things that exist once in a run of the game. A process may hold several runs, one after another.
#pragma once

#include <functional>

namespace engine {

namespace detail {
void atEndOfRun(std::function<void()> destroy);
template <class T>
inline T* sharedSlot = nullptr;
}  // namespace detail

/// The run's only T, made on first use. Main thread only.
template <class T>
T& shared() {
  if (!detail::sharedSlot<T>) {
    detail::sharedSlot<T> = new T;
    detail::atEndOfRun([] {
      T* instance = detail::sharedSlot<T>;
      delete instance;
      detail::sharedSlot<T> = nullptr;
    });
  }
  return *detail::sharedSlot<T>;
}

/// The run's only T if it has been made and not yet destroyed: what a destructor asks for.
template <class T>
T* sharedIfAny() {
  return detail::sharedSlot<T>;
}

/// Destroys everything shared, the newest first, and all objects that it held.
void endRun();

}  // namespace engine
