#include "Game/Online/OnlineGameController.h"

#include "Core/App.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/TableModel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/MessageIds.h"

namespace {

OnlineModel& online() { return *models().getOnlineModel(); }

/// The table on show is the current room's.
bool onCurrentTable() {
  return models().getSceneType() == SCENE_TYPE::Game &&
         models().getRoomModel()->isCurrentRoom(models().getRoomType(), models().getRoomId());
}

void showCurrentTable() {
  const RoomModel* rooms = models().getRoomModel();
  changeScene(SCENE_TYPE::Game, rooms->getCurrentRoomType(), rooms->getCurrentRoomInfo().roomid);
}

/// The match channel seats the player in the current room.
bool seatedByMatchChannel() {
  const RoomRow* row = registry().room(models().getRoomModel()->getCurrentRoomType());
  return row && row->seatedByMatchChannel;
}

bool seatAtStake() {
  const ONLINE_STATE state = models().getRemoteModel()->getOnlineState();
  return state == ONLINE_STATE::Ready || state == ONLINE_STATE::Playing;
}

}  // namespace

OnlineGameController::OnlineGameController() : Controller("OnlineGameController") {
  route(EVT_ENTER_GAME_ONLINE, [this] { seatedByMatchChannel() ? onEnterMatchGame() : onEnterGameOnline(); });
  route(EVT_EXIT_GAME_ONLINE, &OnlineGameController::onExitGameOnline);
  route(EVT_GAME_BUG_CONFIRMED, &OnlineGameController::onExitGameOnline);
  route(EVT_DESTORY_ONLINE_CHANNEL, &OnlineGameController::onDestoryGameChannel);
  route(EVT_CHANGE_TABLE, &OnlineGameController::onChangeTable);
  route(EVT_CHECK_INGAME, &OnlineGameController::onConnectFailed);
  route(NTF_CONNECT_BAD, &OnlineGameController::onConnectBad);
  route(EVT_RLT_REJOIN_GAME, &OnlineGameController::onRejoinGameComplete);
  route(NTF_PRIVY_JOIN_SUCCESS, &OnlineGameController::resetRejoin);
  route(NTF_MATCH_TABLE_END, &OnlineGameController::onMatchTableEnd);
  route(EVT_LEAVE_GAME, &OnlineGameController::onLeaveGame);
  route(NTF_LEAVE_GAME, &OnlineGameController::onLeaveGameComplete);
  route(EVT_ENTER_ATTACHEDH5, &OnlineGameController::doEnterAttachedH5);
  route(NTF_CHANGE_SCENE, [this](const SceneChange& change) {
    const RoomRow* row = registry().room(change.room);
    // A hand played on this device, or a replay, shares the game model and the table's events with a channel.
    const bool ownHand = change.scene == SCENE_TYPE::Game && row && row->playsLocally;
    if (ownHand || change.scene == SCENE_TYPE::Replay) endTableLeftBehind();
  });
}

void OnlineGameController::resetRejoin() {
  exiting_ = false;
  rejoinPending_ = false;
  rejoinCount_ = 0;
}

// The channel

void OnlineGameController::onDestoryGameChannel() {
  engine::log("OnlineGameController::onDestoryGameChannel");
  online().destoryOnlineGame();
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::None);
  models().getRoomModel()->setHallMatchTable(true);
}

void OnlineGameController::onCreateGameChannel() {
  // A channel that outlived its table, as when a dialog of the game server led the player home from it, serves a room
  // of its own play type only: its hand flow knows that type's rules.
  const OnlineGameChannel* kept = online().getOnlineGame();
  const auto playType = static_cast<PLAYTYPE>(models().getRoomModel()->getCurrentRoomInfo().playtype);
  if (!online().getGameConnected() || !kept || kept->getPlayType() != playType) {
    onDestoryGameChannel();
    online().createOnlineGame();
  }
  resetRejoin();
}

void OnlineGameController::endTableLeftBehind() {
  if (!online().getGameConnected()) return;
  engine::log("OnlineGameController::endTableLeftBehind");
  // The server may still hold the seat, as after a join whose answer the player took for a refusal: he leaves it as
  // the table's own leave does, and the answer has no table to come to. A run's seat is its match channel's.
  if (!seatedByMatchChannel()) app->gameService->SendLeaveGame();
  onDestoryGameChannel();
  resetRejoin();
}

void OnlineGameController::checkRestart() {
  engine::log("OnlineGameController::checkRestart");
  if (online().getGameConnected() || !online().getChangeTable()) return;
  if (!onCurrentTable()) return;
  dispatchEvent(EVT_MATCH_TABLE);
  engine::log("OnlineGameController::checkRestart >>> dispatch msg[EVT_MATCH_TABLE]");
}

// Entering

void OnlineGameController::onEnterGameOnline() {
  engine::log("OnlineGameController::onEnterGameOnline");
  onCreateGameChannel();
  if (!online().getOnlineGame()) return tellOfNoHandFlow();
  showCurrentTable();
  engine::log("OnlineGameController::onEnterGameOnline 切换到游戏场景");
  models().getGameModel()->setLeaveTable(false);
  models().getAttachedGameModel()->resetCurAttachedH5Data();
}

void OnlineGameController::onEnterMatchGame() {
  if (onCurrentTable()) {
    engine::log("OnlineGameController::onEnterGameOnline >>> same room");
  } else {
    showCurrentTable();
  }
  models().getGameModel()->setLeaveTable(false);
  onCreateGameChannel();
  OnlineGameChannel* channel = online().getOnlineGame();
  if (!channel) return tellOfNoHandFlow();
  channel->DoJoinGame();
  dispatchEvent(NTF_GAME_JOIN_BEGIN);
  showWaiting();
}

// A room whose play type no hand flow knows, as a damaged record may name, has no table to join: the player hears of
// the fault and leaves, rather than waiting under the overlay, or at a table where nothing happens, for a hand that
// cannot come. A table that the game server found is not even shown.
void OnlineGameController::tellOfNoHandFlow() {
  hideWaiting();
  dispatchEvent(NTF_GAME_BUG, {"加入游戏", static_cast<std::uint32_t>(MsgId::REQJoinGame), -1});
}

void OnlineGameController::onMatchTableEnd() {
  RemoteModel* remote = models().getRemoteModel();
  remote->setJoinState(0);
  remote->setOnlineState(ONLINE_STATE::Joined);
  models().getGameModel()->setProcess(PROCESS::Joined);
  // The server has kept the seat; joining it brings the table's players and the answer that the flow hears.
  if (OnlineGameChannel* channel = online().getOnlineGame()) channel->DoJoinGame();
}

// Changing and leaving

void OnlineGameController::onChangeTable() {
  engine::log("OnlineGameController::onChangeTable");
  online().setChangeTable(true);
  dispatchEvent(online().getGameConnected() ? EVT_LEAVE : EVT_MATCH_TABLE);
}

void OnlineGameController::onLeaveGame() {
  online().setChangeTable(false);
  if (!online().getGameConnected()) return onExitGameOnline();
  // While a match runs, the game server's table is the match's: it is left when the match ends or is given up, never
  // by a leave, which would leave the player out of the stage's hands.
  if (online().getMatchChannel() && models().getMatchModel()->getInMatch()) {
    engine::log("OnlineGameController::onLeaveGame >>> a match's table stays");
    return;
  }
  showWaiting();
  dispatchEvent(EVT_LEAVE);
}

void OnlineGameController::onLeaveGameComplete() {
  if (online().getChangeTable()) return dispatchEvent(EVT_MATCH_TABLE);
  hideWaiting();
  if (!models().getAttachedGameModel()->getCurAttachedH5Data().isSet) return onExitGameOnline();
  // The table is left for a side game: the next table has a channel and a hand flow of its own, fit for its room.
  onDestoryGameChannel();
  onEnterAttachedH5();
}

void OnlineGameController::onExitGameOnline() {
  RoomModel* rooms = models().getRoomModel();
  online().setChangeTable(false);
  online().setGameAutoReady(false);
  models().getGameModel()->setLeaveTable(false);
  models().getRemoteModel()->setConnectPattern(CONNECT_PATTERN::Hall);
  rooms->setHallMatchTable(true);
  rooms->setMatchTableResponding(false);

  onDestoryGameChannel();
  online().destoryMatchChannel();
  models().getMatchModel()->reset();
  models().getTableModel()->reset();
  models().getAttachedGameModel()->resetCurAttachedH5Data();

  // Back to the room scene of the table's room type where its row says so, else home.
  const RoomRow* row = registry().room(models().getRoomType());
  const bool back = row && row->backFromTable && row->backFromTable();
  exiting_ = true;
  changeScene(back ? SCENE_TYPE::Room : SCENE_TYPE::Home, back ? row->room : ROOMTYPE::Offline, -1);
}

// Attached games

void OnlineGameController::doEnterAttachedH5() {
  online().getGameConnected() ? dispatchEvent(EVT_LEAVE_GAME) : onEnterAttachedH5();
}

void OnlineGameController::onEnterAttachedH5() {
  AttachedGameModel* attached = models().getAttachedGameModel();
  const ZZATTACHEDH5DATA entry = attached->getCurAttachedH5Data();
  if (!entry.isH5) return dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
  util::MusicUtil::StopBackgroundMusic();
  dispatchEvent(EVT_ATTACHED_H5_LAUNCH, entry.h5Id);
  attached->resetCurAttachedH5Data();
}

// A lost connection

void OnlineGameController::onConnectBad() {
  if (models().getRemoteModel()->getConnectPattern() == CONNECT_PATTERN::Hall) return;
  showToast("当前网络不太让人省心，游戏可能会卡哦");
}

void OnlineGameController::onConnectFailed() {
  engine::log("OnlineGameController::onConnectFailed");
  hideWaiting();
  rejoinPending_ = false;
  if (exiting_ || seatAtStake()) return rejoinGame();
  // At a table that the players keep, the room is the point, seated or not: the player goes back to it.
  const RoomRow* row = registry().room(models().getRoomType());
  const bool atTable = models().getSceneType() == SCENE_TYPE::Game;
  if (row && row->backAfterReconnect && atTable && online().getOnlineGame()) {
    rejoinCount_ = 0;
    return row->backAfterReconnect();
  }
  // No seat was at stake, so nobody needs to hear of it.
  onDestoryGameChannel();
  checkRestart();
  models().getRemoteModel()->clearGameTableInfo();
  models().getGameModel()->setProcess(PROCESS::None);
  rejoinCount_ = 0;
}

void OnlineGameController::rejoinGame() {
  if (exiting_) return models().getRemoteModel()->clearGameTableInfo();
  if (rejoinPending_) return;
  if (seatAtStake()) {
    if (rejoinCount_ <= 1) {
      app->connectProxy->ClearStandbyMsg();
      if (OnlineGameChannel* channel = online().getOnlineGame()) channel->DoRejoinGame();
      ++rejoinCount_;
      rejoinPending_ = true;
      return;
    }
    models().getRemoteModel()->setOnline(false);
  }
  giveUp();
}

void OnlineGameController::giveUp() {
  onDestoryGameChannel();
  checkRestart();
  rejoinCount_ = 0;
  models().getGameModel()->setProcess(PROCESS::None);
  dispatchEvent(NTF_CONNECT_TIMEOUT);
  models().getRemoteModel()->clearGameTableInfo();
}

void OnlineGameController::onRejoinGameComplete(int result) {
  rejoinPending_ = false;
  engine::log("onRejoinGameComplete:{}", result);
  constexpr int REJOINED = 7;
  switch (result) {
    case 0:
    case REJOINED:
      rejoinCount_ = 0;
      return;
    case 1:
    case 2:
    case 3:
      return rejoinGame();
    case 4:
      rejoinCount_ = 0;
      if (!exiting_) {
        models().getGameModel()->setProcess(PROCESS::None);
        dispatchEvent(NTF_CONNECT_TIMEOUT);
      }
      return models().getRemoteModel()->clearGameTableInfo();
    default:
      return;
  }
}
