/*
 * Puts an object whose last reference went on a locked list, and later deletes those on it that
 * nobody has taken up again.
 */
#include "Platform/Engine/Base/Object.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> objectCount = 0;

/// Never destroyed: references may still be dropped while the process exits.
struct Unreferenced {
  std::mutex lock;
  std::vector<const Object*> objects;
};
Unreferenced& unreferenced() {
  static auto* list = new Unreferenced;
  return *list;
}

}  // namespace

Object::Object() { ++objectCount; }

Object::~Object() {
  if (exists_) *exists_ = false;
  --objectCount;
}

std::size_t Object::liveCount() { return objectCount; }

void Object::release() const {
  if (--references_ > 0) return;
  std::lock_guard guard(unreferenced().lock);
  // The flag keeps an object that is dropped, taken up and dropped again from being listed, and so
  // deleted, twice.
  if (!std::exchange(awaitsFreeing_, true)) unreferenced().objects.push_back(this);
}

std::shared_ptr<const bool> Object::existence() const {
  if (!exists_) exists_ = std::make_shared<bool>(true);
  return exists_;
}

void Object::freeUnreferenced() {
  auto& list = unreferenced();
  std::unique_lock guard(list.lock);
  while (!list.objects.empty()) {
    const Object* object = list.objects.back();
    list.objects.pop_back();
    if (object->references_ > 0) {
      object->awaitsFreeing_ = false;
      continue;
    }
    // A destructor may drop the last reference to other objects, and `release` takes this lock;
    // what it adds is freed by this same loop.
    guard.unlock();
    delete object;
    guard.lock();
  }
}

}  // namespace engine
