#include "Features/Hall/Entry/HomeController.h"

#include "Core/App.h"
#include "Core/CWorkQueue.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/RoomEvents.h"

HomeController::HomeController() : Controller("HomeController") {
  route(EVT_ENTER_HOME, &HomeController::onEnterHome);
  route(EVT_SELECT_ROOMTYPE, &HomeController::doEnterRoom);
}

void HomeController::onEnterHome() {
  changeScene(SCENE_TYPE::Home);
  if (!models().getRemoteModel()->isOnline()) app->workQueue->PushItem(this, &HomeController::autoLogin);
}

void HomeController::autoLogin() { dispatchEvent(EVT_AUTO_LOGIN); }

void HomeController::doEnterRoom(ROOMTYPE type) {
  models().setRoomType(type);
  switch (type) {
    case ROOMTYPE::Offline:
      return dispatchEvent(EVT_ENTER_ROOM_OFFLINE);
    case ROOMTYPE::Online:
      return enterOnlineRooms();
    case ROOMTYPE::Match:
      models().getGameModel()->setMultipleInfo({});
      [[fallthrough]];
    case ROOMTYPE::Privy:
      return changeScene(SCENE_TYPE::Room, type);
    default:
      return;
  }
}

void HomeController::enterOnlineRooms() {
  RoomModel* model = models().getRoomModel();
  const PLAYTYPE playType = models().getPlayType();
  const auto rooms = model->getListRoomInfo(playType, ROOMTYPE::Online);
  if (rooms.size() == 1) {
    model->setCurrentRoomId(rooms.front().roomid);
    dispatchEvent(EVT_MATCH_TABLE);
  } else if (!rooms.empty()) {
    model->setCurSelectType(model->getRoomSelectByPlayType(playType));
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  }
}
