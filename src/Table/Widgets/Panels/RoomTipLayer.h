// Tells a member that a fitting room was found. It goes after six seconds, or on a tap.
#pragma once

#include "Platform/Engine/Scene/Node.h"

class RoomTipLayer : public engine::Layer {
 public:
  RoomTipLayer();
};
