// A scrolling list that keeps only the cells in sight, and uses them again.
#pragma once

#include <map>

#include "Platform/Engine/Widgets/ScrollView.h"

namespace engine {

struct TableSource {
  std::function<int()> count;
  std::function<Size(int index)> cellSize;
  /// Returns the cell for a row: `spare`, a cell that has left the window, filled anew, or a new one.
  /// `spare` may be null. The cell's bottom-left corner is put at the row's.
  std::function<RefPtr<Node>(int index, Node* spare)> cell;
  std::function<void(int index)> tapped;
  /// A finger has come down on a cell, or has left it or begun to drag.
  std::function<void(Node* cell, bool pressed)> highlighted;
};

/// Rows run from the top, or from the left. It is empty until `reload`.
class TableView : public ScrollView {
 public:
  TableView(Size viewSize, TableSource source, Direction direction = Direction::Vertical);

  /// Reads the source again and shows the first row, or stays where it is when `keepPlace`.
  void reload(bool keepPlace = false);
  void refreshCell(int index);
  /// Null for a row that is out of sight.
  Node* cellAt(int index) const;

 protected:
  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void onScrolled() override;

 private:
  int rowCount() const { return static_cast<int>(starts_.size()) - 1; }
  /// The row at a point of the view, clamped to -1 and the row count.
  int rowAt(Point local) const;
  void show(int index);
  void retire(int index);
  void highlight(bool pressed);

  TableSource source_;
  /// The distance of each row from the list's start, and at last the list's length.
  std::vector<float> starts_{0};
  std::map<int, RefPtr<Node>> cells_;
  std::vector<RefPtr<Node>> spares_;
  std::optional<int> touchedRow_;
};

}  // namespace engine
