#include "Net/Socket/ConnectProxy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/Social/HornModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Prompts.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Socket/Services/SignedRequest.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Web/WebResult.h"

namespace {

constexpr int ATTEMPTS_PER_CYCLE = 2;

// Seconds
constexpr float CONNECT_WAIT = 10;  // from the start of an attempt to the answer to its login
// A server that answers a keep-alive while the login is under way is alive, only slow: its login gets longer.
constexpr float LOGIN_PROBE_AFTER = 3;  // from the connection
constexpr float SLOW_LOGIN_WAIT = 30;   // from the answer to that keep-alive
constexpr float RETRY_INTERVAL = 10;
constexpr float KEEP_ALIVE_INTERVAL = 10;
constexpr float SILENCE_UNTIL_WARNING = 10;
constexpr float SILENCE_UNTIL_RECONNECT = 20;
constexpr float ANSWER_WAIT = 15;  // from a request to its answer, while the waiting overlay is up
// A server that lets the login in and hangs up would be called again at once, up to twenty times a second: after the
// first such drop the next attempt waits, twice as long each time up to the longest pause, until a link holds.
constexpr float LINK_HOLDS_AFTER = 10;  // from the login
constexpr float FIRST_PAUSE_AFTER_DROP = 1;
constexpr float LONGEST_PAUSE_AFTER_DROP = 30;

/// The requests whose answers are awaited behind the waiting overlay, each with its answer. The login has a wait of
/// its own, the keep-alive its watchdog, and joining and quitting a tournament the waits of its channel.
constexpr std::pair<MsgId, MsgId> AWAITED[] = {
    {MsgId::REQMatchTable, MsgId::ACKMatchTable},
    {MsgId::REQJoinGame, MsgId::ACKJoinGame},
    {MsgId::REQRejoinGame, MsgId::ACKRejoinGame},
    {MsgId::REQReady, MsgId::ACKReady},
    {MsgId::REQLeaveGame, MsgId::ACKLeaveGame},
    {MsgId::REQPrivyJoinGame, MsgId::ACKPrivyJoinGame},
    {MsgId::REQPrivySitDown, MsgId::ACKPrivySitDown},
    {MsgId::REQPrivyStandUp, MsgId::ACKPrivyStandUp},
    {MsgId::REQPrivyExchangeSeat, MsgId::ACKPrivyExchangeSeat},
};

std::optional<MsgId> answerTo(MsgId request) {
  const auto* found = std::ranges::find(AWAITED, request, &std::pair<MsgId, MsgId>::first);
  return found == std::end(AWAITED) ? std::nullopt : std::optional(found->second);
}

void rejoin() {
  const OnlineModel* online = models().getOnlineModel();
  if (online->getOnlineGame()) dispatchEvent(EVT_CHECK_INGAME);
  if (MatchChannel* tournament = online->getMatchChannel()) tournament->DoReJoinMatch();
  dispatchEvent(EVT_CHECK_SCHEMES);
}

}  // namespace

void ConnectProxy::Configure() {
  MsgService::Configure();
  proxy().RegisterMsg<ACKIsTimeout>(MsgId::ACKIsTimeout, [this](const auto&) { OnIdleAck(); });
  proxy().RegisterMsg<ACKUserLogin>(MsgId::ACKUserLogin, [this](const auto& answer) { OnACKUserLogin(answer); });
  proxy().RegisterMsg<NTFMultipleLogin>(MsgId::NTFMultipleLogin, [this](const auto&) { OnNTFMultipleLogin(); });
  proxy().RegisterMsg<NTFActivityInfo>(MsgId::NTFActivityInfo, [](const NTFActivityInfo& info) {
    engine::log("ConnectProxy::OnNTFActivityInfo >>> userid = {}, score = {}, timestamp = {}", info.userid(),
                info.score(), info.timestamp());
  });
  for (const auto& service : services_) service->Configure(proxy(), *this);
  proxy().RegisterOnHeard([this](MsgId id, bool readable) { OnHeard(id, readable); });
}

void ConnectProxy::DoConnect() {
  reconnecting_ = false;
  hasLoggedIn_ = false;
  ConnectServer();
}

void ConnectProxy::Reconnect() {
  reconnecting_ = true;
  ConnectServer();
}

void ConnectProxy::ConnectIfLoggedOut() {
  if (!isLogin()) DoConnect();
}

void ConnectProxy::CloseConnect() {
  loggedIn_ = false;
  loginProbed_ = false;
  models().getHornModel()->updateBroadable(false);
  unTickAll();
  Close();
}

void ConnectProxy::ConnectServer() {
  engine::log("ConnectProxy::ConnectServer >>> count={}", ++attempts_);
  CloseConnect();
  if (reconnecting_) prompts::hideWaiting();
  tickOnce(&ConnectProxy::OnConnectTimeout, this, CONNECT_WAIT);
  // A request may wait for this connection; its answer is awaited all the same.
  if (!awaited_.empty()) AwaitAnswers();

  const PKCONNECTINFO address = models().getRemoteModel()->getConnectInfo();
  engine::log("ConnectProxy::Connect:{}::{}", address.host, address.port);
  Connect(address.host, address.port);
}

void ConnectProxy::OnConnectTimeout() { OnServiceConnected(false); }

void ConnectProxy::OnServiceConnected(bool ok) {
  engine::log("ConnectProxy::OnServiceConnected = {}", ok);
  // Late answers of the connection before are not to be had; but a request that waited for this connection, as one
  // made in the pause before it, goes out on it, and its answer may still come after the wait gave up on it.
  std::set<MsgId> stillToCome;
  for (const MsgId request : standbyIds()) {
    if (const std::optional<MsgId> answer = answerTo(request); answer && givenUp_.contains(*answer))
      stillToCome.insert(*answer);
  }
  givenUp_ = std::move(stillToCome);
  MsgService::OnServiceConnected(ok);
  if (!ok) return CheckConnect();
  DoUserLogin();
  tickOnce(&ConnectProxy::ProbeLogin, this, LOGIN_PROBE_AFTER);
}

void ConnectProxy::ProbeLogin() {
  if (loggedIn_ || !isConnected()) return;
  engine::log("ConnectProxy::ProbeLogin >>> the login is not answered yet");
  loginProbed_ = true;
  SendIdle();
}

void ConnectProxy::OnServiceClosed() {
  engine::log("ConnectProxy::OnServiceClosed");
  const bool afterLogin = loggedIn_;
  MsgService::OnServiceClosed();
  if (afterLogin && ++dropsSinceHeld_ > 1) return PauseBeforeReconnect();
  CheckConnect();
}

void ConnectProxy::PauseBeforeReconnect() {
  const float pause =
      std::min(FIRST_PAUSE_AFTER_DROP * std::exp2(static_cast<float>(dropsSinceHeld_ - 2)), LONGEST_PAUSE_AFTER_DROP);
  engine::log("ConnectProxy::PauseBeforeReconnect >>> drop {} since a link held: the next attempt in {} s",
              dropsSinceHeld_, pause);
  CloseConnect();
  // The pause is part of the reconnection: what is asked for meanwhile goes out with the next link.
  HoldRequests();
  if (!awaited_.empty()) AwaitAnswers();
  tickOnce(&ConnectProxy::CheckConnect, this, pause);
}

void ConnectProxy::CheckConnect() {
  if (attempts_ >= ATTEMPTS_PER_CYCLE) return ConnectFail();
  hasLoggedIn_ ? Reconnect() : DoConnect();
}

void ConnectProxy::ConnectFail() {
  engine::log("ConnectProxy::ConnectFail");
  reconnecting_ = false;
  ClearStandbyMsg();
  CloseConnect();

  RemoteModel* remote = models().getRemoteModel();
  switch (remote->getConnectPattern()) {
    case CONNECT_PATTERN::Hall:
      tick(&ConnectProxy::CircleConnect, this, RETRY_INTERVAL);
      closeAttachedGames("游戏服务已断开，请检查网络后重试");
      DropAnswers(std::nullopt);
      break;
    case CONNECT_PATTERN::Table:
      DropAnswers(NTF_CONNECT_TIMEOUT);
      dispatchEvent(NTF_CONNECT_TIMEOUT);
      dispatchEvent(EVT_DESTORY_ONLINE_CHANNEL);
      remote->setOnline(false);
      break;
  }
}

void ConnectProxy::DoUserLogin() {
  const RemoteModel* remote = models().getRemoteModel();
  const ONLINE_STATE state = remote->getOnlineState();
  const int syncgame = state == ONLINE_STATE::Ready || state == ONLINE_STATE::Playing;
  const std::uint64_t userId = models().getUserModel()->getMyUserId();
  SendUserLogin(userId, remote->getGameSession(), syncgame);
  engine::log("ConnectProxy::DoUserLogin >>> userid={}, syncgame={}", userId, syncgame);
}

void ConnectProxy::SendUserLogin(std::uint64_t userId, const std::string& session, int syncgame) {
  auto request = signedRequest<REQUserLogin>(userId, session);
  request.set_syncgame(syncgame);
  SendMsg(&request, MsgId::REQUserLogin);
}

void ConnectProxy::OnACKUserLogin(const ACKUserLogin& message) {
  if (!isConnected()) return;  // The answer belongs to a connection that has been given up.
  prompts::hideWaiting();
  unTick(&ConnectProxy::OnConnectTimeout, this);
  unTick(&ConnectProxy::ProbeLogin, this);
  loginProbed_ = false;
  engine::log("ConnectProxy::OnACKUserLogin >>> result={}", message.result_id());
  if (message.result_id() != 0) return ConnectFail();

  loggedIn_ = hasLoggedIn_ = true;
  attempts_ = 0;
  models().getHornModel()->updateBroadable(true);
  tick(&ConnectProxy::DoSendIdle, this, KEEP_ALIVE_INTERVAL);
  tickOnce(&ConnectProxy::OnLinkHeld, this, LINK_HOLDS_AFTER);

  reconnecting_ ? rejoin() : dispatchEvent(EVT_LOGIN_FINISH);
  if (!models().getOnlineModel()->getGameConnected() && models().getRoomModel()->getMatchTableResponding())
    dispatchEvent(EVT_MATCH_TABLE);
}

void ConnectProxy::OnNTFMultipleLogin() {
  CloseConnect();
  engine::log("ConnectProxy::OnNTFMutipleLogin");
  DropAnswers(NTF_MULTIPLE_LOGIN);
  dispatchEvent(NTF_MULTIPLE_LOGIN);
  models().getOnlineModel()->setGameAutoReady(false);
  closeAttachedGames("已在其他设备登录");
}

// A watchdog that is running keeps running, so both count from the first keep-alive left unanswered.
void ConnectProxy::DoSendIdle() {
  engine::log("ConnectProxy::DoSendIdle");
  tickOnce(&ConnectProxy::OnIdleTimeout, this, SILENCE_UNTIL_RECONNECT);
  tickOnce(&ConnectProxy::OnIdleLost, this, SILENCE_UNTIL_WARNING);
  SendIdle();
}

void ConnectProxy::OnIdleAck() {
  unTick(&ConnectProxy::OnIdleTimeout, this);
  unTick(&ConnectProxy::OnIdleLost, this);
  if (!std::exchange(loginProbed_, false) || loggedIn_ || !isConnected()) return;
  engine::log("ConnectProxy::OnIdleAck >>> the server lives: its login may take longer");
  unTick(&ConnectProxy::OnConnectTimeout, this);
  tickOnce(&ConnectProxy::OnConnectTimeout, this, SLOW_LOGIN_WAIT);
}

void ConnectProxy::OnIdleLost() { dispatchEvent(NTF_CONNECT_BAD); }

void ConnectProxy::OnIdleTimeout() { Reconnect(); }

void ConnectProxy::closeAttachedGames(const std::string& reason) {
  if (models().getAttachedGameModel()->isGameRunning()) dispatchEvent(NTF_CLOSE_ATTACHED_GAME, reason);
  if (closeWebView_) closeWebView_();
}

// Answers awaited

void ConnectProxy::OnSending(MsgId request) {
  const std::optional<MsgId> answer = answerTo(request);
  if (!answer) return;
  givenUp_.erase(*answer);
  awaited_[*answer] = ANSWER_WAIT;
  AwaitAnswers();
}

void ConnectProxy::AwaitAnswers() { tick(&ConnectProxy::AgeAnswers, this, 1); }

void ConnectProxy::OnHeard(MsgId id, bool readable) {
  // An awaited answer that cannot be read is as good as none.
  if (awaited_.erase(id) > 0 && !readable) OnAnswerLost(id);
  // One that comes after the wait gave up on it is handled as any answer, and the message that it had not come goes.
  const bool late = givenUp_.erase(id) > 0 && readable;
  if (late) engine::log("ConnectProxy::OnHeard >>> a late answer [ID=0x{:08X}]", static_cast<std::uint32_t>(id));
  // So does the answer to the request asked again on a later link.
  const bool toldOf = readable && told_ == id;
  if (toldOf) told_.reset();
  if (late || toldOf) dispatchEvent(EVT_COMMON_ERROR_WITHDRAWN, WebResult::NoAnswer);
}

void ConnectProxy::AgeAnswers(float seconds) {
  std::vector<MsgId> lost;
  for (auto& [answer, left] : awaited_) {
    if ((left -= seconds) <= 0) lost.push_back(answer);
  }
  for (const MsgId answer : lost) {
    awaited_.erase(answer);
    givenUp_.insert(answer);
    told_ = answer;
    OnAnswerLost(answer);
  }
  if (awaited_.empty()) unTick(&ConnectProxy::AgeAnswers, this);
}

void ConnectProxy::OnAnswerLost(MsgId answer) {
  engine::log("ConnectProxy::OnAnswerLost >>> [ID=0x{:08X}]", static_cast<std::uint32_t>(answer));
  for (const auto& service : services_) service->OnAnswerLost(answer);
  prompts::hideWaiting();
  dispatchEvent(EVT_COMMON_ERROR_CODE, WebResult::NoAnswer);
}

void ConnectProxy::DropAnswers(std::optional<Event<>> notice) {
  const std::map<MsgId, float> unanswered = std::exchange(awaited_, {});
  unTick(&ConnectProxy::AgeAnswers, this);
  const bool told = notice && engine::events().listenerCount(notice->name) > 0;
  if (!unanswered.empty() && !told) OnAnswerLost(unanswered.begin()->first);
}
