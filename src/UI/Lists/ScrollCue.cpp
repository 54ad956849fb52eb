#include "UI/Lists/ScrollCue.h"

#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr char MARK[] = "common/icon_scroll_more.png";
/// On a plate of its own, since a sideways row runs under it with pictures rather than text.
constexpr char SIDE_MARK[] = "common/icon_scroll_side.png";
/// How far the mark's middle stands in from the view's right edge, on its lower edge.
constexpr float INSET = 24;
/// How far the marks of a horizontal view stand in from its ends.
constexpr float END_INSET = 17;

bool horizontal(const ScrollView* view) { return view->direction() == Direction::Horizontal; }

}  // namespace

ScrollCue* ScrollCue::addTo(ScrollView* view) {
  return place(create<ScrollCue>(view)).at(view->box().origin()).z(view->z() + 1).in(view->parent());
}

ScrollCue::ScrollCue(ScrollView* view) : view_(view) {
  setSize(view->size());
  if (horizontal(view)) {
    // The mark points right: turned, it points out of the left end.
    after_ = place(sprite(SIDE_MARK)).at(width() - END_INSET, height() / 2).in(this);
    before_ = place(sprite(SIDE_MARK)).rotation(180).at(END_INSET, height() / 2).in(this);
  } else {
    after_ = place(sprite(MARK)).at(width() - INSET, 0).in(this);
  }
  view->setOnScroll([this] { follow(); });
  follow();
}

// The content's lowest part is in sight once its offset has come up to nought, and its right end once the offset
// has come down to the least.
void ScrollCue::follow() {
  const ScrollView* view = view_.get();
  if (!view) {
    after_->setVisible(false);
    if (before_) before_->setVisible(false);
    return;
  }
  if (!before_) return after_->setVisible(view->offset().y < -1);
  after_->setVisible(view->offset().x > view->minOffset().x + 1);
  before_->setVisible(view->offset().x < -1);
}
