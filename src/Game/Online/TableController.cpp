#include "Game/Online/TableController.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/Channels/MatchTableChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Web/Rooms.h"

namespace {

/// Refusals of an automatic start.
enum StartRefusal {
  START_IN_MATCH = 1110,
  START_TOO_FEW_BEANS = 1111,
  START_TOO_MANY_BEANS = 1112,
  START_REFUSED = 1113,  ///< for a reason that the server gives
  START_FREE_TOP_UP_DUE = 1117,
};

/// The codes of the table-error dialog for the refusals away from a table.
enum TableErrorCode { TABLE_ERROR_TOO_FEW_BEANS = 2, TABLE_ERROR_TOO_MANY_BEANS = 3, TABLE_ERROR_REFUSED = 4 };

void tableError(int code, const std::string& reason) {
  dispatchEvent(NTF_SHOW_TABLEERROR, Value{{"code", code}, {"reason", reason}});
}

bool atTable() { return models().getSceneType() == SCENE_TYPE::Game; }

}  // namespace

TableController::TableController() : Controller("TableController") {
  route(EVT_AUTO_START, [this] { doStart(models().getRoomModel()->getCurrentRoomId()); });
  route(EVT_MATCH_TABLE, &TableController::onMatchTable);
  // Heard, and only logged: the matching channel has done what a start needs.
  route(EVT_GOTO_OFFLINE, [] {});
  route(NTF_ENTER_START, [] {});
}

void TableController::doStart(int roomId) {
  engine::log("TableController >>> 开始配桌[roomid={}]", roomId);
  if (starting_) return;
  starting_ = true;
  showWaiting();
  webManager().doStart(roomId, [this](const StartResult& result) { onStartComplete(result); });
}

void TableController::onMatchTable() {
  engine::log("TableController::onMatchTable >>>");
  // No table is looked for, so the wait of the entry that led here ends.
  if (models().getRoomModel()->getCurrentRoomInfo().roomtype != static_cast<int>(ROOMTYPE::Online))
    return hideWaiting();
  OnlineModel* online = models().getOnlineModel();
  // The channel is made at the game server's login; a room chosen before that, or without it, makes it here.
  if (!online->getMatchTableChannel()) online->createMatchTableChannel();
  showWaiting();
  online->getMatchTableChannel()->doMatchTable(models().getRoomModel()->getCurrentRoomId());
}

void TableController::onStartComplete(const StartResult& result) {
  engine::log("TableController >>> 配桌完成[code={}]", result.code);
  starting_ = false;
  RoomModel* rooms = models().getRoomModel();
  MatchModel* match = models().getMatchModel();
  if (result.code == WebResult::Success) {
    models().getRemoteModel()->setGameTableInfo(result.table);
    if (match->getInMatch()) {
      match->setBroadGameInfo(true);
      return dispatchEvent(EVT_MATCH_GAME_INFO_FINISH);
    }
    rooms->setCurrentRoomId(result.table.roomid);
    const PKROOM room = rooms->getCurrentRoomInfo();
    LocalStorageModel* stored = models().getLocalStorageModel();
    stored->setRecordRoomId(room.roomid);
    stored->setRecordRoomType(static_cast<ROOMTYPE>(room.roomtype));
    stored->setRecordPlayType(static_cast<PLAYTYPE>(room.playtype));
    models().setPlayType(static_cast<PLAYTYPE>(rooms->getRoomInfo(result.table.roomid).playtype));
    dispatchEvent(EVT_ENTER_GAME_ONLINE);
    if (models().getChatModel()->getInTable()) dispatchEvent(NTF_CHAT_POS);
    return hideWaiting();
  }
  hideWaiting();
  switch (result.code) {
    case WebResult::NoAnswer:
    case WebResult::AccountFrozen:
    case WebResult::LoginExpired:
      return dispatchEvent(EVT_COMMON_ERROR_CODE, result.code);
    case START_TOO_FEW_BEANS:
      if (!atTable()) return tableError(TABLE_ERROR_TOO_FEW_BEANS, result.reason);
      models().getRemoteModel()->setTipInEnterRoom(true);
      return dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
    case START_TOO_MANY_BEANS:
      return atTable() ? dispatchEvent(NTF_GAME_MONEY_TOO_MUCH) : tableError(TABLE_ERROR_TOO_MANY_BEANS, result.reason);
    case START_REFUSED:
      return tableError(TABLE_ERROR_REFUSED, result.reason);
    case START_FREE_TOP_UP_DUE:
      return dispatchEvent(EVT_GET_FREECHARGE_INFO);
    case START_IN_MATCH:
      if (!match->getInMatch()) return tableError(START_IN_MATCH, result.reason);
      if (MatchChannel* channel = models().getOnlineModel()->getMatchChannel()) channel->DoJoinMatch();
      return;
    default:
      return tableError(result.code, result.reason);
  }
}
