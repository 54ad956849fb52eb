// The badge with a player's level, which shines in the top class.
#pragma once

#include "Platform/Engine/Scene/Sprite.h"

class Num;

class RoleLevelNode : public engine::Node {
 public:
  explicit RoleLevelNode(int level);

  void update(int level);
  /// Mirrors it, for a head's other corner.
  void oppositeBg();

 private:
  engine::Sprite* background_;
  Num* number_;
};
