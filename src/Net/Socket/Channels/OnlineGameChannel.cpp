// The life of the game channel, joining, and the answers to the player's requests.
#include "Net/Socket/Channels/OnlineGameChannel.h"

#include "Core/App.h"
#include "Core/Registry.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Records/Events/HandEvents.h"

namespace {

constexpr int RESULT_OK = OnlineHandFlow::RESULT_OK;
constexpr int RESULT_REJOINED = OnlineHandFlow::RESULT_REJOINED;

// Players and seats are cleared together, so that no seat refers to a user who is gone.
void forgetTable() {
  models().getUserModel()->clearUsers();
  models().getTableModel()->clear();
}

// Shared by the ordinary and the private join, after forgetTable and before the request is sent.
// DoRejoinGame leaves it out and so keeps the hand as it stands.
void prepareJoin() {
  // The levels and the banker were the table's that the player left: the table joined tells its own as its hand
  // starts, or as it shows the hand under way. A hand still under way there keeps them for its result, which may
  // come yet.
  GameModel& hand = *models().getGameModel();
  const PROCESS step = hand.getProcess();
  // A hand is under way from Start up to, but not including, Result, unless it was abandoned. At
  // Start the faces and the banker stay; at Result or Abandon they are cleared.
  if (step < PROCESS::Start || step >= PROCESS::Result || step == PROCESS::Abandon) {
    hand.setFaces({});
    hand.setBankerCurr(NO_SEAT);
    hand.setBankTeam(NO_TEAM);
  }
  models().getRemoteModel()->setConnectPattern(CONNECT_PATTERN::Table);
  models().getOnlineModel()->setChangeTable(false);
  // Comes after forgetTable, which clears the table model.
  models().getTableModel()->setMyTableUserId(myUserId());
  app->connectProxy->ConnectIfLoggedOut();
}

/// Returns whether the player has joined.
bool recordJoinResult(int result) {
  // The code is kept for a refusal too, but online state and process move on to Joined only on
  // success. A join may be answered with either code, as the server can find the player already at
  // the table.
  RemoteModel* remote = models().getRemoteModel();
  remote->setJoinState(result);
  if (result != RESULT_OK && result != RESULT_REJOINED) return false;
  remote->setOnlineState(ONLINE_STATE::Joined);
  models().getGameModel()->setProcess(PROCESS::Joined);
  return true;
}

// Works for each answer type with a result_id(). The log line takes its name from the message
// type, so the handlers need not pass their own.
template <class Answer>
int loggedResult(const Answer& answer) {
  engine::log("OnlineGameChannel::On{} >>> result={}", answer.GetTypeName(), answer.result_id());
  return answer.result_id();
}

}  // namespace

// Null without a factory or for a play type outside Classic to OneSet, both ends included; the
// caller has to test for it. The room model must already hold the current room, since its play
// type picks the flow.
RefPtr<OnlineGameChannel> OnlineGameChannel::create(const OnlineHandFlow::Factory& makeFlow) {
  const auto playType = static_cast<PLAYTYPE>(models().getRoomModel()->getCurrentRoomInfo().playtype);
  if (!makeFlow || playType < PLAYTYPE::Classic || playType > PLAYTYPE::OneSet) {
    engine::log("OnlineGameChannel::create >>> no hand flow for play type {}", static_cast<int>(playType));
    return nullptr;
  }
  // Set only once the play type has passed the check, so a failed creation leaves the game model
  // untouched. It precedes makeFlow, and a new flow finds the number of card sets in place.
  models().getGameModel()->setPokerSet(playType == PLAYTYPE::OneSet ? 1 : 2);
  return engine::create<OnlineGameChannel>(makeFlow(playType), playType);
}

void OnlineGameChannel::destory() {
  engine::log("OnlineGameChannel::destory");
  // The member is emptied before the flow ends: whatever the flow sets off while ending finds no
  // flow through tell, and a second call does nothing. The local reference keeps the flow alive
  // until its destory returns.
  if (const RefPtr<OnlineHandFlow> flow = std::exchange(flow_, nullptr)) flow->destory();
}

void OnlineGameChannel::DoJoinGame() {
  // The match channel gave the seat, and the players with it.
  const RoomRow* row = registry().room(models().getRoomModel()->getCurrentRoomType());
  // With seatedByMatchChannel set, clearing here would lose players that no answer to this join is
  // known to bring back. A room type without a row is cleared.
  if (!row || !row->seatedByMatchChannel) forgetTable();
  prepareJoin();
  const RemoteModel* remote = models().getRemoteModel();
  const int table = remote->getGameTableId(), seat = remote->getGameSeatId();
  engine::log("OnlineGameChannel::DoJoinGame >>>nUserId={}, nTableId={}, nSeatId={}", myUserId(), table, seat);
  app->gameService->SendJoinGame(myUserId(), remote->getGameSession(), table, seat);
}

// Forgets nothing and does not connect: players, faces and banker stay for the hand that is
// resumed, and the caller has to see to the connection.
void OnlineGameChannel::DoRejoinGame() {
  const RemoteModel* remote = models().getRemoteModel();
  const int table = remote->getGameTableId(), seat = remote->getGameSeatId();
  engine::log("DoRejoinGame: nUserId={}, nTableId={}, nSeatId={}", myUserId(), table, seat);
  app->gameService->SendRejoinGame(myUserId(), remote->getGameSession(), table, seat);
}

// Clears the players whatever the room type, and sends no seat: at a private table sitting down is
// a step of its own, answered in OnPrivySitDownAck. The online state falls back to None until
// recordJoinResult raises it to Joined.
void OnlineGameChannel::DoPrivyJoinGame() {
  RemoteModel* remote = models().getRemoteModel();
  forgetTable();
  remote->setOnlineState(ONLINE_STATE::None);
  prepareJoin();
  engine::log("DoPrivyJoinGame:nUserId={}, nTableId={}", myUserId(), remote->getGameTableId());
  app->gameService->SendPrivyJoinGame(myUserId(), remote->getGameSession(), remote->getGameTableId());
}

// recordJoinResult runs while the arguments are evaluated, so the models already say Joined when
// the flow hears of it. They are updated even if the flow has ended and tell calls nothing.
void OnlineGameChannel::OnJoinGameAck(const ACKJoinGame& message) {
  const int result = loggedResult(message);
  tell(&OnlineHandFlow::connect, recordJoinResult(result), result);
}

void OnlineGameChannel::OnPrivyJoinGameAck(const ACKPrivyJoinGame& message) {
  const int result = loggedResult(message);
  tell(&OnlineHandFlow::connectPrivy, recordJoinResult(result), result);
}

// Only RESULT_REJOINED is a success here; RESULT_OK, which is enough for a join, is passed on as
// false. The handler changes no model and leaves that to the flow.
void OnlineGameChannel::OnRejoinGameAck(const ACKRejoinGame& message) {
  const int result = loggedResult(message);
  tell(&OnlineHandFlow::reconnect, result == RESULT_REJOINED, result);
}

// Here, and in the three answers about seats below, RESULT_OK alone means success. The flow gets
// the code as well, to tell refusals apart.
void OnlineGameChannel::OnReadyAck(const ACKReady& message) {
  const int result = loggedResult(message);
  tell(&OnlineHandFlow::ready, result == RESULT_OK, result);
}

void OnlineGameChannel::OnPrivySitDownAck(const ACKPrivySitDown& message) {
  const int result = loggedResult(message);
  tell(&OnlineHandFlow::sitDown, result == RESULT_OK, result);
}

void OnlineGameChannel::OnPrivyStandUpAck(const ACKPrivyStandUp& message) {
  const int result = loggedResult(message);
  tell(&OnlineHandFlow::standUp, result == RESULT_OK, result);
}

void OnlineGameChannel::OnPrivyExchangeSeatAck(const ACKPrivyExchangeSeat& message) {
  const int result = loggedResult(message);
  tell(&OnlineHandFlow::exchangeSeat, result == RESULT_OK, result);
}

// Leaving and escaping hand over the bare code without a verdict, so the flow itself decides what
// it means.
void OnlineGameChannel::OnACKLeaveGame(const ACKLeaveGame& message) {
  tell(&OnlineHandFlow::leave, loggedResult(message));
}

void OnlineGameChannel::OnACKEscape(const ACKEscape& message) { tell(&OnlineHandFlow::escape, loggedResult(message)); }

void OnlineGameChannel::OnNTFContinueCount(const NTFContinueCount& message) {
  engine::log("OnNTFContinueCount >>> count={}", message.cnt());
  tell(&OnlineHandFlow::privyContinueNum, message.cnt());
}

// A notice about another player is dropped. The flow hears the time before the event goes out, and
// the event goes out even when the flow has ended.
void OnlineGameChannel::OnNTFWaitReadyLefttime(const NTFWaitReadyLefttime& message) {
  if (!isMe(message.userid())) return;
  tell(&OnlineHandFlow::updateWaitReadyLeftTime, wire::waitOf(message.lefttime()));
  dispatchEvent(NTF_WAITREADY_LEFTTIME, wire::waitOf(message.lefttime()));
}
