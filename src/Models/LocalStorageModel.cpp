/*
 * Keeps the player's login, remembered accounts, last room, offline counters and red dots in the
 * key-value store behind util::ReaderWriter. Simple values are read from the store on each call,
 * while the accounts, the counters and the red dots are also held in members. init fills those
 * members and has to run before they are changed, since saving accounts or red dots writes the
 * whole list from memory over the stored one. Passwords and the WeChat token pass through
 * secrets::protect on the way out and secrets::reveal on the way in.
 */
#include "Models/LocalStorageModel.h"

#include <strings.h>

#include "Core/Bridge/PlatformFunction.h"
#include "LocalStorage/Secrets.h"
#include "Models/Lookup.h"
#include "Models/Protocol/PelmarLocalDataProtocol.pb.h"
#include "Models/Protocol/StoredMessage.h"
#include "Platform/Engine/Base/Clock.h"

namespace {

using Store = util::ReaderWriter;

// These strings are the names under which values already lie in storage; changing one makes the
// old value unreachable. The constants themselves may be renamed freely.
constexpr char keyGuestEnabled[] = "GuestEnabled";
constexpr char keyUserName[] = "UserName";
constexpr char keyPassword[] = "Password";
constexpr char keyLoginType[] = "KEY_LOGIN_TYPE";
constexpr char keyWeChatToken[] = "KEY_WECHAT_VERIFY_LOGIN";
constexpr char keyAccounts[] = "RecordAccountInfo";
constexpr char keyRoomType[] = "RoomType";
constexpr char keyRoomId[] = "RoomId";
constexpr char keyPlayType[] = "PlayType";
constexpr char keyOfflineDay[] = "KEY_OFFLINE_DAY";
constexpr char keyContinuousWins[] = "KEY_OFFLINE_CONTINUOUS_WIN_NUM";
constexpr char keyOnlinePrompts[] = "KEY_OFFLINE_TO_ONLINE_NUM";
constexpr char keyViewCardGuide[] = "KEY_OFFLINE_VIEW_CARD_GUIDE";
constexpr char keyOfflineShareDay[] = "offline_share_day";
constexpr char keyPayType[] = "PayType";
constexpr char keySuperFace[] = "KEY_VIP_SUPER_FACE";
constexpr char keyJumpRight[] = "KEY_JUMP_RIGHT";
constexpr char keyVideoHint[] = "ShowVideoHand";
constexpr char keyMobile[] = "KEY_MOBILE_TEXT";
constexpr char keyRedDots[] = "KEY_SHOW_FREE_MONEY_REDDOT";

constexpr std::size_t maxAccounts = 3;

int today() { return engine::clock().localTime().tm_yday; }

// Zero and negative values are dropped, so the last positive value stays stored.
void saveIfPositive(const char* key, int value) {
  if (value > 0) Store::SaveIntegerToXML(key, value);
}

std::string loadSecret(const char* key) { return secrets::reveal(Store::LoadStringFromXML(key)); }

// Pairs with loadSecret: a key written here has to be read through it, since a plain load would
// return the protected form.
void saveSecret(const char* key, std::string_view secret) { Store::SaveStringToXML(key, secrets::protect(secret)); }

ZAWARDPROPINFO read(const PropData& stored) {
  return {.id = stored.propid(),
          .num = stored.num(),
          .type = stored.type(),
          .timeleft = static_cast<int>(stored.lefttime()),
          .iconeurl = stored.iconurl(),
          .name = stored.name(),
          .content = stored.descrip(),
          .deadlinetime = static_cast<int>(stored.deadlinetime())};
}

ZZACCOUNTINFO read(const AccountInfo& stored) {
  ZZACCOUNTINFO account{.accountName = stored.account_name(),
                        .password = secrets::reveal(stored.account_password()),
                        .nickName = stored.nick_name(),
                        .faceId = static_cast<int>(stored.face_id()),
                        .userId = stored.user_id(),
                        .vipType = static_cast<int>(stored.vip_type()),
                        .vipLevel = static_cast<int>(stored.vip_level()),
                        .vipYearStatus = static_cast<int>(stored.vip_year_status()),
                        .headFrameType = static_cast<int>(stored.head_frame_type()),
                        .avatar = stored.avatar(),
                        .avatarUrl = stored.avatar_url()};
  for (const PropData& privilege : stored.privileges()) account.privileges.push_back(read(privilege));
  return account;
}

void write(const ZAWARDPROPINFO& privilege, PropData* stored) {
  stored->set_propid(privilege.id);
  stored->set_num(privilege.num);
  stored->set_type(privilege.type);
  stored->set_lefttime(privilege.timeleft);
  stored->set_iconurl(privilege.iconeurl);
  stored->set_name(privilege.name);
  stored->set_descrip(privilege.content);
  stored->set_deadlinetime(privilege.deadlinetime);
}

void write(const ZZACCOUNTINFO& account, AccountInfo* stored) {
  stored->set_account_name(account.accountName);
  stored->set_account_password(secrets::protect(account.password));
  stored->set_nick_name(account.nickName);
  stored->set_face_id(account.faceId);
  stored->set_user_id(account.userId);
  stored->set_vip_type(account.vipType);
  stored->set_vip_level(account.vipLevel);
  stored->set_vip_year_status(account.vipYearStatus);
  stored->set_head_frame_type(account.headFrameType);
  stored->set_avatar(account.avatar);
  stored->set_avatar_url(account.avatarUrl);
  for (const auto& privilege : account.privileges) write(privilege, stored->add_privileges());
}

}  // namespace

void LocalStorageModel::init() {
  initAccountInfo();
  initOfflineParameter();
  initFreeMoneyReddotInfo();
}

bool LocalStorageModel::isGuestEnabled() const {
  // With nothing stored guests are allowed, and setRecordLogin stores false. An emulator rules
  // them out whatever is stored.
  return Store::LoadBooleanFromXML(keyGuestEnabled, true) && !PlatformFunction::isEmulator();
}

void LocalStorageModel::setRecordLogin(const std::string& name, const std::string& password) {
  // Both parts are needed: with either one empty the earlier login stays untouched.
  if (name.empty() || password.empty()) return;
  const Store::Together oneWrite;
  Store::SaveBooleanToXML(keyGuestEnabled, false);
  Store::SaveStringToXML(keyUserName, name);
  saveSecret(keyPassword, password);
  curLoginAccount_.accountName = name;
  curLoginAccount_.password = password;
}

// Blanks the stored name and password alone; GuestEnabled and curLoginAccount_ keep their values.
void LocalStorageModel::clearRecordLogin() {
  const Store::Together oneWrite;
  Store::SaveStringToXML(keyUserName, "");
  saveSecret(keyPassword, "");
}

std::string LocalStorageModel::getRecordUserName() const { return Store::LoadStringFromXML(keyUserName); }

std::string LocalStorageModel::getRecordPassword() const { return loadSecret(keyPassword); }

LOGIN_TYPE LocalStorageModel::getRecordLoginType() const {
  // The result is -1 when no type has been stored, and the cast does not check the range.
  return LOGIN_TYPE(Store::LoadIntegerFromXML(keyLoginType, -1));
}

void LocalStorageModel::setRecordLoginType(LOGIN_TYPE type) {
  Store::SaveIntegerToXML(keyLoginType, static_cast<int>(type));
}

std::string LocalStorageModel::getWeChatVerifyToken() const { return loadSecret(keyWeChatToken); }

void LocalStorageModel::setWeChatVerifyToken(const std::string& token) { saveSecret(keyWeChatToken, token); }

void LocalStorageModel::initAccountInfo() {
  // Cleared first so that a repeated init reloads the list instead of appending to it.
  accounts_.clear();
  // A missing or unreadable entry becomes an empty list. The stored order is kept, so the oldest
  // account stays in front, where saveRecordAccountInfo drops accounts.
  const auto stored = loadMessage<AccountVector>(keyAccounts).value_or(AccountVector());
  for (const AccountInfo& account : stored.account_vector()) accounts_.push_back(read(account));
}

void LocalStorageModel::saveAccounts() const {
  AccountVector stored;
  for (const auto& account : accounts_) write(account, stored.add_account_vector());
  saveMessage(keyAccounts, stored);
}

ZZACCOUNTINFO LocalStorageModel::getAccountInfo(std::uint64_t userId) const {
  return firstOrEmpty(accounts_, userId, &ZZACCOUNTINFO::userId);
}

void LocalStorageModel::saveRecordAccountInfo(ZZACCOUNTINFO account) {
  if (account.userId == 0) return;
  // Removing the old entry first moves a known account to the newest place and keeps it from
  // pushing out another. With A, B and C saved, saving A again gives B, C, A, while saving D gives
  // B, C, D.
  std::erase_if(accounts_, [&](const auto& saved) { return saved.userId == account.userId; });
  while (accounts_.size() >= maxAccounts) accounts_.erase(accounts_.begin());
  accounts_.push_back(std::move(account));
  saveAccounts();
}

void LocalStorageModel::removeRecordAccountInfo(std::uint64_t userId) {
  const Store::Together oneWrite;
  // Has to come before the erase, as the account's name is read from accounts_. The login is
  // cleared just when it carries the name of the account being removed, so another player's stays.
  if (hasAccountInfo(userId) && getAccountInfo(userId).accountName == getRecordUserName()) clearRecordLogin();
  std::erase_if(accounts_, [&](const auto& saved) { return saved.userId == userId; });
  saveAccounts();
}

void LocalStorageModel::refreshRecordAccount(const std::string& name, const std::string& password) {
  // Names are compared without regard to case, and the first match gets the new password. An
  // unknown name adds no account.
  const auto named = [&](const auto& saved) { return strcasecmp(saved.accountName.c_str(), name.c_str()) == 0; };
  if (const auto account = std::ranges::find_if(accounts_, named); account != accounts_.end())
    account->password = password;
  saveAccounts();
}

ROOMTYPE LocalStorageModel::getRecordRoomType() const { return ROOMTYPE(Store::LoadIntegerFromXML(keyRoomType)); }

void LocalStorageModel::setRecordRoomType(ROOMTYPE type) { saveIfPositive(keyRoomType, static_cast<int>(type)); }

int LocalStorageModel::getRecordRoomId() const { return Store::LoadIntegerFromXML(keyRoomId); }

void LocalStorageModel::setRecordRoomId(int id) { saveIfPositive(keyRoomId, id); }

PLAYTYPE LocalStorageModel::getRecordPlayType() const { return PLAYTYPE(Store::LoadIntegerFromXML(keyPlayType)); }

void LocalStorageModel::setRecordPlayType(PLAYTYPE type) { saveIfPositive(keyPlayType, static_cast<int>(type)); }

// Each field is filtered by saveIfPositive on its own: a room with id 12 and playtype 0 replaces
// the stored id and keeps the earlier play type.
void LocalStorageModel::setRecordRoom(const PKROOM& room) {
  const Store::Together oneWrite;
  setRecordRoomId(room.roomid);
  setRecordRoomType(ROOMTYPE(room.roomtype));
  setRecordPlayType(PLAYTYPE(room.playtype));
}

void LocalStorageModel::setMoreSelectPlayType(PLAYERTYPE entry) {
  Store::SaveIntegerToXML("KEY_MORE_SELECT_PLAYTYPE", static_cast<int>(entry));
}

void LocalStorageModel::initOfflineParameter() {
  // The stored day must be read before today's is written below; the other way round the two would
  // match each time and counts from any earlier day would carry over.
  const bool sameDay = Store::LoadIntegerFromXML(keyOfflineDay) == today();
  continusWinNum_ = sameDay ? Store::LoadIntegerFromXML(keyContinuousWins) : 0;
  offlineToOnlineNum_ = sameDay ? Store::LoadIntegerFromXML(keyOnlinePrompts) : 0;
  Store::SaveIntegerToXML(keyOfflineDay, today());
}

// Member and store are written together, so that initOfflineParameter finds the count again after
// a restart on the same day.
void LocalStorageModel::setContinusWinNum(int count) {
  continusWinNum_ = count;
  Store::SaveIntegerToXML(keyContinuousWins, count);
}

void LocalStorageModel::setOfflineToOnlineNum(int count) {
  offlineToOnlineNum_ = count;
  Store::SaveIntegerToXML(keyOnlinePrompts, count);
}

int LocalStorageModel::getViewCardGuidNum() const { return Store::LoadIntegerFromXML(keyViewCardGuide); }

void LocalStorageModel::setViewCardGuidNum(int count) { Store::SaveIntegerToXML(keyViewCardGuide, count); }

// Without a stored value the answer is -1, which no day of the year from localTime can equal, as
// those start at 0.
int LocalStorageModel::getOfflineShareDay() const { return Store::LoadIntegerFromXML(keyOfflineShareDay, -1); }

void LocalStorageModel::setOfflineShareDay(int day) { Store::SaveIntegerToXML(keyOfflineShareDay, day); }

PayType LocalStorageModel::getPayType() const { return PayType(Store::LoadIntegerFromXML(keyPayType)); }

void LocalStorageModel::setPayType(PayType type) { Store::SaveIntegerToXML(keyPayType, static_cast<int>(type)); }

bool LocalStorageModel::getVIPSuperFace() const { return Store::LoadBooleanFromXML(keySuperFace, true); }

void LocalStorageModel::setVIPSuperFace(bool on) { Store::SaveBooleanToXML(keySuperFace, on); }

bool LocalStorageModel::getJumpRight() const { return Store::LoadBooleanFromXML(keyJumpRight); }

void LocalStorageModel::setJumpRight(bool on) { Store::SaveBooleanToXML(keyJumpRight, on); }

bool LocalStorageModel::getShowVideo() const { return Store::LoadBooleanFromXML(keyVideoHint); }

void LocalStorageModel::setShowVideo(bool shown) { Store::SaveBooleanToXML(keyVideoHint, shown); }

std::string LocalStorageModel::getMobileText() const { return Store::LoadStringFromXML(keyMobile); }

void LocalStorageModel::setMobileText(const std::string& number) { Store::SaveStringToXML(keyMobile, number); }

bool LocalStorageModel::showTaskTip() const {
  // True on a day other than the stored one, whatever the count, and on the stored day while the
  // count is below 1. With day 120 and a count of 1 stored, it is false on day 120 and true on day
  // 121.
  return Store::LoadIntegerFromXML("KEY_COMPLETE_VIP_TASK_DAY") != today() ||
         Store::LoadIntegerFromXML("KEY_TIP_COUNT") < 1;
}

void LocalStorageModel::initFreeMoneyReddotInfo() {
  const std::string text = Store::LoadStringFromXML(keyRedDots);
  if (text.empty()) {
    freeMoneyReddotInfo_ = {{ZZFREEMONEYREDDOTINFO::AccountSecurity, -1}, {ZZFREEMONEYREDDOTINFO::Share, -1}};
    return;
  }
  freeMoneyReddotInfo_.clear();
  // Text that does not parse falls back to an empty Value, not to the two defaults above.
  const Value stored = Value::parse(text).value_or(Value());
  for (const Value& entry : stored["reddotinfo"].asList())
    freeMoneyReddotInfo_.push_back({entry["itemid"].asInt(), entry["refreshtime"].asInt()});
}

void LocalStorageModel::setFreeMoneyReddotInfo(const ZZFREEMONEYREDDOTINFO& info) {
  ValueList stored;
  // One pass updates the matching item and rebuilds the stored list from all entries. An item that
  // is not in the list is not added, so initFreeMoneyReddotInfo has to run first: an empty member
  // would store an empty list, and as that text is not empty the defaults would not return.
  for (auto& entry : freeMoneyReddotInfo_) {
    if (entry.itemId == info.itemId) entry.refreshTime = info.refreshTime;
    stored.push_back(Value{{"itemid", entry.itemId}, {"refreshtime", entry.refreshTime}});
  }
  Store::SaveStringToXML(keyRedDots, Value().set("reddotinfo", stored).toJson());
}
