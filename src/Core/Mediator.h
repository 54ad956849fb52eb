// The base of the classes that bind views to the event bus.
#pragma once

#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Core/WindowSlot.h"

/// A mediator is live from its registration with the view root until its removal. Removal ends its
/// listeners and timers, closes its window slots and removes its companions.
class Mediator : public engine::Object, public EventWrapper, public TimeTick {
 public:
  /// The name that it is registered under.
  const std::string& getName() const { return name_; }

 protected:
  /// Subscribes with `addEventListener`; runs before `onRegister`.
  virtual void addObserver() {}
  virtual void onRegister() {}
  virtual void onRemove() {}

  /// Registers other mediators, by name, for as long as this one is live.
  void registerCompanions(const std::vector<std::string_view>& names);
  void removeCompanions();
  void closeWindows();

 private:
  friend class AnyWindowSlot;
  friend class AppView;

  /// The subscriptions of a whole kind of mediators.
  virtual void addCommonObservers() {}
  void start(std::string_view name);
  void stop();

  std::string name_;
  std::vector<AnyWindowSlot*> slots_;
  std::vector<std::string> companions_;
};
