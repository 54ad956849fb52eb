// The sheet behind a result with stakes, and the table of every seat's beans and score that folds down over it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Platform/Engine/Scene/Node.h"
#include "Table/Results/HandOutcome.h"

namespace engine {
class ClipRect;
class MenuItem;
}  // namespace engine

/// It belongs at the origin of a result's page, below everything else.
class ResultDetailPage : public engine::Node {
 public:
  struct Content {
    std::array<std::string, SEAT_COUNT> names;
    int basePoint = 0;
    /// The free side's points of the hand; the table's running total when not given.
    std::optional<int> freePoints;
    /// Fades away while the table is shown.
    Node* summary = nullptr;
    /// Do not work until the table is folded away again.
    std::vector<engine::MenuItem*> buttons;
  };

  ResultDetailPage(const HandOutcome& outcome, Content content);

 private:
  void addHeadings(const HandOutcome& outcome);
  void addRows(const HandOutcome& outcome);
  void addShortfallTip();
  void addCell(std::string text, engine::Point position, float fontSize, engine::Color color);

  void toggle();
  void onToggled();
  /// From 0, folded, to 1, open.
  void unfoldTo(float share);

  Content content_;
  Node* detailBackground_;
  engine::ClipRect* table_;
  Node* separator_;
  Node* arrow_;
  bool open_ = false;
  bool busy_ = false;
};
