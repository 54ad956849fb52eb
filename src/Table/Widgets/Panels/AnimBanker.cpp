/*
 * Hops the badge on the spot, then moves, shrinks and fades it together; the one-second shrink is
 * the longest part, so the node goes after 1.8 seconds.
 */
#include "Table/Widgets/Panels/AnimBanker.h"

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"

using namespace engine;

void AnimBanker::runAnimation() {
  const Action flight = act::spawn(act::scaleTo(1, 0.3f * fitScale()), act::eased(ease::backIn, act::moveTo(0.5, to_)),
                                   act::eased(ease::expoIn, act::fadeOut(0.75)));
  place(sprite("game/icon_banker.png"))
      .scale(fitScale())
      .at(from_)
      .run(act::sequence(act::jumpBy(0.3, {}, 20, 1), act::delay(0.5), flight, [this] { remove(); }))
      .in(this);
}
