// A text followed by the seconds that are left.
#pragma once

#include "Platform/Engine/Scene/Node.h"

class Num;

/// Counts while it is in the scene; the last second stays and blinks.
class TickedTip : public engine::Node {
 public:
  TickedTip(int seconds, Node* content);

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onTick();

  int count_;
  Num* number_;
};
