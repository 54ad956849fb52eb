// The one connection to the game server: logs in, keeps it alive, notices its loss and reconnects.
#pragma once

#include <optional>
#include <set>

#include "Core/TimeTick.h"
#include "Net/Socket/Protocol/ServerMessages.h"
#include "Net/Socket/Services/CommonService.h"
#include "Records/Event.h"

class ConnectProxy : public MsgService, public TimeTick {
 public:
  void Register(RefPtr<CommonService> service) { services_.push_back(std::move(service)); }
  /// Registers the connection's own messages and those of every service.
  void Configure() override;
  /// Games in the web view cannot go on without the connection. The view's owner sets this at launch.
  void setWebViewCloser(std::function<void()> close) { closeWebView_ = std::move(close); }

  /// Connects to the remote model's address. A successful login ends in EVT_LOGIN_FINISH.
  void DoConnect();
  /// The same, but a successful login ends in rejoining the table and the tournament.
  void Reconnect();
  /// Connects unless logged in, so that the request that follows is not dropped.
  void ConnectIfLoggedOut();
  /// No retry follows.
  void CloseConnect();
  bool isLogin() const { return loggedIn_; }

 private:
  void ConnectServer();
  void OnConnectTimeout();
  void ProbeLogin();
  void OnServiceConnected(bool ok) override;
  void OnServiceClosed() override;
  /// Instead of the immediate attempt after a drop, when links keep dropping soon after their login.
  void PauseBeforeReconnect();
  void OnLinkHeld() { dropsSinceHeld_ = 0; }
  void CheckConnect();
  void ConnectFail();
  void CircleConnect() { DoConnect(); }
  void closeAttachedGames(const std::string& reason);

  void DoUserLogin();
  void SendUserLogin(std::uint64_t userId, const std::string& session, int syncgame);
  void OnACKUserLogin(const ACKUserLogin& message);
  void OnNTFMultipleLogin();

  void DoSendIdle();
  void SendIdle() { SendMsg(nullptr, MsgId::KeepAlive); }
  void OnIdleAck();
  void OnIdleLost();
  void OnIdleTimeout();

  // The answers that the player waits for, behind the waiting overlay.
  void OnSending(MsgId request) override;
  void OnHeard(MsgId id, bool readable);
  void AgeAnswers(float seconds);
  void AwaitAnswers();
  void OnAnswerLost(MsgId answer);
  /// The connection is given up, and nothing awaited comes: a notice that somebody hears tells the player so, or
  /// else the first of the answers is told lost.
  void DropAnswers(std::optional<Event<>> notice);

  std::vector<RefPtr<CommonService>> services_;
  std::function<void()> closeWebView_;
  bool reconnecting_ = false;
  bool loggedIn_ = false;
  /// A login has succeeded since the last `DoConnect`, so there may be something to rejoin.
  bool hasLoggedIn_ = false;
  /// Since the last successful login.
  int attempts_ = 0;
  /// Links that dropped after their login, since one held for a while.
  int dropsSinceHeld_ = 0;
  /// Each answer awaited, with the seconds left until it counts as lost.
  std::map<MsgId, float> awaited_;
  /// The answers that the wait gave up on, on this connection; one that comes yet withdraws the message of it.
  std::set<MsgId> givenUp_;
  /// The answer that the message on show says has not come in time. Whenever it comes, on this link or a later one, as
  /// the answer to the request asked again there, the message goes.
  std::optional<MsgId> told_;
  /// A keep-alive went out while the login was under way.
  bool loginProbed_ = false;
};
