/*
 * Builds a row of cells on a background inside a hidden container, and opens or closes it by
 * scaling that background. The container's visibility is the open state: opening sets it at once,
 * closing clears it only when the shrink has ended. Both dispatch
 * VIEW_MORE_FUNCTION_STATUS_CHANGE, which the mediator hands on to the bar.
 */
#include "Features/Hall/Navigate/HomeMoreFunctionPanel.h"

#include "Features/Hall/Navigate/HallButtons.h"
#include "Models/Config/HallCells.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"

using namespace engine;

namespace {

constexpr int BACKGROUND_TAG = 100;
constexpr float MARGIN = 10, CELL_Y = 18;
constexpr float GROW = 7.f / 60, SETTLE = 1.f / 12;
constexpr float BIGGER = 1.4f;

}  // namespace

HomeMoreFunctionPanel::HomeMoreFunctionPanel() : container_(place(group()).hidden().in(this)) {
  std::vector<RefPtr<NavigateModuleCell>> made;
  float width = MARGIN;
  for (const NavigateCellInfo& info : config::getLeftCellInfoInMoreFunction()) {
    made.push_back(create<NavigateModuleCell>(info));
    width += made.back()->width() + MARGIN;
  }
  // The cells are made before the background because their widths decide its size. At the minimum
  // of 249 the anchor is (249 - 208) / 249, about 0.165.
  width = std::max(width, MIN_WIDTH);
  background_ = place(nineSlice("home/bg_more_function.png", {width, HEIGHT}, {18, 18, 1, 1}))
                    .anchor({(width - PIVOT_FROM_RIGHT) / width, 0})
                    .tag(BACKGROUND_TAG)
                    .in(container_);
  float x = MARGIN;
  for (const auto& cell : made) {
    cells_.push_back(place(cell).anchor(Anchor::BottomLeft).at(x, CELL_Y).in(background_));
    x += cell->width() + MARGIN;
  }
  // A closed panel declines the touch, so only an open one is toggled when the touch ends.
  listenToTouches({.began = [this](const Touch&) { return container_->isVisible(); },
                   .ended = [this](const Touch&) { setBgVisible(); },
                   .swallows = false});
}

void HomeMoreFunctionPanel::setBgVisible() {
  log("HomeMoreFunctionPanel>>setBgVisible当前的contanier显示为{}", int{container_->isVisible()});
  // The container stays visible for the 0.2 s of the shrink, so a second call in that time shrinks
  // again instead of reopening.
  container_->isVisible() ? shrinkBgPanel() : viewBgPanel();
}

void HomeMoreFunctionPanel::viewBgPanel() {
  if (!background_) return;
  container_->setVisible(true);
  // Drops a shrink still under way, whose last step would hide the panel just opened.
  background_->stopActions();
  background_->run(act::sequence(act::scaleTo(GROW, BIGGER), act::scaleTo(SETTLE, 1)));
  dispatchEvent(VIEW_MORE_FUNCTION_STATUS_CHANGE, true);
}

void HomeMoreFunctionPanel::shrinkBgPanel() {
  if (!background_) return;
  background_->stopActions();
  background_->run(act::sequence(act::scaleTo(SETTLE, BIGGER), act::scaleTo(GROW, 0),
                                 [container = container_] { container->setVisible(false); }));
  dispatchEvent(VIEW_MORE_FUNCTION_STATUS_CHANGE, false);
}

void HomeMoreFunctionPanel::updateNavigateCellRedDot(const CellRedDot& notice) {
  const NavigateCellType type = notice.type;
  const bool visible = notice.shown;
  config::updateCellInfoRedDotByType(type, visible);
  for (NavigateModuleCell* cell : cells_)
    if (cell->type() == type) cell->onUpdateRedDotInfo(visible);
}
