// The root mediator. What the player sees as a scene is a set of mediators, which this one exchanges.
#pragma once

#include <optional>

#include "App/Scenes/BackgroundLayer.h"
#include "Core/Mediator.h"
#include "Records/Places.h"

struct SceneChange;

class SceneMediator : public Mediator {
  /// Where the horn notice stands; it is the argument of the add-on "ScrollNotice".
  enum class HornPosition { Home = 0, Room = 1, Table = 2 };

  void addObserver() override;
  void onRegister() override;

  void setScene(const SceneChange& request);
  void changeScene();
  void clearCurrentScene();

  static std::optional<HornPosition> hornPosition(SCENE_TYPE scene, ROOMTYPE room);
  void registerHornNotice(HornPosition position);

  SCENE_TYPE scene_ = SCENE_TYPE::Logo;
  ROOMTYPE roomType_ = ROOMTYPE::Offline;
  int roomId_ = NO_ROOM;
  WindowSlot<BackgroundLayer> background_{this, LAYER_BACKGROUND};
  WindowSlot<> hornNotice_{this, LAYER_NOTICE};
};
