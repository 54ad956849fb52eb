/*
 * Keeps a last-in, first-out list of clean-up calls that empties when a run ends, freeing
 * unreferenced objects before the first and after each.
 */
#include "Platform/Engine/Base/Shared.h"

#include <vector>

#include "Platform/Engine/Base/Object.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& destructors() {
  static auto* list = new std::vector<std::function<void()>>;
  return *list;
}

}  // namespace

void detail::atEndOfRun(std::function<void()> destroy) { destructors().push_back(std::move(destroy)); }

void endRun() {
  Object::freeUnreferenced();
  while (!destructors().empty()) {
    // Taken off before it runs, since a destructor may itself add to the list.
    auto destroy = std::move(destructors().back());
    destructors().pop_back();
    destroy();
    Object::freeUnreferenced();
  }
}

}  // namespace engine
