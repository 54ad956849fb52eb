/*
 * Puts one hidden arrow on each edge of a square ground and blinks those that are switched on. The
 * arrows are held by seat slot, and their visibility is the only state.
 */
#include "Table/Widgets/Panels/Main5RiverIndicator.h"

#include "Platform/Engine/Views.h"

using namespace engine;

Main5RiverIndicator::Main5RiverIndicator() {
  auto ground = sprite("bg/bg_indicator.png");
  setSize(ground->size());
  place(ground).centeredIn(this);

  const Point middle = size().center();
  // In slot order: bottom, right, top, left. Slot 2 is thus at the top, turned by -180.
  const Point edges[] = {{middle.x, 3}, {width() - 3, middle.y}, {middle.x, height() - 3}, {3, middle.y}};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    auto arrow = sprite("icon/icon_indicator_yellow.png");
    arrows_[seat] = place(arrow).anchor(Anchor::Bottom).at(edges[seat]).rotation(-90 * seat).hidden().in(this);
  }
}

void Main5RiverIndicator::updateIndicatorBySeat(ViewSeat seat, bool on) {
  Node* arrow = isSeat(seat) ? arrows_[slotOf(seat)] : arrows_.back();
  // An earlier blink would otherwise run on beside the new one, or leave the arrow half faded.
  arrow->stopActions();
  place(arrow).opacity(255).visible(on);
  if (on) arrow->run(act::forever(act::sequence(act::fadeTo(0.5, 100), act::fadeTo(0.5, 255))));
}

void Main5RiverIndicator::reset() {
  for (ViewSeat seat : VIEW_SEATS) updateIndicatorBySeat(seat, false);
}

bool Main5RiverIndicator::isAnyItemVisible() const { return std::ranges::any_of(arrows_, &Node::isVisible); }
