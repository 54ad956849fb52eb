// The records tab of the user centre: eight figures of the player's online games.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"

class RecordLayer : public engine::Node, public EventWrapper {
 public:
  RecordLayer();

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  /// Empties the panel and fills it from the profile.
  void updateView();

  engine::Node* panel_;
};
