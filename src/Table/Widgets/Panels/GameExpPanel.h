// The offline player's picture, experience and degree, in the offline room and at its table.
#pragma once

#include "Platform/Engine/Scene/Node.h"

class LabelBar;

/// Anchored at its bottom left. A tap on the picture asks for the statistics window.
class GameExpPanel : public engine::Node {
 public:
  explicit GameExpPanel(bool inTable);

  void updateView();
  void enterSceneAnimation();
  void exitSceneAnimation();

 private:
  LabelBar* addBar(int minWidth);
  void addBubble();
  void onTapHead();

  bool inTable_;
  Node* head_;
  LabelBar* experience_;
  LabelBar* degree_;
  Node* bubble_ = nullptr;
};
