// The tab at the edge of a won result that offers to share it, with the beans that sharing brings.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Widgets/Menu.h"

class ShowOffNode : public engine::Sprite, public EventWrapper {
 public:
  explicit ShowOffNode(engine::TapHandler onTap);

 private:
  void hideReward();

  Node* reward_;
  Node* button_;
};
