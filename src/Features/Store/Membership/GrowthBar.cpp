/*
 * Draws a bar from a track, a fill and a centred text, with figures read from the shared VIPModel.
 * The constructor builds the nodes once and ends with update(), which adjusts them in place and
 * can run again after the membership changes.
 */
#include "Features/Store/Membership/GrowthBar.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

/// From this level on the bar is full and shows the growth alone.
constexpr int TOP_LEVEL = 7;

}  // namespace

GrowthBar::GrowthBar(Look look) {
  RefPtr<NineSlice> track = nineSlice(look.track, {look.width, 0}, look.insets);
  track->setSize({look.width, sprite(look.track)->height()});
  setSize(track->size());
  place(track).anchor(Anchor::BottomLeft).in(this);
  fillMinimum_ = look.minimumFill > 0 ? look.minimumFill : sprite(look.fill)->width();
  fill_ = place(nineSlice(look.fill, {fillMinimum_, height()}, look.insets))
              .anchor(Anchor::Left)
              .at(0, height() / 2)
              .in(this);
  label_ = place(label("", look.fontSize)).centeredIn(this);
  update();
}

void GrowthBar::update() {
  const VIPModel* vip = models().getVIPModel();
  const int growth = vip->getMyVIPGrowingPoint();
  if (vip->getMyVIPLevel() >= TOP_LEVEL) {
    label_->setText(std::to_string(growth));
    fill_->setSize(size());
    fill_->setVisible(true);
    return;
  }
  const int threshold = vip->getNextLevelGrowing();
  label_->setText(fmt::format("{}/{}", growth, threshold));
  fill_->setVisible(growth >= 1 && threshold >= 1);
  // Leaving here also keeps a threshold of 0 out of the division below.
  if (!fill_->isVisible()) return;
  // The product is taken in 64 bits so that a large growth cannot overflow. With width 265 and
  // minimum 21, growth 300 of 1000 gives 79, while growth 10 gives 2 and is raised to 21.
  const float filled =
      std::min(width(), static_cast<float>(std::int64_t{growth} * static_cast<int>(width()) / threshold));
  fill_->setSize({std::max(fillMinimum_, filled), height()});
}
