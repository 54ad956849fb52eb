/*
 * Turns the requests of offline play into scene changes and keeps one game at a time. Entering
 * drops the running game, stores the play type, resets the shared models and changes the scene,
 * and a tick then builds the game from the stored type. Restart acts only on a game that exists.
 */
#include "Game/Offline/OfflineController.h"

#include "Core/Bridge/Analytics.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/OfflineEvents.h"

namespace {

void changeScene(SCENE_TYPE scene) { dispatchEvent(NTF_CHANGE_SCENE, {scene, ROOMTYPE::Offline, -1}); }

}  // namespace

OfflineController::OfflineController() : Controller("OfflineController") {
  route(EVT_ENTER_ROOM_OFFLINE, [] { changeScene(SCENE_TYPE::Room); });
  route(EVT_EXIT_ROOM_OFFLINE, [] { changeScene(SCENE_TYPE::Home); });
  route(EVT_ENTER_GAME_OFFLINE, [this] { enterGame(PLAYTYPE::Classic); });
  route(EVT_ENTER_GAME_BOTTOM, [this] { enterGame(PLAYTYPE::BottomUp); });
  route(EVT_ENTER_GAME_ONESET, [this] { enterGame(PLAYTYPE::OneSet); });
  route(EVT_EXIT_GAME_OFFLINE, &OfflineController::exitGame);
  route(EVT_GAME_RESTART_OFFLINE, [this] {
    if (game_) game_->restart();
  });
  route(EVT_GAME_RESET_DATA, [] { models().getOfflineModel()->clearData(); });
  route(EVT_GAME_RESET_RECORD, &OfflineController::resetRecord);
}

void OfflineController::enterGame(PLAYTYPE type) {
  // Goes before the resets, because stopping the old game still clears its seats in the shared
  // models.
  dropGame();
  models().getOfflineModel()->setOfflinePlayType(type);
  models().getGameModel()->reset();
  models().getTableModel()->reset();
  changeScene(SCENE_TYPE::Game);
  // The players take their seats on the next frame, when the table is there to show them.
  tickOnce(&OfflineController::createGame, this, 0);
  umeng::MobClickCpp::event("home_enter_game");
  models().getOfflineModel()->setHomeStartStamp(engine::clock().milliseconds());
}

void OfflineController::createGame() { game_ = create<OfflineGame>(models().getOfflineModel()->getOfflinePlayType()); }

// Only the presence of the argument counts, not its value: null brings back the room, and anything
// else leaves the next scene to the sender.
void OfflineController::exitGame(const bool* senderChangesScene) {
  dropGame();
  if (!senderChangesScene) changeScene(SCENE_TYPE::Room);
}

void OfflineController::dropGame() {
  // Cancels a creation that is still pending, so leaving before the tick builds no game behind the
  // next scene.
  unTick(&OfflineController::createGame, this);
  if (game_) game_->destory();
  game_.reset();
}

void OfflineController::resetRecord() {
  models().getOfflineModel()->clearRecord();
  dispatchEvent(NTF_OFFLINE_UPDATE, models().getOfflineModel()->getRecord());
}
