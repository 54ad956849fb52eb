/*
 * Keeps a scrolling list of horns with the newest at the bottom, and two buttons that lead back
 * there. Offset 0 shows the newest horn, a negative offset the older ones. The panel and
 * NewMessage talk by events: the panel announces unseen horns and whether it is scrolled away from
 * the bottom, and a tap on either button sends EVT_UPDATE_MESSAGE, which makes the panel jump to
 * offset 0.
 */
#include "UI/Horn/RichTextScrollPanel.h"

#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "UI/Buttons/ImageButton.h"

using namespace engine;

namespace {
constexpr float GAP = 20;
/// The thumb shrinks by a share for each so many pixels that the horns overflow, down to the shortest.
constexpr float THUMB_STEP = 60, SHORTEST_THUMB = 150;
}  // namespace

// slider_ is built from scrollView_, so scrollView_ must be declared before it. Touches stay off
// until stackBlocks finds more than fits.
RichTextScrollPanel::RichTextScrollPanel(Size size, int maxLines)
    : maxLines_(maxLines),
      scrollView_(place(create<ScrollView>(size)).at(-size.width / 2, 10).in(this)),
      slider_(place(create<SlideModule>("", "common/icon_scroll_bar.png", size.height, scrollView_))
                  .at(size.width / 2 + 5, size.height / 2 + 10)
                  .in(this)) {
  scrollView_->setTouchEnabled(false);
  scrollView_->setOnScroll([this] { onScroll(); });
}

void RichTextScrollPanel::onEnter() {
  addEventListener(EVT_UPDATE_MESSAGE, [this] {
    // Cleared before the jump, so that reaching offset 0 does not announce again what the button
    // has already hidden.
    hasNewMessage_ = false;
    scrollView_->setOffset({});
  });
}

void RichTextScrollPanel::append(const MultipleLine::Segments& segments) {
  if (std::ranges::all_of(segments, &std::string::empty, &ZZRICHTEXT::text)) return;
  auto block =
      create<MultipleLine>(static_cast<int>(scrollView_->width()), 28, segments, ENUM_SHOW_TYPE_MULTIPLE::WithButtons);
  if (block->isEmpty()) return;
  blocks_.push_back(place(block).anchor(Anchor::BottomLeft).in(scrollView_->content()));
  // A maxLines_ of 0 or less sets no limit; otherwise the oldest horns go first.
  for (; maxLines_ > 0 && std::ssize(blocks_) > maxLines_; blocks_.pop_front()) blocks_.front()->remove();
  stackBlocks();

  if (scrollView_->offset().y >= 0) return;
  // The new horn lifts the older ones by its height and the gap, so the view follows to keep the
  // same words in sight. A horn 40 high moves an offset of -100 to -160, but not below the
  // minimum.
  scrollView_->setOffset({0, std::max(scrollView_->offset().y - block->height() - GAP, scrollView_->minOffset().y)});
  if (!std::exchange(hasNewMessage_, true)) dispatchEvent(NTF_SHOW_NEW_MESSAGE, true);
}

void RichTextScrollPanel::stackBlocks() {
  // Starting at -GAP puts the newest at 0 and leaves no gap above the oldest. Heights of 40 and
  // 60, newest first, give positions 0 and 60 and a top of 120.
  float top = -GAP;
  for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
    (*block)->setY(top + GAP);
    top += GAP + (*block)->height();
  }
  scrollView_->setInnerSize({scrollView_->width(), std::max(top, scrollView_->height())});
  if (top <= scrollView_->height()) return;
  scrollView_->setTouchEnabled(true);
  slider_->setSlideView(-scrollView_->minOffset().y, THUMB_STEP, scrollView_->height() / 2, SHORTEST_THUMB);
}

void RichTextScrollPanel::onScroll() {
  const float offset = scrollView_->offset().y;
  if (offset == 0 && std::exchange(hasNewMessage_, false)) dispatchEvent(NTF_SHOW_NEW_MESSAGE, false);
  // A positive offset, past the bottom, sends nothing.
  if (offset <= 0) dispatchEvent(NTF_SHOW_SCROLL_BOTTOM_BTN, offset < 0);
}

NewMessage::NewMessage()
    : news_(addButton("icon/icon_tip_news.png", 0)), toNewest_(addButton("icon/icon_tip_bottom.png", -46)) {}

Node* NewMessage::addButton(const char* image, float y) {
  // The members are read at the click, when both buttons exist, though the first is made before
  // toNewest_ is set.
  auto button = create<ImageButton>(image, [this] {
    news_->setVisible(false);
    toNewest_->setVisible(false);
    dispatchEvent(EVT_UPDATE_MESSAGE);
  });
  return place(button).anchor(Anchor::Right).at(0, y).hidden().inMenuOf(this);
}

void NewMessage::onEnter() {
  addEventListener(NTF_SHOW_NEW_MESSAGE, [this](bool shown) { news_->setVisible(shown); });
  addEventListener(NTF_SHOW_SCROLL_BOTTOM_BTN, [this](bool shown) { toNewest_->setVisible(shown); });
}
