#include "App/Scenes/SceneMediator.h"

#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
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

}  // namespace

void SceneMediator::addObserver() { addEventListener(NTF_CHANGE_SCENE, &SceneMediator::setScene); }

void SceneMediator::onRegister() {
  for (const std::string& name : registry().globalMediators()) AppView::getInstance()->registerMediator(name);
}

void SceneMediator::setScene(const Value& request) {
  scene_ = static_cast<SCENE_TYPE>(request["scene"].asInt());
  roomType_ = static_cast<ROOMTYPE>(request["room"].asInt());
  roomId_ = request["roomid"].asInt();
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

  switch (scene_) {
    case SCENE_TYPE::Home:
      return registerSceneHome();
    case SCENE_TYPE::AttachedRoom:
      models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Attached);
      [[fallthrough]];
    case SCENE_TYPE::Room:
      return registerSceneRoom();
    case SCENE_TYPE::Game:
      return registerSceneGame();
    case SCENE_TYPE::AttachedGame:
      return registerCompanions({"GameServerMediator"});
    case SCENE_TYPE::Replay:
      registerCompanions({"VideoGameMediator"});
      background_.open(SCENE_TYPE::Game);
      return;
    default:
      return registerCompanions({"SplashMediator", "UpdateMediator"});
  }
}

void SceneMediator::clearCurrentScene() {
  removeCompanions();
  closeWindows();
  models().getMatchModel()->setInMatchRoom(false);
}

void SceneMediator::registerSceneHome() {
  AppView::getInstance()->clear();
  models().getRemoteModel()->setInMatchRoom(false);
  registerNavigate();
  registerCompanions({"RoomSelectMediator"});
  registerHornNotice(HornPosition::Home);
  // Once home has been seen, these stay through every later scene.
  for (auto name : {"WelcomeGuestMediator", "CueUpgradeMediator", "LoginFinishMediator"}) {
    AppView::getInstance()->registerMediator(name);
  }
  background_.open(SCENE_TYPE::Home);
}

void SceneMediator::registerSceneRoom() {
  switch (models().getRoomType()) {
    case ROOMTYPE::Offline:
      registerCompanions({"OfflineRoomMediator"});
      break;
    case ROOMTYPE::Online:
    case ROOMTYPE::Attached:
      AppView::getInstance()->clear();
      registerCompanions({"RoomLevelMediator", "GameErrorMediator", "GameServerMediator", "ConnectBadMediator",
                          "MoneyNotEnoughMediator"});
      registerHornNotice(HornPosition::Room);
      break;
    case ROOMTYPE::Privy:
      AppView::getInstance()->clear();
      registerHornNotice(HornPosition::Room);
      registerCompanions({"CreatePrivyMediator", "GameErrorMediator", "MoneyNotEnoughMediator"});
      break;
    case ROOMTYPE::Match:
      AppView::getInstance()->clear();
      models().getMatchModel()->setInMatchRoom(true);
      registerNavigate();
      registerCompanions({"MatchRoomLevelMediator"});
      registerHornNotice(HornPosition::Room);
      registerCompanions({"GameErrorMediator", "MatchDetailInfoMediator", "MatchRankEnterMediator"});
      break;
    default:
      break;
  }
  background_.open(SCENE_TYPE::Room);
}

void SceneMediator::registerSceneGame() {
  models().getGameVideoModel()->setVideoGame(false);
  switch (const ROOMTYPE room = models().getRoomType()) {
    case ROOMTYPE::Offline:
      registerCompanions({"OfflineGameMediator"});
      break;
    case ROOMTYPE::NewUserGuide:
      registerCompanions({"NewUserGuideMediator"});
      break;
    case ROOMTYPE::Online:
    case ROOMTYPE::GreenHand:
      registerCompanions({"TimePropMediator"});
      registerHornNotice(HornPosition::Table);
      registerCompanions(
          {room == ROOMTYPE::Online ? "OnlineGameMediator" : "GreenHandGameMediator", "GameErrorMediator"});
      break;
    case ROOMTYPE::Privy:
      if (!models().getRoomModel()->isPractice()) {
        registerCompanions({"TimePropMediator"});
      }
      registerCompanions({"PrivyGameMediator", "GameErrorMediator"});
      registerHornNotice(HornPosition::Table);
      break;
    case ROOMTYPE::Match:
      registerCompanions({"MatchGameMediator", "GameErrorMediator", "MatchDialogMeDiator", "MatchGiveupMediator"});
      break;
    default:
      break;
  }
  background_.open(SCENE_TYPE::Game);
}

void SceneMediator::registerNavigate() {
  registerCompanions({"NavigateMediator", "ConnectBadMediator", "UpdateMediator", "MoneyNotEnoughMediator"});
}

void SceneMediator::registerHornNotice(HornPosition position) {
  hornNotice_.show(registry().createAddOn("ScrollNotice", position));
}
