#include "UI/Lists/ScrollCue.h"

#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

/// How far the mark's middle stands in from the view's right edge, on its lower edge.
constexpr float INSET = 24;

}  // namespace

ScrollCue* ScrollCue::addTo(ScrollView* view) {
  const Rect box = view->box();
  return place(create<ScrollCue>(view)).at(box.right() - INSET, box.y).z(view->z() + 1).in(view->parent());
}

ScrollCue::ScrollCue(ScrollView* view) : view_(view), mark_(place(sprite("common/icon_scroll_more.png")).in(this)) {
  view->setOnScroll([this] { follow(); });
  follow();
}

// The content's lowest part is in sight once its offset has come up to nought.
void ScrollCue::follow() { mark_->setVisible(view_ && view_->offset().y < -1); }
