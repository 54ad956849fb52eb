// The banker's badge flying to the banker's seat. It removes itself on arrival.
#pragma once

#include "Platform/Engine/Scene/Node.h"

class AnimBanker : public engine::Node {
 public:
  AnimBanker(engine::Point from, engine::Point to) : from_(from), to_(to) {}

  void runAnimation();

 private:
  engine::Point from_;
  engine::Point to_;
};
