// The pop-up with the point cards that the defenders have taken.
#pragma once

#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

class GrabScoreCards : public engine::Node {
 public:
  GrabScoreCards();

  /// Shows it, or takes it away again. The total differs from the cards' points after a failed throw.
  void toggleScore(const CardIds& cards, int total);
  void clear();

 private:
  void updateView(const CardIds& cards, int total);

  engine::Node* holder_;
  bool shown_ = false;
};
