/*
 * Counts down to a deadline fixed at construction. Entering the scene starts a tick five times a
 * second, which works out the remaining time afresh instead of subtracting, and which stops itself
 * at the deadline.
 */
#include "Table/Widgets/Panels/OneByOneTip.h"

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"

using namespace engine;

OneByOneTip::OneByOneTip(int seconds) : shownSeconds_(seconds), deadline_(engine::clock().seconds() + seconds) {
  auto banner = nineSlice("common/bg_tip_purple.png", {1334, 100});
  place(banner).anchor(Anchor::Bottom).scale(fitScale()).at(device().center.x, 0).in(this);
  place(styledLabel("别离开，连打下一局马上开始", "txt/txt_money_yellow.fnt")).at(667, 66).in(banner);
  place(label("（离开会按逃跑处理扣大量豆和积分）", 24)).at(667, 26).in(banner);
  countdown_ = place(styledLabel(std::to_string(seconds), "txt/txt_yellow_red_big.fnt")).at(1017, 48).in(banner);
}

void OneByOneTip::onEnter() {
  if (shownSeconds_ > 0) schedule(&OneByOneTip::onTick, 0.2);
}

/// It goes by the wall clock, which also runs while the game is in the background.
void OneByOneTip::onTick() {
  const int left = deadline_ - engine::clock().seconds();
  // The display runs one ahead of the clock: with 10 seconds left it reads 9, and it already reads
  // 0 during the last second.
  shownSeconds_ = std::max(0, left - 1);
  countdown_->setText(std::to_string(shownSeconds_));
  if (left > 0) return;
  unschedule(&OneByOneTip::onTick);
  // From here on no tick touches the label, so the zero just blinks.
  countdown_->run(act::forever(act::sequence(act::fadeIn(0.4), act::delay(0.2), act::fadeOut(0.4))));
}
