/*
 * Compares the scroll offset with the last one seen on each run of follow, and from that shows or
 * hides the thumb and places it through setSlideValue. setSlideView must have given the thumb a
 * length first; while that is zero, follow does not show it.
 */
#include "UI/Lists/SlideModule.h"

#include "Platform/Engine/Views.h"

using namespace engine;

SlideModule::SlideModule(std::string_view barImage, std::string_view thumbImage, float length, ScrollView* scrollView)
    : scrollView_(scrollView),
      bar_(place(create<NineSlice>(barImage)).in(this)),
      thumb_(place(create<NineSlice>(thumbImage)).anchor(Anchor::Bottom).hidden().in(bar_)),
      lastOffset_(scrollView->offset().y) {
  bar_->setSize(std::max(bar_->width(), 1.f), length);
}

void SlideModule::setSlideView(float overflow, float step, float length, float minimum) {
  // An overflow of 300 with a step of 100 and a length of 400 gives 400 / 4 = 100, unless the
  // minimum is larger; the bar's height is the cap.
  thumbLength_ = overflow < 0 ? 0 : std::min(std::max(length / (overflow / step + 1), minimum), bar_->height());
  setSlideValue(1);
}

void SlideModule::setSlideValue(float value) {
  // The thumb is squeezed while the content is pulled beyond an end.
  const float offset = scrollView_ ? scrollView_->offset().y : 0, least = scrollView_ ? scrollView_->minOffset().y : 0;
  // Within bounds the offset lies between least and 0: with least at -300, an offset of 20 is 20
  // beyond and one of -330 is 30 beyond.
  const float beyond = std::max({offset - std::max(least, 0.f), least - offset, 0.f});
  const float length = std::max(thumbLength_ - beyond, thumbLength_ / 6);
  place(thumb_).size(thumb_->width(), length).at(bar_->width() / 2, value * (bar_->height() - length));
}

void SlideModule::setBlockVisable(bool visible) {
  // While the state is unchanged, repeated calls from follow must not restart the fade.
  if (std::exchange(thumbShown_, visible) == visible) return;
  thumb_->stopActions();
  if (visible) {
    place(thumb_).opacity(0).visible(true).run(act::fadeIn(0.1));
  } else {
    thumb_->run(act::sequence(act::fadeOut(0.2), act::hide()));
  }
}

void SlideModule::follow() {
  constexpr int FRAMES_BEFORE_HIDING = 5;
  if (!scrollView_) return;
  const float offset = scrollView_->offset().y, least = scrollView_->minOffset().y;
  const bool moving = std::exchange(lastOffset_, offset) != offset || scrollView_->isDragged();
  stillFrames_ = moving ? 0 : std::min(stillFrames_ + 1, FRAMES_BEFORE_HIDING);
  if (moving && thumbLength_ > 0) setBlockVisable(true);
  if (stillFrames_ == FRAMES_BEFORE_HIDING) setBlockVisable(false);
  setSlideValue(least < 0 ? std::clamp(offset / least, 0.f, 1.f) : 1);
}
