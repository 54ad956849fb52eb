/*
 * Places a number to the right of a given content node and counts it down once a second while in
 * the scene. The remaining count is kept on leaving, so re-entering goes on from there.
 */
#include "Table/Widgets/Tips/TickedTip.h"

#include "Platform/Engine/Views.h"
#include "UI/Numbers/Num.h"

using namespace engine;

TickedTip::TickedTip(int seconds, Node* content) : count_(seconds) {
  place(content).anchor(Anchor::BottomLeft).at(0, 0).in(this);
  number_ = place(create<Num>(std::to_string(seconds), "num/num_face_yellow_%c.png"))
                .anchor(Anchor::Center)
                .at(content->width() + 50, content->height() / 2)
                .in(this);
  setSize(number_->box().right(), content->height());
}

void TickedTip::onEnter() {
  if (count_ > 0) schedule(&TickedTip::onTick, 1);
}

void TickedTip::onExit() {
  unscheduleAll();
  number_->stopActions();
}

void TickedTip::onTick() {
  number_->setString(std::to_string(count_));
  // From 3, the ticks write 3, 2 and 1; the third brings the count to 0, stops the timer and
  // starts the blinking.
  if (--count_ > 0) return;
  unscheduleAll();
  number_->run(act::forever(act::sequence(act::fadeIn(0.4), act::delay(0.2), act::fadeOut(0.4))));
}
