/*
 * Requests the player numbers from the web on an event, and stores the answer in the room model.
 */
#include "Features/Hall/Refresh/OnlineCountController.h"

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/RoomEvents.h"
#include "UI/WebRequest.h"

namespace {

void doGetOnlieCountComplete(const OnlineCountResult& result) {
  models().getRoomModel()->setRoomPlayers(result.players);
  models().getRemoteModel()->updateCountFreshTime();
  // Sent after both models are written, so that a listener reading them finds the new numbers and
  // their time.
  dispatchEvent(NTF_REFRESH_ROOM_PLAYERS);
}

}  // namespace

OnlineCountController::OnlineCountController() : Controller("OnlineCountController") {
  route(EVT_GET_PLAYERS_NUM, &OnlineCountController::doGetOnlieCount);
}

void OnlineCountController::doGetOnlieCount() {
  webManager().doGetRoomPlayerNum(request({.silent = true}, &doGetOnlieCountComplete));
}
