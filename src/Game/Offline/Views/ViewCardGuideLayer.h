// The coach mark that points at the view-cards button, once. Any touch closes it.
#pragma once

#include "Platform/Engine/Scene/Node.h"

class ViewCardGuideLayer : public engine::Layer {
 public:
  ViewCardGuideLayer();

 private:
  void addShade();
  void addBubble();
};
