#include "Features/Account/Login/Session.h"

#include "Core/Preferences/TablePreferences.h"
#include "Core/Registry.h"
#include "Models/Account/AccountModel.h"
#include "Models/Account/RealNameModel.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/MailModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Web/AppOnlineVars.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/StoreEvents.h"

namespace {

constexpr char FIRM_USER_NAME[] = "凯岚定制版用户";
/// With a request for a feature's state: fetch it, but open no window.
constexpr int QUIETLY = 0;

void storeLoginType(LOGIN_TYPE type) {
  models().getRemoteModel()->setLoginType(type);
  models().getLocalStorageModel()->setRecordLoginType(type);
  models().getAccountModel()->setLoginUserName(type == LOGIN_TYPE::Firm ? FIRM_USER_NAME : "");
}

void restartHall() {
  dispatchEvent(EVT_MATCH_RANK_ENTER_VISIBLE);
  dispatchEvent(EVT_GET_PLAYERS_NUM);
  dispatchEvent(EVT_RESET_ALL_AUTOSTART);
  models().getRewardPurchaseModel()->reset();
  models().getRemoteModel()->setMailListOffset({0, 1});
}

void storeProfile(const LoginResult& result) {
  UserModel* users = models().getUserModel();
  users->setMyUserId(result.userinfo.id);
  users->updateUserInfo(result.userinfo);
  users->setChangeNickTime(result.userinfotime);
  users->setChangeBindTime(result.mobiletime);
  users->setChangeMailTime(result.emailboxtime);
  models().getRemoteModel()->setUpgradeReward(result.registreward);
}

void startMembership(const LoginResult& result) {
  models().getVIPModel()->setVIPInfo(result.vipinfo);
  dispatchEvent(EVT_GET_VIP_CONFIG);
  dispatchEvent(EVT_GET_MY_PRIVILEGES_INFO);
  dispatchEvent(EVT_GET_VIP_EXP_OPTONS, QUIETLY);
}

void storeGameServer(const LoginResult& result) {
  models().setSessionKey(result.session_key);
  models().getRemoteModel()->setGameSession(result.session_key);
  models().getRemoteModel()->setConnectInfo({result.ip, result.port});
  models().getRoomModel()->setListRoomInfo(result.rooms);
  models().getOnlineModel()->reset();
  // A room can be tapped before the game server has answered, or while it is down.
  models().getOnlineModel()->createMatchTableChannel();
}

void storeGameRecord(const ZZGAMEINFO& record) {
  UserModel* users = models().getUserModel();
  users->updateGameInfo(record);
  users->setLocalStarType(record.frame);
  users->resetMyPrevMoney();
  users->resetMyPrevScore();
  users->resetMyCharm();
  users->setMyCardAge(record.cardage);
  users->setIsResult(false);
}

void goOnline(const LoginResult& result) {
  RemoteModel* remote = models().getRemoteModel();
  remote->setHasAutoPopUpSign(false);
  remote->setHasAutoNewUserGuide(false);
  remote->setOnline(true);
  remote->setShareUrl(result.shareurl);
  remote->setShareImageUrl(result.shareImageurl);
  models().getSignModel()->setSigned(result.issigned);
}

void fetchBelongings() {
  dispatchEvent(NTF_GET_FREE_MONEY, QUIETLY);
  dispatchEvent(EVT_CHECK_FIRSTCHARGE);
  dispatchEvent(EVT_CHECK_VERSION);
  dispatchEvent(EVT_CHECK_DELIVER);
  models().getTaskModel()->clear();
  dispatchEvent(EVT_GET_TASK_LIST);
  dispatchEvent(EVT_GET_PROPS_INFO, true);
  dispatchEvent(EVT_GET_SHOP_CONFIG_INFO, SHOP_TYPE::Coins);
}

void fetchNews(const LoginResult& result) {
  RemoteModel* remote = models().getRemoteModel();
  dispatchEvent(EVT_SILENT_GET_ACTIVITY);
  models().getMailModel()->reset();
  remote->setNewUserInfo(result.newuserinfo);
  dispatchEvent(EVT_MAIL_UPDATE_COUNT);
  if (remote->isCueUpgradeOverDay() && remote->isGuest()) remote->setOpenCueUpgradeCurrday(false);
  dispatchEvent(EVT_BET_ABSTRACT);
}

void fetchOffers(const LoginResult& result) {
  models().getRealNameModel()->setRealNameInfo(result.realnameinfo);
  dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, static_cast<int>(REWARDPURCHASE_TYPE::None));
  models().getRemoteModel()->setSecurityLevel(result.security_level);
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, QUIETLY);
  models().getUserComebackModel()->setIsComebackUser(result.isReturnPlayer);
  if (result.isReturnPlayer) dispatchEvent(EVT_GET_USERCOMEBACK_INFO, QUIETLY);
}

void openHall(const LoginResult& result) {
  const AppProtection* switches = AppProtection::getInstance();
  dispatchEvent(NTF_LOGIN_FINISH);
  registry().notify(&LifeCycleObserver::onLogin);
  AppOnlineVars::getInstance()->doCheckVars(true);
  models().getGameVideoModel()->reset();
  dispatchEvent(NTF_UPDATE_NAVIGATE_TTEM);
  if (switches->isShowRealNameOnLogin() && !models().getRealNameModel()->isRealName()) {
    models().getRemoteModel()->setRealNameGoodsName(GoodsName::None);
    dispatchEvent(NTF_OPEN_REAL_NAME_DIALOG);
  }
  dispatchEvent(EVT_AUTO_START_VIEWS);
  dispatchEvent(NTF_REFRESH_ROOM_PLAYERS);
  if (switches->isShowShare()) ImageLoader::getInstance()->loadImage(result.shareImageurl, false);
  util::NewTableUtil::set_default_table_id(result.wallpaper_id);
}

}  // namespace

void session::forgetAccount(LOGIN_TYPE next) {
  models().getUserModel()->reset();
  models().getRemoteModel()->reset();
  models().getRemoteModel()->setGuest(next == LOGIN_TYPE::Guest);
  models().getLocalStorageModel()->setShowedVIPPacket(false);
  models().getShopModel()->reset();
  models().getRoomModel()->setMatchTableResponding(false);
  models().getUserComebackModel()->reset();
  models().getMeetingGiftModel()->reset();
  models().getAccountModel()->reset();
}

void session::begin(const LoginResult& result, LOGIN_TYPE type) {
  storeLoginType(type);
  restartHall();
  storeProfile(result);
  startMembership(result);
  storeGameServer(result);
  storeGameRecord(result.gameinfo);
  goOnline(result);
  fetchBelongings();
  fetchNews(result);
  fetchOffers(result);
  openHall(result);
}

void session::remember(const std::string& name, const std::string& password) {
  const ZZUSERINFO me = models().getUserModel()->getMyUserInfo();
  models().getLocalStorageModel()->saveRecordAccountInfo({.accountName = name,
                                                          .password = password,
                                                          .nickName = me.nick,
                                                          .faceId = me.face,
                                                          .userId = me.id,
                                                          .avatar = me.avatar,
                                                          .avatarUrl = me.avatarurl,
                                                          .privileges = models().getVIPModel()->getMyPrivilegesInfo()});
}
