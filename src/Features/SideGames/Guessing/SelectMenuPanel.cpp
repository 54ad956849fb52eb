/*
 * Builds a list of choices inside a clipped area and slides it in from below. updateSelectInfo
 * must come first, because it creates the background that the other methods move, tint or hang the
 * pointer on. A tap on a choice, or beside the open panel, goes through choose, which starts the
 * slide back and reports the value at once; the closed event follows when the slide has ended.
 */
#include "Features/SideGames/Guessing/SelectMenuPanel.h"

#include "Core/Preferences/MusicUtil.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
/// How high the open panel rests with a pointer under it.
constexpr float ABOVE_POINTER = 15;

}  // namespace

SelectMenuPanel::SelectMenuPanel() {
  clip_ = place(create<ClipRect>()).in(this);
  // A closed or closing panel takes no touches. Swallowing is off until open turns it on, so that
  // a hidden panel does not block what lies beneath it.
  touches_ = listenToTouches({.began = [this](const Touch&) { return isOpen() && !closing_; },
                              .ended =
                                  [this](const Touch& touch) {
                                    playClick();
                                    if (!background_->covers(touch.location)) choose(NO_CHOICE);
                                  },
                              .swallows = false});
}

void SelectMenuPanel::updateSelectInfo(const ZZSELECTMENUOBJ& description, Event<int> selected, Event<> closed) {
  selected_ = selected;
  closed_ = closed;
  clip_->removeChildren();
  // The old pointer was a child of the background just removed, so initTriangleView has to be
  // called again after each update.
  triangle_ = nullptr;
  setSize(description.viewSize);
  clip_->setSize(description.viewSize);
  const Size menu = description.menuSize;
  background_ = place(nineSlice("guesscards/bg_select_menu.png", menu))
                    .anchor(Anchor::Bottom)
                    .at(description.viewSize.width / 2, -menu.height)
                    .cascading()
                    .hidden()
                    .in(clip_);
  Node* items = place(engine::menu()).in(background_);
  for (std::size_t n = 0; n < description.values.size() && n < description.names.size(); ++n) {
    RefPtr<Sprite> face = sprite(description.image);
    place(label(description.names[n], static_cast<float>(description.fontSize), description.color)).centeredIn(face);
    const int value = description.values[n];
    // Rows stack upwards from the foot: with an offset of 20, a spacing of 10 and faces 50 high,
    // they start at 20, 80 and 140.
    const float y = static_cast<float>(n) * (static_cast<float>(description.spacing) + face->height()) +
                    static_cast<float>(description.offset);
    auto* item = place(create<TintButton>(face, [this, value] { choose(value); }))
                     .anchor(Anchor::Bottom)
                     .at(menu.width / 2, y)
                     .in(items);
    item->setTag(value);
  }
}

void SelectMenuPanel::initTriangleView(float rotation, Point anchor, Point position) {
  triangle_ = place(sprite("guesscards/icon_guess_triangle_black.png"))
                  .anchor(anchor)
                  .rotation(rotation)
                  .at(position)
                  .cascading()
                  .in(background_);
}

void SelectMenuPanel::setBgOpacity(float fraction) {
  // The fraction is meant to lie between 0 and 1: 0.5 gives 127 and 1 gives 255. Only the low
  // eight bits are kept.
  const int opacity = static_cast<int>(static_cast<unsigned>(fraction * 255) & 0xff);
  background_->setOpacity(opacity);
  if (triangle_) triangle_->setOpacity(opacity);
}

bool SelectMenuPanel::isOpen() const { return background_ && background_->isVisible(); }

// While the panel slides away it still counts as open, so a call then ends in close, which returns
// at once.
void SelectMenuPanel::doAnimation() { isOpen() ? close() : open(); }

void SelectMenuPanel::open() {
  if (!background_) return;
  background_->setVisible(true);
  touches_->swallows = true;
  background_->stopActions();
  background_->run(act::moveTo(SLIDE_SECONDS, {width() / 2, triangle_ ? ABOVE_POINTER : 0}));
}

void SelectMenuPanel::close() {
  if (!background_ || closing_) return;
  closing_ = true;
  background_->stopActions();
  // The background hangs by its bottom edge, so minus its own height puts it wholly below the
  // clipped area. It is hidden only after the slide, since isOpen reads its visibility.
  background_->run(act::sequence(act::moveTo(SLIDE_SECONDS, {width() / 2, -background_->height()}), [this] {
    background_->setVisible(false);
    touches_->swallows = false;
    closing_ = false;
    if (!closed_.name.empty()) dispatchEvent(closed_);
  }));
}

void SelectMenuPanel::choose(int value) {
  // A second tap during the slide must not report another value.
  if (closing_) return;
  close();
  if (!selected_.name.empty()) dispatchEvent(selected_, value);
}
