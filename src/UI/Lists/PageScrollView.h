// Cells in grids on pages that a swipe turns, with a row of dots.
#pragma once

#include <map>

#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Widgets/ScrollView.h"

struct PageScrollViewDataSource {
  std::function<int()> numberOfCellsInPageScrollView;
  std::function<RefPtr<engine::Node>(int index)> pageCellAtIndex;
  /// Optional: what lies under the cells of every page, and what lies behind all pages.
  std::function<RefPtr<engine::Node>()> backgroundPageNode;
  std::function<RefPtr<engine::Node>()> backgroundPageScrollView;
};

/// Only the current page and its neighbours exist. Call the setters, then `loadPageNode`.
class PageScrollView : public engine::Node {
 public:
  /// A page size of zero is the view's.
  PageScrollView(PageScrollViewDataSource source, engine::Size viewSize, bool smallMarks, engine::Size pageSize = {});

  void setRowsAndColumns(int rows, int columns);
  /// Puts the pages `gap` further apart.
  void setPageIntervalWidth(float gap) { pageSize_.width += gap; }
  void setPageMarkPosHeight(float y) { marks_->setY(y); }
  void loadPageNode();

  int currentPage() const { return current_; }
  bool isLegalPage(int page) const { return page >= 0 && page < pageCount_; }

 private:
  bool touchBegan(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  void turnTo(int page);
  void drawPageMarks();
  void drawLogicPage();
  void drawPageNode(int page);

  PageScrollViewDataSource source_;
  engine::Size pageSize_;
  bool smallMarks_;
  engine::ScrollView* scrollView_;
  Node* marks_;
  std::map<int, Node*> pages_;
  int rows_ = 1;
  int columns_ = 1;
  int cellCount_ = 0;
  int pageCount_ = 0;
  int current_ = 0;
  double touchStart_ = 0;
};
