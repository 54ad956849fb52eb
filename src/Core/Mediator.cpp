/*
 * Starts and stops mediators: the name is set before subscribing, as listeners may compare it, and
 * listeners end before `onRemove` runs.
 */
#include "Core/Mediator.h"

#include <utility>

void Mediator::start(std::string_view name) {
  name_ = name;
  addCommonObservers();
  addObserver();
  onRegister();
}

void Mediator::stop() {
  removeAllEventListeners();
  onRemove();
  unTickAll();
  closeWindows();
  removeCompanions();
}

void Mediator::registerCompanions(const std::vector<std::string_view>& names) {
  for (std::string_view name : names) {
    // A mediator that is already live belongs to whoever registered it, so it is not removed with
    // this one.
    if (AppView::getInstance()->getMediator(name)) continue;
    companions_.emplace_back(name);
    AppView::getInstance()->registerMediator(name);
  }
}

void Mediator::removeCompanions() {
  for (const std::string& name : std::exchange(companions_, {})) AppView::getInstance()->removeMediator(name);
}

void Mediator::closeWindows() {
  for (AnyWindowSlot* slot : slots_) slot->close();
}
