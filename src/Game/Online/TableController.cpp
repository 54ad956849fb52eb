/*
 * Finds the player a table, by one of two ways. EVT_AUTO_START sends a web request through
 * doStart, whose answer lands in onStartComplete or onStartRefused; EVT_MATCH_TABLE asks the game
 * server through the match table channel instead. Both take the room from the room model's current
 * id, which therefore has to be set before either event. A successful web start stores the table
 * in the models first and then announces it, so that listeners find the data in place.
 */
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
#include "UI/SeatRefusals.h"
#include "UI/WebRequest.h"

namespace {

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
  // Dropped without a message or a queue: a second start during a pending one has no effect.
  if (starting_) return;
  starting_ = true;
  // The request puts up the overlay, and HideOverlay::Never leaves taking it down to the handlers.
  // A failure does so at once, while a start outside a match does so only after the entry into the
  // game has been announced, so the wait covers the change.
  const RequestOptions options{.overlay = true,
                               .hide = HideOverlay::Never,
                               .lostLogin = LostLogin::CommonErrorCode,
                               .onFailure =
                                   [this](const WebResult& failure) {
                                     engine::log("TableController >>> 配桌完成[code={}]", failure.code);
                                     starting_ = false;
                                     hideWaiting();
                                   },
                               .onRefusal = [this](const WebResult& refusal) { onStartRefused(refusal); }};
  webManager().doStart(roomId, request(options, [this](const StartResult& result) { onStartComplete(result); }));
}

// Only rooms of the online type are matched here. The channel is created if needed before it is
// used, since the last line calls it without a check.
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
  // Stored before the branch, because a match and an ordinary room both need the table that was
  // found.
  models().getRemoteModel()->setGameTableInfo(result.table);
  // In a match the current room, the recorded room and the play type stay untouched; the match is
  // only told that its game info has come.
  if (match->getInMatch()) {
    match->setBroadGameInfo(true);
    return dispatchEvent(EVT_MATCH_GAME_INFO_FINISH);
  }
  // The id has to be set first, because getCurrentRoomInfo on the next line reads the room it
  // names. The server's answer decides, even if another room was asked for.
  rooms->setCurrentRoomId(result.table.roomid);
  const PKROOM room = rooms->getCurrentRoomInfo();
  models().getLocalStorageModel()->setRecordRoom(room);
  models().setPlayType(static_cast<PLAYTYPE>(rooms->getRoomInfo(result.table.roomid).playtype));
  dispatchEvent(EVT_ENTER_GAME_ONLINE);
  // The flag is set by getting ready or changing table at an online table, and cleared by playing
  // again.
  if (models().getChatModel()->getInTable()) dispatchEvent(NTF_CHAT_POS);
  hideWaiting();
}

// A refusal for any reason but InMatch is shown to suit where the player is, at the table or in
// the hall. For InMatch the local match model decides: if it knows of no match, the code and
// reason are shown as a table error; if it does, the match channel joins again, provided there is
// one.
void TableController::onStartRefused(const WebResult& refusal) {
  if (seatRefusalOf(refusal.code) != SeatRefusal::InMatch)
    return showSeatRefusal(refusal, atTable() ? RefusedAt::Table : RefusedAt::Hall);
  if (!models().getMatchModel()->getInMatch())
    return dispatchEvent(NTF_SHOW_TABLEERROR, {refusal.code, refusal.reason});
  if (MatchChannel* channel = models().getOnlineModel()->getMatchChannel()) channel->DoJoinMatch();
}
