#include "Platform/Engine/Widgets/Menu.h"

namespace engine {

MenuItem::MenuItem(Size size, TapHandler onTap) : Node(size), onTap_(std::move(onTap)) {
  setAnchor(Anchor::Center);
  setCascades(true);
}

void MenuItem::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) onStateChange();
}

void MenuItem::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) onStateChange();
}

void MenuItem::activate() {
  if (enabled_) onTap_(this);
}

Button::Button(Node* normal, Node* pressed, Node* disabled, TapHandler onTap) : MenuItem({}, std::move(onTap)) {
  setNormalLook(normal);
  setPressedLook(pressed);
  setDisabledLook(disabled);
}

void Button::setNormalLook(Node* look) {
  replace(normal_, look);
  if (look) setSize(look->size());
}

void Button::replace(RefPtr<Node>& slot, Node* look) {
  if (slot && slot != look) slot->remove();
  slot = look;
  if (look) look->setAnchor(Anchor::BottomLeft);
  // Behind the captions and marks that are added to the button itself.
  add(look, -1);
  Button::onStateChange();
}

void Button::onStateChange() {
  Node* special = !isEnabled() ? disabled_ : isPressed() ? pressed_ : nullptr;
  Node* shown = special ? special : normal_.get();
  for (Node* look : {normal_, pressed_, disabled_})
    if (look) look->setVisible(look == shown);
}

Toggle::Toggle(std::vector<RefPtr<MenuItem>> states, TapHandler onTap)
    : MenuItem({}, std::move(onTap)), states_(std::move(states)) {
  for (MenuItem* state : states_) add(state, -1);
  setIndex(0);
}

void Toggle::setIndex(int index) {
  if (index < 0 || index >= std::ssize(states_)) return;
  index_ = index;
  setSize(states_[index]->size());
  states_[index]->setPosition(size().center());
  Toggle::onStateChange();
}

void Toggle::activate() {
  if (isEnabled() && !states_.empty()) setIndex((index_ + 1) % static_cast<int>(states_.size()));
  MenuItem::activate();
}

void Toggle::onStateChange() {
  for (MenuItem* state : states_) {
    state->setVisible(state == states_[index_]);
    state->setEnabled(isEnabled());
    state->setPressed(isPressed());
  }
}

Menu::Menu()
    : listener_(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                                 .moved = [this](const Touch& touch) { touchMoved(touch); },
                                 .ended = [this](const Touch& touch) { touchEnded(touch); },
                                 .cancelled = [this](const Touch&) { cancelPress(); }})) {
  setPosition(size().center());
  setCascades(true);
}

MenuItem* Menu::itemAt(Point location) const {
  if (!enabled_ || !isShown()) return nullptr;
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (item && item->isVisible() && item->isEnabled() && item->covers(location)) return item;
  }
  return nullptr;
}

void Menu::press(MenuItem* item) {
  MenuItem* former = std::exchange(pressed_, item);
  if (former == item) return;
  if (former) former->setPressed(false);
  if (item) item->setPressed(true);
}

bool Menu::touchBegan(const Touch& touch) {
  MenuItem* item = itemAt(touch.location);
  press(item);
  return item;
}

void Menu::touchMoved(const Touch& touch) { press(itemAt(touch.location)); }

void Menu::touchEnded(const Touch&) {
  RefPtr<MenuItem> item = pressed_.get();
  cancelPress();
  // The game may have taken the item away while the finger was on it.
  if (item && enabled_ && item->isRunning() && item->isShown()) item->activate();
}

void Menu::arrangeInRow(float gap) { arrange({1, 0}, gap); }

void Menu::arrangeInColumn(float gap) { arrange({0, -1}, gap); }

void Menu::arrange(Point direction, float gap) {
  auto lengthOf = [&](const Node* item) { return direction.x != 0 ? item->box().width : item->box().height; };
  float total = -gap;
  for (const Node* item : children()) total += lengthOf(item) + gap;
  float start = -total / 2;
  for (Node* item : children()) {
    item->setPosition(direction * (start + lengthOf(item) / 2));
    start += lengthOf(item) + gap;
  }
}

}  // namespace engine
