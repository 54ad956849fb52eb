/*
 * Clears dragged_ when a touch begins and sets it once the finger is more than 10 away on either
 * axis; it then stays set, so a finger that comes back no longer reaches Menu::touchMoved.
 */
#include "UI/Lists/ScrollViewMenu.h"

using namespace engine;

ScrollViewMenu::ScrollViewMenu(Node* window) : window_(window) {
  setPosition(0, 0);
  setSwallows(false);
}

bool ScrollViewMenu::touchBegan(const Touch& touch) {
  dragged_ = false;
  return window_ && window_->covers(touch.location) && Menu::touchBegan(touch);
}

void ScrollViewMenu::touchMoved(const Touch& touch) {
  constexpr float LONGEST_TAP = 10;
  const Point travelled = touch.location - touch.start;
  dragged_ |= std::abs(travelled.x) > LONGEST_TAP || std::abs(travelled.y) > LONGEST_TAP;
  dragged_ ? cancelPress() : Menu::touchMoved(touch);
}
