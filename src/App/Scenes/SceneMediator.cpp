#include "App/Scenes/SceneMediator.h"

#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Graphics/Assets.h"

namespace {

/// The time that the hall's views get to slide out.
constexpr float EXIT_SECONDS = 0.5;
/// How long the pictures of a scene that was left stay loaded, for the effects that see it out.
constexpr float PICTURES_KEPT_SECONDS = 1;

bool leavesSlowly(SCENE_TYPE current, SCENE_TYPE next) {
  using enum SCENE_TYPE;
  return (current == Home || current == Room || current == AttachedRoom) && next != current && next != Game &&
         next != AttachedGame;
}

/// The home and the rooms whose rows say so start on an empty view.
bool clearsTheView(SCENE_TYPE scene, ROOMTYPE room) {
  const RoomRow* row = registry().room(room);
  return scene == SCENE_TYPE::Home || (scene == SCENE_TYPE::Room && row && row->roomClearsView);
}

}  // namespace

std::optional<SceneMediator::HornPosition> SceneMediator::hornPosition(SCENE_TYPE scene, ROOMTYPE room) {
  switch (scene) {
    case SCENE_TYPE::Home:
      return HornPosition::Home;
    case SCENE_TYPE::Room:
      if (clearsTheView(scene, room)) return HornPosition::Room;
      return {};
    case SCENE_TYPE::Game:
      if (const RoomRow* row = registry().room(room); row && row->tableHorn) return HornPosition::Table;
      return {};
    default:
      return {};
  }
}

void SceneMediator::addObserver() { addEventListener(NTF_CHANGE_SCENE, &SceneMediator::setScene); }

void SceneMediator::onRegister() {
  for (const std::string& name : registry().globalMediators()) AppView::getInstance()->registerMediator(name);
}

void SceneMediator::setScene(const SceneChange& request) {
  scene_ = request.scene;
  roomType_ = request.room;
  roomId_ = request.roomId;
  unTick(&SceneMediator::changeScene, this);
  if (leavesSlowly(models().getSceneType(), scene_)) {
    tickOnce(&SceneMediator::changeScene, this, EXIT_SECONDS);
  } else {
    changeScene();
  }
}

void SceneMediator::changeScene() {
  clearCurrentScene();
  // Once the former scene's views are freed, the pictures that only they showed go too.
  tickOnce("dropUnusedPictures", PICTURES_KEPT_SECONDS, [] { engine::assets().dropUnusedPictures(); });
  models().setSceneType(scene_);
  models().setRoomType(roomType_);
  models().setRoomId(roomId_);

  if (scene_ == SCENE_TYPE::AttachedRoom) models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Attached);
  const SCENE_TYPE built = scene_ == SCENE_TYPE::AttachedRoom ? SCENE_TYPE::Room : scene_;
  const ROOMTYPE room = models().getRoomType();
  if (clearsTheView(built, room)) AppView::getInstance()->clear();
  if (built == SCENE_TYPE::Home) models().getRemoteModel()->setInMatchRoom(false);
  if (const RoomRow* row = registry().room(room); built == SCENE_TYPE::Room && row && row->inRoomScene) {
    row->inRoomScene(true);
  }
  if (built == SCENE_TYPE::Game) models().getGameVideoModel()->setVideoGame(false);

  // At the table the notice lies below the table's views, in the hall above the scene's.
  const std::optional<HornPosition> horn = hornPosition(built, room);
  if (horn && built == SCENE_TYPE::Game) registerHornNotice(*horn);
  registerCompanions(registry().companions(CompanionPlace::inScene(built, room)));
  if (horn && built != SCENE_TYPE::Game) registerHornNotice(*horn);
  if (built == SCENE_TYPE::Home) {
    // Once home has been seen, these stay through every later scene.
    for (std::string_view name : registry().companions(CompanionPlace::afterHome())) {
      AppView::getInstance()->registerMediator(name);
    }
  }
  if (built == SCENE_TYPE::Home || built == SCENE_TYPE::Room || built == SCENE_TYPE::Game) background_.open(built);
  if (built == SCENE_TYPE::Replay) background_.open(SCENE_TYPE::Game);
}

void SceneMediator::clearCurrentScene() {
  removeCompanions();
  closeWindows();
  for (const auto& [room, row] : registry().rooms()) {
    if (row.inRoomScene) row.inRoomScene(false);
  }
}

void SceneMediator::registerHornNotice(HornPosition position) {
  if (registry().has("ScrollNotice")) hornNotice_.show(registry().createAddOn("ScrollNotice", position));
}
