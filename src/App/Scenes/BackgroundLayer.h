// What lies behind a scene: the hall, a room's picture or the table's cloth. It also sets the music.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/Registry.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Places.h"

class BackgroundLayer : public engine::Layer, public EventWrapper {
 public:
  /// For the home, a room or the game table.
  explicit BackgroundLayer(SCENE_TYPE scene);

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void initHome();
  void initRoom();
  void initTitle(const RoomRow::TitleBoard& board);
  void initGame();
  void onSwitchNewTable();
  void slideTitle(float direction);

  SCENE_TYPE scene_;
  engine::Node* cloth_ = nullptr;
  // The tournament room's board, which carries its title and the triangle of the room selection.
  engine::Node* board_ = nullptr;
  engine::Node* triangle_ = nullptr;
};
