// The tournament rooms' page: it shows the tiles and corner buttons, and blocks the page while a room is entered.
#pragma once

#include "Core/Mediator.h"
#include "Core/WindowSlot.h"
#include "Features/Match/Room/MatchMilitaryLayer.h"
#include "Features/Match/Room/MatchRoomLevelLayer.h"

class MatchRoomLevelMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MatchRoomLevelMediator";

  MatchRoomLevelLayer* view() const { return layer_.get(); }

 private:
  void addObserver() override;
  void onRegister() override;
  void onRemove() override;

  WindowSlot<MatchRoomLevelLayer> layer_{this, LAYER_SCENE};
  WindowSlot<MatchMilitaryLayer> record_{this, LAYER_WINDOW};
};
