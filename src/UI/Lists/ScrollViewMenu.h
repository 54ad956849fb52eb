// A menu for buttons that lie on the content of a scroll view.
#pragma once

#include "Platform/Engine/Widgets/Menu.h"

/// Takes a touch only inside the window, lets the scroll view see it too, and gives the press up as
/// soon as the finger drags. It stands at (0, 0).
class ScrollViewMenu : public engine::Menu {
 public:
  /// `window` is as a rule the scroll view.
  explicit ScrollViewMenu(engine::Node* window);

 private:
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;

  WeakRef<engine::Node> window_;
  bool dragged_ = false;
};
