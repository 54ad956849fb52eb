// The banner that drops from the top edge with one line: a task to claim, a reward claimed, a table notice.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Node.h"

class TaskCompleteLayer : public engine::Layer {
 public:
  static constexpr char MEDIATOR[] = "TaskCompleteMediator";
  /// The box grows beyond its width by what the text needs beyond this.
  static constexpr float BOX_WIDTH = 700, BOX_HEIGHT = 74, TEXT_ROOM = 495;

  TaskCompleteLayer();

  /// Stays down for `seconds`, then goes back up and away.
  void tipTop(const std::string& message, float seconds, const std::string& music);
  /// Null before the first banner.
  engine::Node* banner() const { return banner_; }

 private:
  engine::Node* banner_ = nullptr;
};
