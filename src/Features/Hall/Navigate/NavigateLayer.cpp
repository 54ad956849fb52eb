/*
 * Stacks the banner, the optional activities and the bottom bar into one layer, and passes the
 * exit animation on to the banner and the bar.
 */
#include "Features/Hall/Navigate/NavigateLayer.h"

#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Hall/Navigate/NavigateBanner.h"
#include "Features/Hall/Navigate/NavigateModule.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr float BUTTONS_LATER = 2;

}  // namespace

NavigateLayer::NavigateLayer(bool entrance) {
  // The banner hangs from its top left corner, so the device height puts it flush with the upper
  // edge.
  banner_ = place(create<NavigateBanner>(entrance)).scale(fitScale()).at(0, device().height).in(this);
  if (models().getSceneType() == SCENE_TYPE::Home && registry().has("HallActivityPanel")) {
    activities_ = place(registry().createAddOn("HallActivityPanel")).in(this);
  }
  module_ = place(create<NavigateModule>(entrance)).scale(fitScale()).anchor(Anchor::BottomLeft).at(0, 0).in(this);
}

void NavigateLayer::updateItemVisible() {
  // The banner checks permission and presence when the delay is over, not when this is called.
  tickOnce("updateButtons", BUTTONS_LATER, [this] { banner_->updateBtnVisible(); });
}

void NavigateLayer::exitSceneAnimation() {
  banner_->backAnimation();
  module_->backAnimation();
}
