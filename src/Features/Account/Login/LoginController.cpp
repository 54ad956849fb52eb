#include "Features/Account/Login/LoginController.h"

#include "Core/App.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Bridge/SdkUtil.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Account/Login/Session.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "UI/WebRequest.h"

namespace {

constexpr float BET_RED_DOT_DELAY = 3;
/// Seconds that the account kit has to answer a login that the player asked for.
constexpr float KIT_PATIENCE = 12;

void doWeChatAuth() {
  showToast("微信认证中，请稍后...");
  PlatformFunction::doWeChatAuth(NTF_WECHAT_LOGIN_AUTH);
}

void doConnetLogin() {
  models().getRemoteModel()->setConnectPattern(CONNECT_PATTERN::Hall);
  app->connectProxy->DoConnect();
}

void onCheckVersionComplete(const CheckVersionResult& result) {
  models().getLocalStorageModel()->setUpdateReward(result.money);
  AppUpdate::getInstance()->setRewardMoney(result.money);
  if (!result.ispresent) return;

  UserModel* users = models().getUserModel();
  users->updateMyMoney(users->getMyGameInfo().money + result.money);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  dispatchEvent(EVT_SHOW_AWARD_ACTION, {fmt::format("恭喜获得{}豆版本升级奖励", result.money), 0});
}

}  // namespace

LoginController::LoginController() : Controller("LoginController") {
  route(EVT_AUTO_LOGIN, &LoginController::doKavrelSdkLogin);
  route(EVT_COMMON_LOGIN, &LoginController::doKavrelSdkLogin);
  route(EVT_PLAYER_LOGIN, &LoginController::awaitKit);
  route(EVT_CHECK_LOGIN, [] {});  // The kit looks after its own session.
  route(EVT_CHECK_VERSION, [] { webManager().doCheckVersion(request({.silent = true}, onCheckVersionComplete)); });
  route(EVT_KAVREL_LOGIN_SUCCESS, &LoginController::doKavrelLogin);
  route(EVT_LOGIN_FINISH, &LoginController::onConnetLoginFinish);
  route(EVT_GUEST_LOGIN, &LoginController::doGuestLogin);
  route(EVT_WECHAT_LOGIN_AUTH, [] { doWeChatAuth(); });
  route(NTF_WECHAT_LOGIN_AUTH, &LoginController::onWeChatAuth);
}

// The kit answers only when it succeeds, so this login never counts as under way.
void LoginController::doKavrelSdkLogin() {
  if (underWay_) return;
  KvSdkUtil::doSdkLogin();
  dispatchEvent(NTF_LOGIN_BEGIN);
}

// The kit says nothing of a login that fails: without a word from it in time the player hears that it did not work.
// He waits behind the overlay, as for every login; the kit's answer leads into the web server's login, whose every
// end takes the overlay away, so that a server that cannot be reached is told of at once.
void LoginController::awaitKit() {
  if (underWay_) return;
  unTick(&LoginController::onKitSilent, this);
  tickOnce(&LoginController::onKitSilent, this, KIT_PATIENCE);
  showWaiting();
}

void LoginController::onKitSilent() {
  if (models().getRemoteModel()->isOnline()) return;
  hideWaiting();
  dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, LoginFeedbackId::LOGINFAILD);
}

void LoginController::doKavrelLogin(const KavrelLogin& proof) {
  unTick(&LoginController::onKitSilent, this);
  if (underWay_) return;
  dispatchEvent(NTF_LOGOUT);
  webManager().doKavrelLogin(proof.appid, proof.cpid, proof.playerid, proof.playerlevel, proof.playerssign, proof.ts,
                             completion(LOGIN_TYPE::Firm));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

void LoginController::doGuestLogin() {
  if (!executeLogin(LOGIN_TYPE::Guest)) return;
  webManager().doGuestLogin(completion(LOGIN_TYPE::Guest));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

void LoginController::onWeChatAuth(const ZZWECHATAUTH& auth) {
  auth.failed ? showToast("微信授权失败，请稍后重试。") : doWeChatLogin(auth.refreshToken, auth.openId);
}

void LoginController::doWeChatLogin(const std::string& refreshToken, const std::string& openId) {
  if (!executeLogin(LOGIN_TYPE::WeChat)) return;
  webManager().doWeChatLogin(refreshToken, openId, completion(LOGIN_TYPE::WeChat));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

bool LoginController::executeLogin(LOGIN_TYPE type) {
  if (std::exchange(underWay_, true)) return false;
  session::forgetAccount(type);
  return true;
}

WebCallback<LoginResult> LoginController::completion(LOGIN_TYPE type) {
  return whileAlive(this, [this, type](const LoginResult& result) { onLoginComplete(result, type); });
}

void LoginController::onLoginComplete(const LoginResult& result, LOGIN_TYPE type) {
  const util::ReaderWriter::Together oneWrite;
  underWay_ = false;
  const auto announceFailure = [type](const WebResult& refusal) {
    dispatchEvent(type == LOGIN_TYPE::WeChat ? NTF_WECHAT_LOGIN_FAILED : NTF_LOGIN_FAILED,
                  LoginFailure{refusal.code, refusal.reason});
  };
  if (!endRequest({.onRefusal = announceFailure}, result)) return;

  // The other logins have done this before they asked.
  if (type == LOGIN_TYPE::Firm) session::forgetAccount(type);
  loginResult(result, type);
  if (type == LOGIN_TYPE::WeChat) models().getLocalStorageModel()->setWeChatVerifyToken(result.verifytoken);
}

void LoginController::loginResult(const LoginResult& result, LOGIN_TYPE type) {
  inGame_ = result.isplay;
  inMatch_ = result.ismatch;
  roomType_ = roomTypeOf(result);
  session::begin(result, type);
  tickOnce(&LoginController::delayUpdateBetRedDot, this, BET_RED_DOT_DELAY);
  doConnetLogin();
}

void LoginController::delayUpdateBetRedDot() { dispatchEvent(NTF_BET_RED_POINT); }

void LoginController::onConnetLoginFinish() {
  OnlineModel* online = models().getOnlineModel();
  online->reset();
  online->createBroadChannel();
  online->createMatchTableChannel();
  onAfterLogin();
}

void LoginController::onAfterLogin() const {
  if (inMatch_ || inGame_) models().getRemoteModel()->setConnectPattern(CONNECT_PATTERN::Table);
  if (inMatch_) {
    models().getMatchModel()->setInMatch(true);
    dispatchEvent(EVT_JOIN_MATCH, 0);
    if (inGame_) dispatchEvent(EVT_AUTO_START);
  }
  if (!inGame_) {
    dispatchEvent(EVT_CHECK_SCHEMES);
  } else if (const RoomRow* row = registry().room(roomType_); row && row->backAfterLogin) {
    row->backAfterLogin();
  }
}
