// The coach mark that points at the view-cards button, once. Any touch closes it.
#pragma once

#include <functional>

#include "Platform/Engine/Scene/Node.h"

class ViewCardGuideLayer : public engine::Layer {
 public:
  /// While `busy` holds, the table wants the player's hand or panels: the guide steps aside and waits.
  explicit ViewCardGuideLayer(std::function<bool()> busy = {});
  /// The glyphs of its text are drawn ahead: it comes up in the middle of a hand.
  static void drawTextAhead();

 private:
  void addShade();
  void addBubble();
  void watch(float);

  std::function<bool()> busy_;
  engine::TouchListener* touches_ = nullptr;
  float readLeft_ = 0;
};
