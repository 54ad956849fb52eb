// The props that players throw at one another at the table: each throw flies from the thrower's seat to the
// target's, a bundle one after another, and the charm each side gains or loses floats up when they have landed.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Events/SocialEvents.h"

/// One throw of a bundle: plays it once per prop, or once per super throw's price, 0.2 s apart, and announces the
/// charm 4 s after the last.
class AnimExpNode : public engine::Node, public EventWrapper {
 public:
  explicit AnimExpNode(const EXPRESSION& expression);

  int plays() const { return plays_; }
  void ShowCharmChange();

 private:
  void playOnce();
  bool isDone() const;

  EXPRESSION expression_;
  int plays_ = 0;
};

class ExpressionAnimation : public engine::Layer, public EventWrapper {
 public:
  ExpressionAnimation();

  bool isInGame() const { return inGame_; }

 private:
  void onEnter() override;
  void onExit() override;

  /// Real seats, seen from `mySeat` when the player has one.
  void throwBetween(int fromSeat, int toSeat, int mySeat, int propId, int count, int superProp);
  void showCharm(const EXPRESSION& expression);

  bool inGame_ = false;
};
