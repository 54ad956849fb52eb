/*
 * Runs the player's part in a tournament, from asking to join until quitting or being knocked out.
 * Requests go out through the match service; the server's replies and notices are written to the
 * models first and then announced by events that drive the screens. Joining and quitting each have
 * a one-shot timer on this channel, which has to be stopped when an answer settles the matter. The
 * start notice leads into the game, and each sync notice brings the standings, the stage and the
 * player's state up to date. The online model holds the channel and can drop it while one of its
 * handlers is running.
 */
#include "Net/Socket/Channels/MatchChannel.h"

#include "Core/App.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Prompts.h"
#include "Net/Socket/Services/MatchService.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"

namespace {

// How long a quit request may go unanswered before it is treated as a connection timeout.
constexpr float QUIT_WAIT_SECONDS = 10;
/// A join that the server leaves unanswered as long as this gives up, rather than keep the overlay up for good.
constexpr float JOIN_WAIT_SECONDS = 10;
// Any value other than 0 would do: reportFailedJoin only tells success from failure.
constexpr int JOIN_UNANSWERED = -1;
// The one reply to a quit request that keeps the player in the tournament.
constexpr int QUIT_REFUSED = 5;

// The values are match tokens from the server. A token without a name here, such as 2, does
// nothing in enterStage but still counts as past Gathering elsewhere.
enum class Stage { Gathering = 0, Elimination = 1, FixedRounds = 3, Final = 4 };
enum class PlayerState { Waiting = 1, Playing = 2 };
enum class KickReason { TooPoor = 0, Absent = 1, TooLate = 4 };

// On 0 the overlay stays up on purpose: the join is accepted, but the player waits for the start
// or sync notice, which ends the wait.
void reportFailedJoin(int result) {
  if (result == 0) return;
  prompts::hideWaiting();
  prompts::showToast("加入比赛超时");
  engine::log("加入比赛失败");
}

PKMATCHGAMEINFO standingsOf(const NTFSyncMatch& message) {
  PKMATCHGAMEINFO standings{.out_score = message.out_score(),
                            .cur_round = message.cur_round(),
                            .cur_games = message.cur_games(),
                            .match_progress = message.match_progress(),
                            .table_num = message.table_num(),
                            .base_score = message.base_score()};
  for (const NTFPlayInfo& player : message.play_info())
    standings.playInfos.push_back({userOrNobody(player.user_id()), player.nick(), player.score(), player.viplevel(),
                                   player.viptype(), player.yearflag()});
  return standings;
}

// Does nothing if the game scene is already showing, so it can be called on each sync without
// reloading the scene.
void showTableScene() {
  if (models().getSceneType() == SCENE_TYPE::Game) return;
  const RoomModel* rooms = models().getRoomModel();
  dispatchEvent(NTF_CHANGE_SCENE, {SCENE_TYPE::Game, rooms->getCurrentRoomType(), rooms->getCurrentRoomId()});
}

// Waiting while players gather changes nothing. In later stages the waiting layer opens only when
// no hand is being played, so it does not cover a hand that is still finishing.
void showPlayerState(PlayerState state, Stage stage) {
  if (state == PlayerState::Waiting && stage != Stage::Gathering) {
    dispatchEvent(EVT_CLOSE_ALL_MATCH_DIALOGS);
    if (!models().getGameModel()->isPlaying()) dispatchEvent(EVT_OPEN_MATCH_WAITING_LAYER);
  } else if (state == PlayerState::Playing) {
    dispatchEvent(EVT_CLOSE_ALL_MATCH_DIALOGS);
    dispatchEvent(EVT_CLOSE_MATCH_WAITING_LAYER);
  }
}

// Both round-based stages share one set of rules. Only Gathering touches the screen here; the
// later stages get their scene in OnNTFSyncMatch.
void enterStage(Stage stage) {
  switch (stage) {
    case Stage::Gathering:
      showTableScene();
      return dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
    case Stage::Elimination:
      return models().getMatchModel()->setCurrMatchRules(KMATCHRULES::Elimination);
    case Stage::FixedRounds:
    case Stage::Final:
      return models().getMatchModel()->setCurrMatchRules(KMATCHRULES::FixedRounds);
  }
}

// Reasons not named in KickReason, such as 2 or 3, do nothing. A player who is too poor is only
// shown the money layer, while the other two reasons leave the game before their dialog appears.
void onKickedOut(KickReason reason) {
  switch (reason) {
    case KickReason::TooPoor:
      return dispatchEvent(NTF_CREATE_MONEY_NOT_ENOUGH_LAYER);
    case KickReason::Absent:
    case KickReason::TooLate:
      dispatchEvent(EVT_EXIT_GAME_ONLINE);
      return dispatchEvent(NTF_SHOW_MATCH_KICK_DIALOG, static_cast<int>(reason));
  }
}

}  // namespace

void MatchChannel::DoJoinMatch() {
  prompts::showWaiting();
  // Stops a timer left from an earlier attempt, so that a second try gets its full ten seconds.
  unTick(&MatchChannel::OnJoinTimeout, this);
  tickOnce(&MatchChannel::OnJoinTimeout, this, JOIN_WAIT_SECONDS);
  RemoteModel* remote = models().getRemoteModel();
  // Set before connecting, so that a connection opened by the next line is already meant for a
  // table.
  remote->setConnectPattern(CONNECT_PATTERN::Table);
  app->connectProxy->ConnectIfLoggedOut();
  app->matchService->JoinMatch(myUserId(), remote->getGameSession(), models().getMatchModel()->getRoomId());
}

// Shows no overlay and starts no timer, which is why OnACKRejoinMatch has no wait to end.
void MatchChannel::DoReJoinMatch() {
  engine::log("MatchChannel::DoReJoinMatch>>>");
  app->matchService->SendRejoinMatch(myUserId(), models().getRemoteModel()->getGameSession(),
                                     models().getMatchModel()->getRoomId());
}

// The join wait has to end first, or its failure message could appear while the player is already
// leaving.
void MatchChannel::DoQuitMatch() {
  EndJoinWait();
  BeginQuitWait();
  app->matchService->doQuitMatch();
}

// Ending any earlier wait first means that pressing quit again restarts the ten seconds instead of
// leaving two timers running.
void MatchChannel::BeginQuitWait() {
  EndQuitWait();
  tickOnce(&MatchChannel::OnQuitTimeout, this, QUIT_WAIT_SECONDS);
}

void MatchChannel::EndQuitWait() {
  prompts::hideWaiting();
  unTick(&MatchChannel::OnQuitTimeout, this);
}

// Only reports the timeout. The tournament's state is not reset here, since the server has not
// confirmed the quit.
void MatchChannel::OnQuitTimeout() { dispatchEvent(NTF_CONNECT_TIMEOUT); }

void MatchChannel::EndJoinWait() { unTick(&MatchChannel::OnJoinTimeout, this); }

void MatchChannel::OnJoinTimeout() { reportFailedJoin(JOIN_UNANSWERED); }

// Only a refusal stops the timer. After an accepted join it keeps running until the match starts,
// a sync arrives or the player quits, so a join that is accepted but leads nowhere still times
// out.
void MatchChannel::OnACKJoinMatch(const ACKJoinMatch& message) {
  engine::log("MatchChannel::OnACKJoinMatch>>>result={}", message.result_id());
  if (message.result_id() != 0) EndJoinWait();
  reportFailedJoin(message.result_id());
}

void MatchChannel::OnACKRejoinMatch(const ACKRejoinMatch& message) {
  engine::log("MatchChannel::OnACKRejoinMatch>>>result={}", message.result_id());
  reportFailedJoin(message.result_id());
}

// The users and the table of the previous game are cleared before the new table is stored. The
// event comes last, because entering the game relies on the play type, the table and the
// auto-ready flag set above it.
void MatchChannel::OnNTFMatchStart(const NTFMatchStart& message) {
  engine::log("MatchChannel::OnNTFMatchStart>>>");
  EndJoinWait();
  models().getUserModel()->clearUsers();
  models().getTableModel()->clear();
  models().getMatchModel()->setInMatch(true);
  models().setPlayType(PLAYTYPE(models().getRoomModel()->getCurrentRoomInfo().playtype));
  models().getRemoteModel()->setGameTableInfo({message.roomid(), message.tableid(), message.seatid()});
  models().getOnlineModel()->setGameAutoReady(true);
  dispatchEvent(EVT_ENTER_GAME_ONLINE);
}

// All four match values are stored before any screen changes. With token 1, user_state 1 and no
// hand in play, this shows the game scene, closes the dialogs, opens the waiting layer and sets
// the elimination rules.
void MatchChannel::OnNTFSyncMatch(const NTFSyncMatch& message) {
  EndJoinWait();
  prompts::hideWaiting();
  engine::log("MatchChannel::OnNTFSyncMatch>>User_state: {}, match_token: {}", message.user_state(),
              message.match_token());
  MatchModel* tournament = models().getMatchModel();
  tournament->setProcess(message.match_process());
  tournament->setMatchGameInfo(standingsOf(message));
  tournament->setMyMatchState(message.user_state());
  tournament->setMatchToken(message.match_token());

  const auto stage = Stage(message.match_token());
  // A hand in play is not interrupted by a change of scene. Gathering is left out because
  // enterStage shows the scene for it.
  if (stage != Stage::Gathering && !models().getGameModel()->isPlaying()) showTableScene();
  showPlayerState(PlayerState(message.user_state()), stage);
  enterStage(stage);
  dispatchEvent(NTF_MATCH_SYNC);
}

// The count is stored first, so that the layer the event asks for can read it.
void MatchChannel::OnNTFCurPlays(const NTFCurPlays& message) {
  engine::log("MatchChannel::OnNTFCurPlays>>>play_num={}", message.player_num());
  models().getMatchModel()->setCurrTotalPlayers(wire::countOf(message.player_num()));
  dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
}

// The wait ends for any answer, a refusal included, so the overlay cannot outlast the reply. Any
// result other than 5 leaves the game and then resets the match.
void MatchChannel::OnACKQuitMatch(const ACKQuitMatch& message) {
  engine::log("MatchChannel::OnACKQuitMatch>>>result={}", message.result_id());
  EndQuitWait();
  if (message.result_id() == QUIT_REFUSED) return dispatchEvent(NTF_SHOW_EXITGAME_TIP);
  dispatchEvent(EVT_EXIT_GAME_ONLINE);
  models().getMatchModel()->reset();
}

void MatchChannel::OnNTFPromotion(const NTFPromotion&) {
  engine::log("MatchChannel::OnNTFPromotion>>>");
  dispatchEvent(NTF_CREATE_MATCH_CONGRALATE_RISE);
}

void MatchChannel::OnNTFMatchOut(const NTFMatchOut& message) {
  engine::log("MatchChannel::OnNTFMatchOut>>>rank={}", message.rank());
  models().getMatchModel()->setCurrRank(message.rank());
  models().getMatchModel()->reset();
  dispatchEvent(EVT_CLOSE_MATCH_WAITING_LAYER);
  dispatchEvent(EVT_CREATE_USERS_RANK_RESULT_LAYER);
  dispatchEvent(EVT_GET_TASK_LIST);
  // Has to stay the last step: the online model lets go of this channel here, so nothing after it
  // may touch a member.
  models().getOnlineModel()->destoryMatchChannel();
}

// Changes to other players' money are ignored; only the player's own holding is kept up to date
// here.
void MatchChannel::OnNTFMatchMoneyChange(const NTFMatchMoneyChange& message) {
  engine::log("MatchChannel::OnNTFMatchMoneyChange>>>userid={}", message.user_id());
  if (!isMe(message.user_id())) return;
  models().getUserModel()->updateMyMoney(wire::holdingOf(message.curr_money()));
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

// Every item is read as a kick, whatever its type.
void MatchChannel::OnNTFMatchTableEvent(const NTFTableEvent& message) {
  engine::log("MatchChannel::NTFMatchTableEvent >>> event size={}", message.event_list_size());
  for (const TableEventItem& event : message.event_list()) {
    if (models().getOnlineModel()->getMatchChannel() != this) return;  // An earlier item ended the tournament.
    engine::log("MatchChannel::NTFMatchTableEvent >>> user[{}] kick user[{}] out, seat={}, kickreason={}",
                event.user_id(), event.kicked_user_id(), event.seat_id(), event.kick_reason());
    if (isMe(userOrNobody(event.kicked_user_id()))) {
      // This can make the player leave the game, and the channel with it, which is why the loop
      // checks before each item that it is still the current one.
      onKickedOut(KickReason(event.kick_reason()));
    } else {
      // Someone else being kicked ends the game for the rest, and the toast tells them that prizes
      // follow the present ranking by score.
      prompts::showToast("由于其他玩家逃跑游戏结束，将按您当前比赛积分排名进行奖励");
    }
  }
}
