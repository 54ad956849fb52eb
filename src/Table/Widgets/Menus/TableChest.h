// The chest that hands played in this room earn, with a badge that tells how far away it is.
#pragma once

#include "Core/EventWrapper.h"
#include "Models/Rewards/TaskModel.h"
#include "Platform/Engine/Widgets/Menu.h"

/// Anchored at its centre. It shows once the tasks are known, and only in a room that counts for the chest.
class TableChest : public engine::Node, public EventWrapper {
 public:
  explicit TableChest(engine::TapHandler onTap);

  static bool judgeonLineGameHaveChest();

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void refresh();
  void show(ChestState state);
  void unOpenChestClickShow();

  engine::MenuItem* button_;
  Node* badge_;
  Node* bubbleHolder_;
};
