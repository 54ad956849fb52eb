// The bubble beside the new player's chest at a table: how many more hands open it, with a bar of those played.
// The table's menu asks for it; a second ask hides it, and it goes by itself after a while.
#pragma once

#include "Core/Mediator.h"
#include "Platform/Engine/Scene/Node.h"

/// Built from the figures of the moment it is made.
class GreenHandBoxButtonLayer : public engine::Node {
 public:
  GreenHandBoxButtonLayer();
};

class NewUserBoxMediator : public Mediator {
 public:
  static constexpr char NAME[] = "NewUserBoxMediator";
  static constexpr float SHOW_SECONDS = 3.0f;

 private:
  void addObserver() override;
  void toggle();

  WindowSlot<GreenHandBoxButtonLayer> bubble_{this, LAYER_WINDOW};
};
