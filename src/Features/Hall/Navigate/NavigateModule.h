// The bar along the bottom of the hall: the shop's mascot, the function cells, "more" and the quick entry.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Widgets/Menu.h"

struct CellRedDot;

class HallMenuFactory;
class HomeMoreFunctionPanel;
class NavigateModuleCell;

/// In design units from its bottom left, as wide as the screen; the layer scales it.
class NavigateModule : public engine::Node, public EventWrapper, public TimeTick {
 public:
  static constexpr std::size_t CELLS_IN_BAR = 5;

  explicit NavigateModule(bool entrance = true);

  /// {"type", "bView"}
  void updateModuleCellRedDot(const CellRedDot& notice);
  /// Turns the tip over the "more" button while the pop-out is open.
  void onUpdateMoreFunctionTipStatus(bool open);
  void updateQuickEnterTipVisible(bool visible);
  void updateNewUserGuideQuickEnter(bool visible);
  /// Everything leaves downwards.
  void backAnimation();

  const std::vector<RefPtr<NavigateModuleCell>>& cells() const { return cells_; }
  HallMenuFactory* moreButton() const { return more_; }
  engine::Node* moreRedDot() const { return moreRedDot_; }
  HomeMoreFunctionPanel* morePanel() const { return panel_; }

 private:
  void onEnter() override;
  void onExit() override;

  void updateView();
  void addShop();
  void onSetModuleCellPosition();
  void addMoreButton(float x);
  void addQuickEnter();
  void addNoviceHint(engine::Node* quickEnter);
  void updateMoreRedDot();
  /// The entrance: from below its place after the delay, unless the bar is built without one.
  void shakeIn(engine::Node* node, float delay) const;

  bool entrance_;
  engine::Menu* menu_ = nullptr;
  engine::Node* animation_ = nullptr;
  std::vector<engine::Node*> placed_;
  std::vector<RefPtr<NavigateModuleCell>> cells_;
  HallMenuFactory* more_ = nullptr;
  engine::Sprite* moreTip_ = nullptr;
  engine::Node* moreRedDot_ = nullptr;
  HomeMoreFunctionPanel* panel_ = nullptr;
  engine::Node* roomTypeText_ = nullptr;
  engine::Node* finger_ = nullptr;
  engine::Node* bubble_ = nullptr;
};
