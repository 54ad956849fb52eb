// Tappable items, and the menu that finds which of its children a touch is on.
#pragma once

#include <concepts>
#include <initializer_list>

#include "Platform/Engine/Scene/Node.h"

namespace engine {

class MenuItem;

/// What a tap calls: a function that takes the tapped item, or nothing.
class TapHandler {
 public:
  TapHandler() = default;
  TapHandler(std::nullptr_t) {}
  template <class F>
  requires(!std::same_as<F, TapHandler> && (std::invocable<F&> || std::invocable<F&, MenuItem*>)) TapHandler(F call) {
    if constexpr (std::invocable<F&, MenuItem*>) {
      call_ = std::move(call);
    } else if (std::function<void()> plain = std::move(call)) {
      call_ = [plain](MenuItem*) { plain(); };
    }
  }

  /// Runs a copy, so that the handler may replace itself.
  void operator()(MenuItem* item) const {
    if (auto call = call_) call(item);
  }

 private:
  std::function<void(MenuItem*)> call_;
};

/// An empty touch area, anchored at its centre. It works only as a direct child of a Menu.
class MenuItem : public Node {
 public:
  explicit MenuItem(Size size = {}, TapHandler onTap = {});

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isPressed() const { return pressed_; }
  void setPressed(bool pressed);
  void setOnTap(TapHandler onTap) { onTap_ = std::move(onTap); }
  /// Does what a tap does.
  virtual void activate();

 protected:
  /// Called when it is pressed, released, enabled or disabled.
  virtual void onStateChange() {}

 private:
  TapHandler onTap_;
  bool enabled_ = true;
  bool pressed_ = false;
};

/// An item that shows one of three nodes. It has the normal one's size (without its scale), and
/// the looks stand with their bottom-left corners in its own. An absent look is the normal one.
class Button : public MenuItem {
 public:
  Button(Node* normal, Node* pressed, TapHandler onTap) : Button(normal, pressed, nullptr, std::move(onTap)) {}
  Button(Node* normal, Node* pressed, Node* disabled, TapHandler onTap);

  Node* normalLook() const { return normal_; }
  Node* pressedLook() const { return pressed_; }
  Node* disabledLook() const { return disabled_; }
  void setNormalLook(Node* look);
  void setPressedLook(Node* look) { replace(pressed_, look); }
  void setDisabledLook(Node* look) { replace(disabled_, look); }

 protected:
  void onStateChange() override;

 private:
  void replace(RefPtr<Node>& slot, Node* look);

  RefPtr<Node> normal_;
  RefPtr<Node> pressed_;
  RefPtr<Node> disabled_;
};

/// Shows one of several items; a tap goes on to the next and then calls the handler.
class Toggle : public MenuItem {
 public:
  Toggle(std::vector<RefPtr<MenuItem>> states, TapHandler onTap);

  int index() const { return index_; }
  void setIndex(int index);
  void activate() override;

 protected:
  void onStateChange() override;

 private:
  std::vector<RefPtr<MenuItem>> states_;
  int index_ = 0;
};

/// A new menu stands at the centre of the surface. It swallows the touches that are on an item.
class Menu : public Layer {
 public:
  Menu();

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  void setSwallows(bool swallows) { listener_->swallows = swallows; }

  /// Lines the items up round the menu's position.
  void arrangeInRow(float gap);
  void arrangeInColumn(float gap);

 protected:
  virtual bool touchBegan(const Touch& touch);
  virtual void touchMoved(const Touch& touch);
  virtual void touchEnded(const Touch& touch);
  /// Releases the pressed item without activating it.
  void cancelPress() { press(nullptr); }
  void onExit() override { cancelPress(); }

 private:
  MenuItem* itemAt(Point location) const;
  void press(MenuItem* item);
  void arrange(Point direction, float gap);

  TouchListener* listener_;
  WeakRef<MenuItem> pressed_;
  bool enabled_ = true;
};

}  // namespace engine
