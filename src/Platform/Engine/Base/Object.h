// Reference-counted objects, the pointers that hold or watch them, and the one way to make them.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class RefPtr;

/// Handlers often remove the very object that they run in, so an object whose last reference goes
/// is only freed at the end of the frame. Until then a plain pointer to it stays valid, and taking
/// a new reference brings it back; but while it is not alive it hears no event, touch or timer.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual bool isAlive() const { return references_ > 0; }
  /// False while its timers have to wait, as those of a node outside the scene do.
  virtual bool timersRun() const { return true; }

  /// Frees what nobody holds any more. The director calls it at the end of each frame.
  static void freeUnreferenced();
  static std::size_t liveCount();

 protected:
  /// Runs once, after the whole object is constructed: for a base that calls its subclass's overrides.
  virtual void onCreate() {}
  int referenceCount() const { return references_; }

 private:
  template <class>
  friend class RefPtr;
  template <class>
  friend class WeakRef;
  template <class T, class... Args>
  friend RefPtr<T> create(Args&&... args);

  void retain() const { ++references_; }
  void release() const;
  std::shared_ptr<const bool> existence() const;

  mutable std::atomic<int> references_ = 1;  // The first one belongs to create().
  mutable bool awaitsFreeing_ = false;
  mutable std::shared_ptr<bool> exists_;
};

/// Holds an object. It reads as a plain pointer, and a member may name a forward-declared class.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* pointer) : pointer_(pointer), object_(pointer) { hold(); }
  RefPtr(const RefPtr& other) : pointer_(other.pointer_), object_(other.object_) { hold(); }
  RefPtr(RefPtr&& other) noexcept { swap(other); }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() {
    if (object_) object_->release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    swap(other);
    return *this;
  }
  void reset() { *this = nullptr; }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  operator T*() const { return pointer_; }

 private:
  void hold() {
    if (object_) object_->retain();
  }
  void swap(RefPtr& other) noexcept {
    std::swap(pointer_, other.pointer_);
    std::swap(object_, other.object_);
  }

  T* pointer_ = nullptr;
  const Object* object_ = nullptr;
};

/// Watches an object without holding it; reads as null once the object is not alive.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* pointer) : pointer_(pointer), object_(pointer), exists_(object_ ? object_->existence() : nullptr) {}
  template <class U>
  WeakRef(const RefPtr<U>& held) : WeakRef(held.get()) {}

  T* get() const { return exists_ && *exists_ && object_->isAlive() ? pointer_ : nullptr; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

  /// Whether it was given an object that is no longer alive.
  bool expired() const { return exists_ && !get(); }
  /// Whether it can never give an object again.
  bool isFreed() const { return !exists_ || !*exists_; }

 private:
  T* pointer_ = nullptr;
  const Object* object_ = nullptr;
  std::shared_ptr<const bool> exists_;
};

template <class T, class... Args>
RefPtr<T> create(Args&&... args) {
  RefPtr<T> made = new T(std::forward<Args>(args)...);
  Object* object = made.get();
  object->release();
  object->onCreate();
  return made;
}

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class F>
auto whileAlive(const Object* owner, F callback) {
  return [ watch = WeakRef<const Object>(owner), callback = std::move(callback) ]<class... Args>(
      Args && ... args) requires std::invocable<const F&, Args...> {
    if (watch) callback(std::forward<Args>(args)...);
  };
}

}  // namespace engine

using engine::create;
using engine::RefPtr;
using engine::WeakRef;
