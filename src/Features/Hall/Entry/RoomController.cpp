/*
 * Asks the server for a place in a room and takes the player on from its answer. Every way in
 * passes beginEntry, which lets one request run at a time, and hands answerTo's callback to the
 * web manager; the answer or the failure then frees the way again. A room the player chose
 * refreshes the user's data and goes to a table or starts play, while a quick entry goes straight
 * on to seek a table. The two room list requests stand apart from this and only fill models.
 */
#include "Features/Hall/Entry/RoomController.h"

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Edition.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Web/Tournaments.h"
#include "UI/SeatRefusals.h"
#include "UI/WebRequest.h"

namespace {

/// Ends the entry, and returns false, when the server has named a room that the client does not know.
bool makeCurrentRoom(int roomId) {
  RoomModel* rooms = models().getRoomModel();
  rooms->setCurrentRoomId(roomId);
  // The id is set first because the lookup goes by the current room; a roomid of -1 marks one that
  // was not found.
  if (rooms->getCurrentRoomInfo().roomid != -1) return true;
  hideWaiting();
  showToast("房间号无效，请手动选择房间！");
  return false;
}

/// In a room that finds its table later the player goes to the table first, and the game server finds the others.
void joinDynamicRoom(const PKROOM& room) {
  const ROOMTYPE roomType = roomTypeOf(room);
  const auto playType = static_cast<PLAYTYPE>(room.playtype);
  hideWaiting();
  models().getGameModel()->setProcess(PROCESS::None);
  models().getRemoteModel()->setConnectPattern(CONNECT_PATTERN::Table);
  LocalStorageModel* storage = models().getLocalStorageModel();
  // doQuickEnterRoom and doChestQuickEnterRoom read this record to lead the player back here.
  storage->setRecordRoomId(room.roomid);
  storage->setRecordRoomType(roomType);
  storage->setRecordPlayType(playType);
  models().setPlayType(playType);

  // A player already at this very table keeps the scene, but the join is still announced.
  if (!models().isAt(SCENE_TYPE::Game, roomType, room.roomid)) changeScene(SCENE_TYPE::Game, roomType, room.roomid);
  dispatchEvent(NTF_GAME_JOIN_FINISH);
}

void onChosenRoomEntered(const EnterRoomResult& result) {
  UserModel* user = models().getUserModel();
  // The money is taken over before the room is checked, so it is up to date even when the entry
  // ends there.
  user->updateMyMoney(result.money);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  if (!makeCurrentRoom(result.roomid)) return;

  user->resetMyPrevScore();
  user->resetMyPrevMoney();
  user->resetMyCharm();
  user->setIsResult(false);
  if (result.isfreecharge) dispatchEvent(NTF_FREE_CHARGE, result);
  dispatchEvent(NTF_ENTER_FINISH);

  const PKROOM room = models().getRoomModel()->getCurrentRoomInfo();
  if (registry().findsTableLater(room)) {
    joinDynamicRoom(room);
  } else {
    dispatchEvent(EVT_AUTO_START);
  }
}

void toastNoRooms(const WebResult&) { showToast("获取房间数据失败"); }

}  // namespace

RoomController::RoomController() : Controller("RoomController") {
  route(EVT_COMMON_ENTER, &RoomController::doCommonEnterRoom);
  // The pointer is null when the event carries no play type; the choice then rests on the scene
  // and the last room.
  route(EVT_QUICK_ENTER, [this](const int* playType) { playType ? doQuickEnterRoom(*playType) : doQuickEnterRoom(); });
  route(EVT_CHEST_QUICK_ENTER, &RoomController::doChestQuickEnterRoom);
  route(EVT_GET_ROOMINFO, &RoomController::doGetRoomInfo);
  route(EVT_GET_ROOM_LIST_INFO, &RoomController::doGetRoomListInfo);
}

bool RoomController::beginEntry() {
  if (entering_) engine::log("RoomController::beginEntry >>> already entering a room");
  // exchange sets the flag and returns its old value, so the first call gives true and a second
  // one false until an answer or a failure clears it. A caller that gets true must send a request,
  // or no later entry could begin.
  return !std::exchange(entering_, true);
}

std::function<void(const EnterRoomResult&)> RoomController::answerTo(Entry entry) {
  const RequestOptions options{
      .hide = HideOverlay::Never,
      .lostLogin = LostLogin::CommonErrorCode,
      .onFailure = [this](const WebResult&) { onEntryFailed(); },
      .onRefusal = [](const WebResult& refusal) { showSeatRefusal(refusal, RefusedAt::Entry); }};
  // Drops the answer if the controller is gone by then, as the callbacks use this.
  return engine::whileAlive(
      this, request(options, [this, entry](const EnterRoomResult& result) { onEnterRoomComplete(result, entry); }));
}

void RoomController::onEntryFailed() {
  // Cleared before the events go out, so that a listener may begin a new entry at once.
  entering_ = false;
  // The refusal may come from limits that have changed.
  dispatchEvent(EVT_GET_ROOM_LIST_INFO, LOGIC_VERSION);
  hideWaiting();
  dispatchEvent(NTF_ENTER_FAILED);
}

void RoomController::doCommonEnterRoom(int roomId) {
  if (!beginEntry()) return;
  models().getRoomModel()->setSelectedRoomId(roomId);
  dispatchEvent(NTF_ENTER_BEGIN);
  webManager().doCommonEnterRoom(roomId, answerTo(Entry::Common));
}

void RoomController::doQuickEnterRoom(int playType) {
  if (!beginEntry()) return;
  dispatchEvent(NTF_ENTER_BEGIN);
  webManager().doQuickEnterRoom(playType, answerTo(Entry::Quick));
}

void RoomController::doChestQuickEnterRoom(int chestId) {
  if (!beginEntry()) return;
  const LocalStorageModel* storage = models().getLocalStorageModel();
  dispatchEvent(NTF_ENTER_BEGIN);
  // A recorded play type of 0 means there is no last room to name, so the chest id goes alone.
  if (const int playType = static_cast<int>(storage->getRecordPlayType())) {
    webManager().doChestQuickEnterRoom(playType, storage->getRecordRoomId(), chestId, answerTo(Entry::Quick));
  } else {
    webManager().doChestQuickEnterRoom(chestId, answerTo(Entry::Quick));
  }
}

void RoomController::doQuickEnterRoom() {
  if (!beginEntry()) return;
  showWaiting();
  const int lastPlayType = static_cast<int>(models().getLocalStorageModel()->getRecordPlayType());
  const int lastRoomId = models().getLocalStorageModel()->getRecordRoomId();
  const PKROOM lastRoom = models().getRoomModel()->getRoomInfo(lastRoomId);
  const int playType = static_cast<int>(models().getPlayType());
  const SCENE_TYPE scene = models().getSceneType();
  const RoomRow* here = registry().room(models().getRoomType());
  // A room type without a row counts as one that allows a start by the last room.
  const bool isPlaceToStartFrom = (!here || here->quickStartByLastRoom) &&
                                  (scene == SCENE_TYPE::Home || scene == SCENE_TYPE::Room || scene == SCENE_TYPE::Game);
  // Such a room can be entered again by its id, as its table is found afterwards. Even then the
  // answer is handled as a quick entry and goes on to EVT_MATCH_TABLE.
  const bool backToLastRoom = registry().findsTableLater(lastRoom);

  WebManager& web = webManager();
  const auto answer = answerTo(Entry::Quick);
  if (!isPlaceToStartFrom) {
    web.doQuickEnterRoom(answer);
  } else if (scene == SCENE_TYPE::Room) {
    // In the room list the play type chosen there has priority. If it is 2 and the last room was
    // of type 1, the player is not sent back; the server gets type 2 with the last room's id.
    if (backToLastRoom && lastRoom.playtype == playType) {
      web.doCommonEnterRoom(lastRoomId, answer);
    } else if (lastPlayType) {
      web.doQuickEnterRoom(playType, lastRoomId, answer);
    } else {
      web.doQuickEnterRoom(playType, answer);
    }
  } else if (scene == SCENE_TYPE::Game && playType) {
    web.doQuickEnterRoom(lastPlayType, lastRoomId, answer);
  } else if (!lastPlayType) {
    // From here on no play type chosen in a game decides, only the record: without one the server
    // is asked with no wishes, otherwise for the last room or its play type.
    web.doQuickEnterRoom(answer);
  } else if (backToLastRoom) {
    web.doCommonEnterRoom(lastRoomId, answer);
  } else {
    web.doQuickEnterRoom(lastPlayType, lastRoomId, answer);
  }
}

void RoomController::onEnterRoomComplete(const EnterRoomResult& result, Entry entry) {
  // Cleared before the check below, so that an answer set aside there does not block the next
  // entry.
  entering_ = false;
  // An answer that comes late, when the player has meanwhile found a table and plays a hand there, seeks no other
  // table: asking would clear the seats of the hand under way, and its result would read nothing for the player.
  const PROCESS process = models().getGameModel()->getProcess();
  // Start belongs to the hand and Result no longer does, so an answer that comes at the result is
  // followed.
  if (models().getSceneType() == SCENE_TYPE::Game && process >= PROCESS::Start && process < PROCESS::Result) {
    engine::log("RoomController::onEnterRoomComplete >>> a hand is under way, no table sought");
    return hideWaiting();
  }
  if (entry == Entry::Common) {
    onChosenRoomEntered(result);
  } else if (makeCurrentRoom(result.roomid)) {
    dispatchEvent(EVT_MATCH_TABLE);
  }
}

void RoomController::doGetRoomListInfo(const std::string& version) {
  auto onRooms = [](const RoomListInfoResult& result) {
    // Stored before the event, whose listeners can then read the new list.
    models().getRoomModel()->setListRoomInfo(result.rooms);
    dispatchEvent(NTF_ROOM_LEVEL_UPDATE);
  };
  webManager().doGetRoomListInfo(version, request({.onRefusal = toastNoRooms}, onRooms));
}

void RoomController::doGetRoomInfo() {
  auto onRooms = [](const RoomInfoResult& result) {
    // The rooms must be in the model before the match area is chosen, since choosing it may open a
    // page that shows them.
    models().getMatchModel()->setMatchRoomInfo(result.rooms);
    dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Match);
    dispatchEvent(EVT_GET_ROOMINFO_FINISH);
  };
  webManager().doGetRoomInfo(request({.overlay = true, .onRefusal = toastNoRooms}, onRooms));
}
