// Holds the chest scene of a task or of the bag, and the new player's chest scene, and turns their taps into
// requests.
#pragma once

#include <optional>

#include "Core/Mediator.h"
#include "Features/Rewards/Chests/ChestLayer.h"
#include "Features/Rewards/Chests/ChestNames.h"
#include "Records/Events/TablePopUpEvents.h"

class ChestMediator : public Mediator {
 public:
  ChestLayer* scene() const { return scene_.get(); }
  ChestLayer* newUserScene() const { return newUser_.get(); }

 private:
  void addObserver() override;
  void openWaitingScene();
  void buyTheRest();
  void claimNewUserChest();

  WindowSlot<ChestLayer> scene_{this, LAYER_CHEST};
  WindowSlot<ChestLayer> newUser_{this, LAYER_CHEST};
  /// The player's own turn in the hand is running.
  bool ownTurn_ = false;
  /// A table's chest asked for in that turn, opened when the turn has passed.
  std::optional<ChestScene> waiting_;
};
