/*
 * Each effect builds an action and runs it on the node, after setting the starting state where it
 * needs one.
 */
#include "Core/View/EffectUtil.h"

#include "Core/Util/RandomUtil.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace EffectUtil {

void doFadeInAndMoveAction(Node* node, float duration, int opacity, float distance, std::function<void()> done) {
  if (!node) return;
  const Action rise = act::spawn(act::moveBy(duration, {0, distance}), act::fadeTo(duration, opacity));
  // The node is first lowered by the distance, so that the relative move brings it back to where
  // it stood.
  place(node).visible(true).opacity(0).at(node->x(), node->y() - distance).run(act::sequence(rise, act::call(done)));
}

void doFadeOutAction(Node* node, float duration, int opacity, std::function<void()> done) {
  if (node) node->run(act::sequence(act::fadeTo(duration, opacity), act::call(done)));
}

void doFadeInAndScaleTo(Node* node, float duration, int opacity, float startScale, float endScale) {
  if (!node) return;
  // backOut overshoots endScale a little before it settles there.
  const Action appear = act::spawn(act::eased(ease::sineIn, act::fadeTo(duration, opacity)),
                                   act::eased(ease::backOut, act::scaleTo(duration, endScale)));
  place(node).visible(true).opacity(0).scale(startScale).run(appear);
}

void doShakeAnimation(Node* node, bool immediate) {
  if (!node) return;
  // Both pauses are drawn once per call, so one node repeats the same rhythm while several nodes
  // fall out of step.
  const int before = immediate ? 0 : util::RandomUtil::RandomNumber(1, 3);
  const int after = util::RandomUtil::RandomNumber(2, 4);
  // The angles are absolute and end at 0, so no tilt builds up over the rounds. One wiggle takes
  // 0.8 seconds.
  node->run(act::forever(act::sequence(act::delay(before), act::rotateTo(0.1, 15), act::rotateTo(0.2, -25),
                                       act::rotateTo(0.2, 25), act::rotateTo(0.2, -15), act::rotateTo(0.1, 0),
                                       act::delay(after))));
}

void setEnableRecursiveCascading(Node* node, bool enable) {
  if (!node) return;
  node->setCascades(enable);
  // Reaches only the children present now; those added later need another call.
  for (Node* child : node->children()) setEnableRecursiveCascading(child, enable);
}

}  // namespace EffectUtil
