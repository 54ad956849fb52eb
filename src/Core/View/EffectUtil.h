// The standard entrance, exit and attention effects. A null node is ignored.
#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace EffectUtil {

/// Rises by `distance` to where it stands now.
void doFadeInAndMoveAction(engine::Node* node, float duration, int opacity, float distance,
                           std::function<void()> done = {});
void doFadeOutAction(engine::Node* node, float duration, int opacity, std::function<void()> done = {});
void doFadeInAndScaleTo(engine::Node* node, float duration, int opacity, float startScale, float endScale);
/// Wiggles every few seconds, for ever.
void doShakeAnimation(engine::Node* node, bool immediate);
/// Hands colour and opacity down through the whole tree.
void setEnableRecursiveCascading(engine::Node* node, bool enable);

}  // namespace EffectUtil
