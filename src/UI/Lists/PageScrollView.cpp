/*
 * Asks the data source how many cells there are and has it make them on demand; loadPageNode turns
 * the count into pages and sizes the scroll view's content. The end of a swipe leads to turnTo,
 * which moves current_, redraws the marks, drops and builds pages around it and then slides the
 * content there. rows_, columns_ and pageSize_ are read while pages are laid out, so they must be
 * set before loading.
 */
#include "UI/Lists/PageScrollView.h"

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"

using namespace engine;

PageScrollView::PageScrollView(PageScrollViewDataSource source, Size viewSize, bool smallMarks, Size pageSize)
    : source_(std::move(source)), pageSize_(pageSize == Size() ? viewSize : pageSize), smallMarks_(smallMarks) {
  if (source_.backgroundPageScrollView) place(source_.backgroundPageScrollView()).anchor(Anchor::BottomLeft).in(this);
  scrollView_ = place(create<ScrollView>(viewSize, Direction::Horizontal)).in(this);
  scrollView_->setTouchEnabled(false);
  marks_ = place(group()).in(this);
  listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                   .ended = [this](const Touch& touch) { touchEnded(touch); },
                   .swallows = false});
}

void PageScrollView::setRowsAndColumns(int rows, int columns) {
  // Both are divisors when pages are counted and laid out, so neither may be zero.
  rows_ = std::max(rows, 1);
  columns_ = std::max(columns, 1);
}

void PageScrollView::loadPageNode() {
  cellCount_ = source_.numberOfCellsInPageScrollView();
  // Rounds up: 9 cells at 2 by 4 give (9 + 7) / 8 = 2 pages.
  pageCount_ = (cellCount_ + rows_ * columns_ - 1) / (rows_ * columns_);
  scrollView_->setInnerSize({pageCount_ * pageSize_.width, pageSize_.height});
  scrollView_->setTouchEnabled(pageCount_ > 1);
  drawPageMarks();
  drawLogicPage();
}

bool PageScrollView::touchBegan(const Touch& touch) {
  // hasActions holds during a slide, because turnTo runs its timer on this node; no new swipe
  // starts until it ends.
  if (pageCount_ < 2 || hasActions() || !isShown() || !scrollView_->covers(touch.location)) return false;
  touchStart_ = engine::clock().steadySeconds();
  return true;
}

void PageScrollView::touchEnded(const Touch& touch) {
  constexpr double LONGEST_FLICK = 0.7;
  const bool flicked = engine::clock().steadySeconds() - touchStart_ <= LONGEST_FLICK;
  // A flick needs more than 5 to turn the page, a slower swipe more than a third of the view: at
  // 900 wide and a scale of 1, a slow 250 slides back and a slow 301 turns. Moving left leads to
  // the next page.
  const float needed = (flicked ? 5 : scrollView_->width() / 3) * device().scaleX;
  const float travelled = touch.location.x - touch.start.x;
  turnTo(std::abs(travelled) <= needed ? current_ : current_ + (travelled < 0 ? 1 : -1));
}

void PageScrollView::turnTo(int page) {
  current_ = std::clamp(page, 0, pageCount_ - 1);
  drawPageMarks();
  drawLogicPage();
  const Point target{-current_ * pageSize_.width, 0};
  // A whole page takes half a second; with pages 1000 apart and 400 already dragged, the remaining
  // 600 take 0.3.
  const float seconds = (target - scrollView_->offset()).length() / (2 * pageSize_.width);
  scrollView_->setTouchEnabled(false);
  scrollView_->scrollTo(target, seconds);
  run(act::after(seconds, [this] { scrollView_->setTouchEnabled(true); }));
}

void PageScrollView::drawPageMarks() {
  marks_->removeChildren();
  if (pageCount_ < 2) return;
  const char* other = smallMarks_ ? "common/icon_switch_easy_point.png" : "icon/icon_page_normal.png";
  const char* current = smallMarks_ ? "common/icon_switch_deep_point.png" : "icon/icon_page_selected.png";
  for (int page = 0; page < pageCount_; ++page) {
    auto mark = sprite(page == current_ ? current : other);
    const float pitch = mark->width() + (smallMarks_ ? 15 : 25);
    place(mark).at(scrollView_->width() / 2 + (page - (pageCount_ - 1) / 2.f) * pitch, 0).in(marks_);
  }
}

void PageScrollView::drawLogicPage() {
  std::erase_if(pages_, [this](const auto& entry) {
    const bool distant = std::abs(entry.first - current_) > 1;
    if (distant) entry.second->remove();
    return distant;
  });
  for (int page = current_ - 1; page <= current_ + 1; ++page)
    if (isLegalPage(page) && !pages_.contains(page)) drawPageNode(page);
}

void PageScrollView::drawPageNode(int page) {
  Node* node = pages_[page] = place(group(pageSize_)).at(page * pageSize_.width, 0).in(scrollView_->content());
  if (source_.backgroundPageNode) place(source_.backgroundPageNode()).anchor(Anchor::BottomLeft).in(node);
  // Cells share the view's width, not the page's, so a gap added to pageSize_ stays between the
  // pages.
  const Size cell{scrollView_->width() / columns_, pageSize_.height / rows_};
  const int first = page * rows_ * columns_;
  for (int slot = 0; slot < std::min(rows_ * columns_, cellCount_ - first); ++slot) {
    // Slots fill from the top left, while y grows upward: at 2 rows by 3 columns, slot 4 is column
    // 1 of the bottom row.
    const Point corner{slot % columns_ * cell.width, (rows_ - 1 - slot / columns_) * cell.height};
    place(source_.pageCellAtIndex(first + slot)).anchor(Anchor::Center).at(corner + cell.center()).in(node);
  }
}
