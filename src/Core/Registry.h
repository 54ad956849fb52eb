// Where each area names its controllers, mediators and add-ons, so that others reach them by name alone.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/Controller.h"
#include "Records/Places.h"
#include "Records/TableMode.h"

/// What an area wants done at the turns of the application's life; any of them may be left out.
struct LifeCycleObserver {
  /// The services exist, the first scene does not yet.
  std::function<void()> onLaunch;
  std::function<void()> onBackground;
  std::function<void()> onForeground;
  /// The mediators are gone, the services still exist.
  std::function<void()> onExit;
  /// The web server has accepted a login, and the models hold its answer.
  std::function<void()> onLogin;
};

class Registry {
 public:
  using AddOnFactory = std::function<RefPtr<engine::Node>(const Value& argument)>;

  template <class T>
  void controller() {
    controllers_.push_back([] { return create<T>(); });
  }

  /// A mediator that is live while a scene or another mediator asks for it.
  template <class T, class... Args>
  void mediator(const std::string& name, Args... args) {
    mediators_[name] = [args...] { return create<T>(args...); };
  }
  /// A mediator that is live for the whole run.
  template <class T, class... Args>
  void globalMediator(const std::string& name, Args... args) {
    mediator<T>(name, args...);
    globalMediators_.push_back(name);
  }

  /// The same two for a window without logic. `openAction` is reported each time it opens.
  template <class Dialog>
  void window(const std::string& name, AppView::LAYER layer = LAYER_WINDOW, int openAction = 0) {
    mediator<PlainWindowMediator<Dialog>>(name, layer, openAction);
  }
  template <class Dialog>
  void globalWindow(const std::string& name, AppView::LAYER layer = LAYER_WINDOW, int openAction = 0) {
    globalMediator<PlainWindowMediator<Dialog>>(name, layer, openAction);
  }

  /// A widget that the views of other areas embed.
  void addOn(const std::string& name, AddOnFactory factory) { addOns_[name] = std::move(factory); }
  template <class Widget>
  void addOn(const std::string& name) {
    addOn(name, [](const Value&) { return create<Widget>(); });
  }

  void observe(LifeCycleObserver observer) { observers_.push_back(std::move(observer)); }

  // Table modes.
  /// How the tables of a room type behave. A factory, for some of it follows the room that was entered.
  void tableMode(ROOMTYPE room, std::function<TableMode()> factory) { tableModes_[room] = std::move(factory); }
  /// The mode of a table in a room of the type; a type without a row gets the default mode.
  TableMode createTableMode(ROOMTYPE room) const;

  std::vector<RefPtr<Controller>> createControllers() const;
  /// Null for a name that nobody has registered, as is `createAddOn`.
  RefPtr<Mediator> createMediator(std::string_view name) const;
  RefPtr<engine::Node> createAddOn(std::string_view name, const Value& argument = {}) const;
  const std::vector<std::string>& globalMediators() const { return globalMediators_; }
  void notify(std::function<void()> LifeCycleObserver::*turn) const;

 private:
  std::vector<std::function<RefPtr<Controller>()>> controllers_;
  std::map<std::string, std::function<RefPtr<Mediator>()>, std::less<>> mediators_;
  std::vector<std::string> globalMediators_;
  std::map<std::string, AddOnFactory, std::less<>> addOns_;
  std::vector<LifeCycleObserver> observers_;
  std::map<ROOMTYPE, std::function<TableMode()>> tableModes_;
};

/// The registry of this run.
Registry& registry();
