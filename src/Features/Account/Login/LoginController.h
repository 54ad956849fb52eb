// Turns a login request into a session: first with the web server, then with the game server.
#pragma once

#include "Core/Controller.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/BridgeEvents.h"
#include "Records/Places.h"
#include "Records/Session.h"

class LoginController : public Controller {
 public:
  LoginController();

 private:
  void doKavrelSdkLogin();
  /// After a login of the player's own asking.
  void awaitKit();
  void onKitSilent();
  void doKavrelLogin(const KavrelLogin& proof);
  void doGuestLogin();
  void onWeChatAuth(const ZZWECHATAUTH& auth);
  void doWeChatLogin(const std::string& refreshToken, const std::string& openId);
  /// Begins a guest or WeChat login, unless one is under way.
  bool executeLogin(LOGIN_TYPE type);
  WebCallback<LoginResult> completion(LOGIN_TYPE type);
  void onLoginComplete(const LoginResult& result, LOGIN_TYPE type);
  void loginResult(const LoginResult& result, LOGIN_TYPE type);
  void delayUpdateBetRedDot();

  void onConnetLoginFinish();
  void onAfterLogin() const;

  bool underWay_ = false;
  // Where the last login found the player.
  bool inGame_ = false;
  bool inMatch_ = false;
  ROOMTYPE roomType_ = ROOMTYPE::Offline;
};
