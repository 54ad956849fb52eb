// The pop-up that lists the declarations behind the hand's multiple. A tap outside closes it.
#pragma once

#include "Platform/Engine/Scene/Node.h"

struct ZZMULTIPLEINFO;

class GameMultipleInfo : public engine::Node {
 public:
  GameMultipleInfo();

 private:
  void addRules(int rows);
  void addRow(const ZZMULTIPLEINFO& entry, float y);

  engine::Node* panel_;
};
