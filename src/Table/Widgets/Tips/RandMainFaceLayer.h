// The level at which a series starts: it bounces in the middle of the table and flies to the level panel.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

class Num;

class RandMainFaceLayer : public engine::Layer, public EventWrapper {
 public:
  RandMainFaceLayer();

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void showMoveToStartGame(CARD_FACE face);

  Num* face_;
};
