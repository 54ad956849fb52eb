/*
 * Sends the request for a table and handles its two-stage answer: the acknowledgement accepts or
 * refuses the request, and a later notice brings the table and seat. An accepted request puts the
 * models into the ready state, while a refused one takes back the automatic ready and is explained
 * by its code. The notice stores table, room and play type in the models before it dispatches the
 * event that enters the game. A notice of failure may start the request over.
 */
#include "Net/Socket/Channels/MatchTableChannel.h"

#include "Core/App.h"
#include "Core/Registry.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Prompts.h"
#include "Net/Socket/Services/MatchTableService.h"
#include "Records/Edition.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"

namespace {

// The values are the result codes of the acknowledgement, so they must stay equal to what the
// server sends. Zero is missing because OnMatchTableAck handles success before it looks for a
// reason.
enum class Refusal {
  Escaped = 2,
  TooPoor = 3,
  TooRich = 4,
  ServerClosed = 5,
  Frozen = 9,
  FreeChargeDue = 10,
  InOtherGame = 11,
  UnknownRoom = 12,
  VersionTooOld = 13,
};

// Serves both the acknowledgement and the notice, so that the two read a room alike. The flags
// come as integers, and a value other than 0 counts as set.
PKROOM parseRoomInfo(const RoomInfo& info) {
  return {
      .roomid = info.roomid(),
      .roomtype = info.roomtype(),
      .playtype = info.playtype(),
      .main_type = info.maintype(),
      .roomname = info.roomname(),
      .cost = info.cost(),
      .base_point = info.base_point(),
      .money_min = info.money_min(),
      .money_max = info.money_max(),
      .onebyone = info.onebyone() != 0,
      .main5_river = info.main5river() != 0,
      .random_main = info.randommain() != 0,
      .score_multiple = info.doubletype(),
      .rise_levels = info.riselevels(),
      .game_levels = info.gamelevels(),
      .dynamic_score = info.floatpoint() != 0,
      .costmode = info.costmode(),
  };
}

bool atTable() { return models().getSceneType() == SCENE_TYPE::Game; }

// Runs on an accepted request, before a table is known. The models are set first, so that
// listeners to NTF_ENTER_START already find the new room and the ready state.
void awaitTable(const PKROOM& room) {
  models().getRoomModel()->setCurrentRoomId(room.roomid);
  models().getGameModel()->setProcess(PROCESS::Ready);
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::Ready);
  models().getRoomModel()->setHallMatchTable(!atTable());
  dispatchEvent(NTF_ENTER_START);
  // Other rooms end here: they are neither recorded nor announced as searching for a table.
  // OnNTFMatchTable puts the same question to the registry before it asks again.
  if (!registry().findsTableLater(room)) return;
  models().getLocalStorageModel()->setRecordRoom(room);
  dispatchEvent(NTF_MATCH_BEGIN);
}

/// For refusals that suggest that the player chose from a stale list.
void refreshRoomList() {
  if (!atTable()) dispatchEvent(EVT_GET_ROOM_LIST_INFO, LOGIC_VERSION);
}

// Each case returns, so only a code without a case reaches the report at the end. The cast is
// valid for such codes too, since the enum is based on int: 7, for one, matches no case and is
// reported as 7.
void explainRefusal(int result) {
  switch (Refusal(result)) {
    case Refusal::Escaped:
      return dispatchEvent(NTF_SHOW_TABLEERROR, {4, "你刚才有逃跑哦，等刚才的牌局打完你才能开始新的游戏"});
    case Refusal::TooPoor:
      models().getRemoteModel()->setTipInEnterRoom(true);
      dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
      return refreshRoomList();
    case Refusal::TooRich:
      // The tip is set before the event, as the quick entry that it starts may already lead to
      // another room. The list is not refreshed here.
      models().getRemoteModel()->setHightRoomTip(true);
      return dispatchEvent(EVT_QUICK_ENTER);
    case Refusal::ServerClosed:
      return dispatchEvent(NTF_SERVER_CLOSE);
    case Refusal::Frozen:
      return dispatchEvent(NTF_GAME_FROZEN_ID);
    case Refusal::FreeChargeDue:
      return dispatchEvent(EVT_GET_FREECHARGE_INFO);
    case Refusal::InOtherGame:
      return prompts::showToast("您还在其它游戏中，请稍后再试！");
    case Refusal::UnknownRoom:
      prompts::showToast("无效的RoomId！");
      return refreshRoomList();
    case Refusal::VersionTooOld:
      prompts::showToast("版本过低无法使用该功能，请更新后再体验！");
      return refreshRoomList();
  }
  // Carries the request's message id and the raw code, which tell an unlisted refusal from others.
  dispatchEvent(NTF_GAME_BUG, {"游戏配桌", static_cast<std::uint32_t>(MsgId::REQMatchTable), result});
  refreshRoomList();
}

}  // namespace

// Clears what the last table left behind, then connects if needed and sends the request. The
// answer comes later through the handlers below, so nothing here may count on a table yet.
void MatchTableChannel::doMatchTable(int roomId) {
  UserModel* users = models().getUserModel();
  // The match channel keeps its players from table to table.
  const RoomRow* row = registry().room(models().getRoomModel()->getCurrentRoomType());
  // A room type without a row in the registry is treated as an ordinary one, and its players are
  // cleared.
  if (!row || !row->seatedByMatchChannel) {
    users->clearUsers();
    models().getTableModel()->clear();
  }
  models().getRemoteModel()->setConnectPattern(CONNECT_PATTERN::Table);
  models().getOnlineModel()->setChangeTable(false);
  users->resetMyPrevScore();
  users->resetMyPrevMoney();
  users->resetMyCharm();
  users->setIsResult(false);

  const SCENE_TYPE scene = models().getSceneType();
  // Only a request from these two scenes is marked as awaiting its answer. Both OnMatchTableAck
  // and OnMatchTableAckLost clear the mark, so a new way for the request to end has to clear it as
  // well.
  if (scene == SCENE_TYPE::Home || scene == SCENE_TYPE::Room) models().getRoomModel()->setMatchTableResponding(true);
  // The connection is seen to first, since the request on the next line goes out over it.
  app->connectProxy->ConnectIfLoggedOut();
  app->matchTableService->SendMatchTable(roomId);
}

// The waiting prompt and the mark go whatever the result is; only then do success and refusal
// part. On a refusal NTF_READY_FAILD comes before the explanation, which may itself start a quick
// entry.
void MatchTableChannel::OnMatchTableAck(const ACKMatchTable& message) {
  prompts::hideWaiting();
  engine::log("MatchTableChannel::OnMatchTableAck >>> resultid={}", message.resultid());
  models().getRoomModel()->setMatchTableResponding(false);
  if (message.resultid() == 0) return awaitTable(parseRoomInfo(message.ri()));

  models().getOnlineModel()->setGameAutoReady(false);
  dispatchEvent(NTF_READY_FAILD);
  explainRefusal(message.resultid());
}

// Without this the mark set by doMatchTable would outlast a request that has no answer. No result
// code exists here, so explainRefusal is not called.
void MatchTableChannel::OnMatchTableAckLost() {
  models().getRoomModel()->setMatchTableResponding(false);
  models().getOnlineModel()->setGameAutoReady(false);
  dispatchEvent(NTF_READY_FAILD);
}

void MatchTableChannel::OnNTFMatchTable(const NTFMatchTable& message) {
  engine::log("MatchTableChannel::OnNTFMatchTable resultid={} roomid={} tableid={} seatid={} money={}",
              message.resultid(), message.roomid(), message.tableid(), message.seatid(),
              wire::beansOf(message.money()));
  RoomModel* rooms = models().getRoomModel();
  // The server found no table. In a room that finds its table later the same room is asked for
  // again, once for each such notice; in other rooms the notice is dropped. The room information
  // of a failed notice is not read.
  if (message.resultid() != 0) {
    if (registry().findsTableLater(rooms->getCurrentRoomInfo())) doMatchTable(rooms->getCurrentRoomId());
    return;
  }

  const PKROOM room = parseRoomInfo(message.ri());
  // The game channel joins with the table and seat that the remote model names, so they are stored
  // before EVT_ENTER_GAME_ONLINE.
  models().getRemoteModel()->setGameTableInfo({room.roomid, message.tableid(), message.seatid()});
  models().getTableModel()->setMyTableUserId(myUserId());
  // The order matters: the room's data go in first, then its id makes it the current room, and the
  // lines below read it back through the room model. OnlineGameChannel::create also chooses its
  // hand flow by the current room's play type.
  rooms->setTempRoomInfo(room);
  rooms->setCurrentRoomId(room.roomid);
  models().getLocalStorageModel()->setRecordRoom(rooms->getCurrentRoomInfo());
  models().setPlayType(PLAYTYPE(rooms->getRoomInfo(room.roomid).playtype));
  dispatchEvent(EVT_ENTER_GAME_ONLINE);
  dispatchEvent(NTF_MATCH_TABLE_END);
  if (models().getChatModel()->getInTable()) dispatchEvent(NTF_CHAT_POS);
}
