// A prop thrown from one seat at another: it shows at the thrower, flies along a curve, lands with its impact and
// its sound, and then removes itself. A super throw draws it all larger and shakes the screen.
#pragma once

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Scene/Node.h"

namespace engine {
class Animation;
class Sprite;
}  // namespace engine

/// The kind of throw a prop makes, −1 for a prop that is not thrown.
namespace CIntExpStyleFactory {
int getStyleByID(unsigned propId);
}

/// How one kind of throw looks and is timed; the brick and the cock take extra steps of their own.
struct ThrowLook;

class CIExpression : public engine::Layer {
 public:
  explicit CIExpression(const ThrowLook& look);

  void execute(engine::Point from, engine::Point to);
  void execute(engine::Point from, engine::Point to, bool super);

  engine::Point from() const { return from_; }
  engine::Point to() const { return to_; }
  bool isSuper() const { return super_; }

  /// The curve from `from` to `to`, bowed upwards, or to the left when both lie on one upright line.
  static engine::Action moveWithParabola(float seconds, engine::Point from, engine::Point to);

 private:
  void show(engine::Point from, engine::Point to, bool super);
  void cleanFirst();
  void cleanSecond();
  void land();
  void shake();

  const ThrowLook& look_;
  engine::Point from_, to_;
  bool super_ = false;
  engine::Animation* flight_ = nullptr;
  engine::Animation* landing_ = nullptr;
  engine::Sprite* brick_ = nullptr;
};

/// Makes the throw of each kind.
class CIExpressionManager {
 public:
  static CIExpressionManager* sharedManager();
  /// Styles 1 to 6: the kiss, the brick, the bomb, the slipper, the rose and the cock; null for others.
  RefPtr<CIExpression> getIExpression(int style) const;
};
