#include "Platform/Engine/Widgets/TableView.h"

namespace engine {

TableView::TableView(Size viewSize, TableSource source, Direction direction)
    : ScrollView(viewSize, direction), source_(std::move(source)) {}

void TableView::reload(bool keepPlace) {
  while (!cells_.empty()) retire(cells_.begin()->first);
  touchedRow_.reset();
  const bool vertical = direction() != Direction::Horizontal;
  starts_ = {0};
  for (int index = 0, count = source_.count(); index < count; ++index) {
    Size size = source_.cellSize(index);
    starts_.push_back(starts_.back() + (vertical ? size.height : size.width));
  }
  const Point fromStart = keepPlace ? offset() - Point(0, minOffset().y) : Point();
  setInnerSize(vertical ? Size(width(), starts_.back()) : Size(starts_.back(), height()));
  setOffset(withinLimits(fromStart + Point(0, minOffset().y)));
}

void TableView::refreshCell(int index) {
  if (!cells_.contains(index)) return;
  retire(index);
  show(index);
}

Node* TableView::cellAt(int index) const {
  auto found = cells_.find(index);
  return found == cells_.end() ? nullptr : found->second.get();
}

int TableView::rowAt(Point local) const {
  const Point inContent = local - offset();
  const float distance = direction() == Direction::Horizontal ? inContent.x : innerSize().height - inContent.y;
  return static_cast<int>(std::ranges::upper_bound(starts_, distance) - starts_.begin()) - 1;
}

void TableView::onScrolled() {
  constexpr float EDGE = 0.01f;
  const int first = std::max(rowAt({EDGE, height() - EDGE}), 0);
  const int last = std::min(rowAt({width() - EDGE, EDGE}), rowCount() - 1);
  while (!cells_.empty() && cells_.begin()->first < first) retire(cells_.begin()->first);
  while (!cells_.empty() && cells_.rbegin()->first > last) retire(cells_.rbegin()->first);
  for (int index = first; index <= last; ++index)
    if (!cells_.contains(index)) show(index);
  ScrollView::onScrolled();
}

void TableView::show(int index) {
  RefPtr<Node> spare;
  if (!spares_.empty()) {
    spare = spares_.back();
    spares_.pop_back();
  }
  RefPtr<Node> cell = source_.cell(index, spare);
  if (!cell) return;
  cell->setAnchor(Anchor::BottomLeft);
  cell->setPosition(direction() == Direction::Horizontal ? Point(starts_[index], 0)
                                                         : Point(0, innerSize().height - starts_[index + 1]));
  cells_[index] = cell;
  content()->add(cell);
}

void TableView::retire(int index) {
  RefPtr<Node> cell = cells_.extract(index).mapped();
  cell->remove();
  spares_.push_back(cell);
}

void TableView::highlight(bool pressed) {
  if (Node* cell = touchedRow_ ? cellAt(*touchedRow_) : nullptr; cell && source_.highlighted)
    source_.highlighted(cell, pressed);
}

bool TableView::touchBegan(const Touch& touch) {
  if (!ScrollView::touchBegan(touch)) return false;
  const int row = rowAt(toLocal(touch.location));
  touchedRow_ = cells_.contains(row) ? std::optional(row) : std::nullopt;
  highlight(true);
  return true;
}

void TableView::touchMoved(const Touch& touch) {
  ScrollView::touchMoved(touch);
  if (!isDragged()) return;
  highlight(false);
  touchedRow_.reset();
}

void TableView::touchEnded(const Touch& touch) {
  ScrollView::touchEnded(touch);
  highlight(false);
  auto row = std::exchange(touchedRow_, std::nullopt);
  if (row && covers(touch.location) && source_.tapped) source_.tapped(*row);
}

}  // namespace engine
