// The place where a mediator keeps a view that it has put into a layer of the view root.
#pragma once

#include "Core/AppView.h"

/// What a slot does whatever the class of its view.
class AnyWindowSlot {
 public:
  /// The slot must be a member of `owner`, which closes it when it is removed.
  explicit AnyWindowSlot(Mediator* owner, AppView::LAYER layer = LAYER_WINDOW);
  explicit AnyWindowSlot(AppView::LAYER layer) : layer_(layer) {}
  AnyWindowSlot(const AnyWindowSlot&) = delete;
  AnyWindowSlot& operator=(const AnyWindowSlot&) = delete;

  void close();
  explicit operator bool() const { return node() != nullptr; }

 protected:
  void put(engine::Node* view);
  engine::Node* node() const;

 private:
  AppView::LAYER layer_;
  /// The layer holds the view, so that one which a scene change took away is freed with it.
  WeakRef<engine::Node> view_;
};

/// Shows one view at a time. A view that has lost its parent counts as closed.
template <class View = engine::Node>
class WindowSlot : public AnyWindowSlot {
 public:
  using AnyWindowSlot::AnyWindowSlot;

  /// Closes what is open, then creates and shows a new view.
  template <class T = View, class... Args>
  T* open(Args&&... args) {
    close();
    RefPtr<T> view = create<T>(std::forward<Args>(args)...);
    show(view);
    return view;
  }
  /// The same for a view made elsewhere; null only closes.
  void show(View* view) { put(view); }

  /// Null while closed.
  View* get() const { return static_cast<View*>(node()); }
  View* operator->() const { return get(); }
};
