// The pop-out above the hall's "more" button, with the functions for which the bar has no room.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"

struct CellRedDot;

class NavigateModuleCell;

/// Its origin is the point round which it opens, 208 pixels left of its right end. It starts closed.
class HomeMoreFunctionPanel : public engine::Node, public EventWrapper {
 public:
  static constexpr float HEIGHT = 115;
  static constexpr float MIN_WIDTH = 249;
  static constexpr float PIVOT_FROM_RIGHT = 208;

  HomeMoreFunctionPanel();

  void setBgVisible();
  void viewBgPanel();
  void shrinkBgPanel();
  /// {"type", "bView"}
  void updateNavigateCellRedDot(const CellRedDot& notice);

  bool isOpen() const { return container_->isVisible(); }
  const std::vector<NavigateModuleCell*>& cells() const { return cells_; }
  engine::Node* background() const { return background_; }

 private:
  void onExit() override { removeTouchListeners(); }

  engine::Node* container_;
  engine::Node* background_ = nullptr;
  std::vector<NavigateModuleCell*> cells_;
};
