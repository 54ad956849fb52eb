/*
 * Switches to the home scene and logs in when offline, and records the chosen kind of room before
 * its registry row acts on it.
 */
#include "Features/Hall/Entry/HomeController.h"

#include "Core/App.h"
#include "Core/CWorkQueue.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/RoomEvents.h"

HomeController::HomeController() : Controller("HomeController") {
  route(EVT_ENTER_HOME, &HomeController::onEnterHome);
  route(EVT_SELECT_ROOMTYPE, &HomeController::doEnterRoom);
}

void HomeController::onEnterHome() {
  changeScene(SCENE_TYPE::Home);
  // The login is queued, not sent from within this handler.
  if (!models().getRemoteModel()->isOnline()) app->workQueue->PushItem(this, &HomeController::autoLogin);
}

void HomeController::autoLogin() { dispatchEvent(EVT_AUTO_LOGIN); }

void HomeController::doEnterRoom(ROOMTYPE type) {
  // Set first, so that whatever enter does already finds the new type in the model.
  models().setRoomType(type);
  const RoomRow* row = registry().enteredRoom(type);
  if (row && row->enter) row->enter();
}
