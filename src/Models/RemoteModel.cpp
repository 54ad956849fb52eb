/*
 * Implements the parts of the shared session state that need more than a field: values kept in the
 * settings store, answers worked out from other models, and the return to the start state on
 * reset. Stored values are read afresh on each call, so they survive both reset and a restart,
 * while the members last for the run at most. The new-player methods first ask which room type is
 * current and then take their numbers from either the novice course or the task list. Changing the
 * first-charge status is the one step here that sends an event.
 */
#include "Models/RemoteModel.h"

#include "Core/Util/TimeUtil.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/Lookup.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Web/Payment.h"

namespace {

using Store = util::ReaderWriter;

constexpr char keyHost[] = "key_new_input_net";
constexpr char keyUpgradeDay[] = "key_upgrade_over_day";
constexpr char keyAutoSign[] = "key_auto_open_sign_layer";
constexpr char keyFeeTime[] = "key_auto_start_fee";
constexpr char keyRiverInfo[] = "KEY_MAIN_5_RIVER_INFO_SHOW";
constexpr char keyQuickEnterGuide[] = "key_hall_quickenter_newuserguide";
constexpr char keyReadyGuide[] = "key_ready_menu_newuserguide";
/// What `keyUpgradeDay` reads as before the upgrade cue was ever opened.
constexpr int NEVER_OPENED = -1;

// Loads, adds one and saves as separate steps; the count starts from whatever the store gives for
// a key it lacks.
void countUp(std::string_view key) { Store::SaveIntegerToXML(key, Store::LoadIntegerFromXML(key) + 1); }

bool inNoviceCourse() { return models().getRoomType() == ROOMTYPE::GreenHand; }

GreenHandConfig noviceCourse() { return models().getGreenHandModel()->getGreenHandConfig(); }

// The round counters read the first and last of these, so the order of the result matters to them.
std::vector<TaskList> newUserTasks() {
  return filtered(models().getTaskModel()->getTaskList(),
                  [](const TaskList& task) { return task.type == TaskList::NewUserChest; });
}

}  // namespace

// Members not named here keep their values through a reset, among them the chosen web host, the
// public address, the last result and the seat to move to. The settings store is not touched
// either.
void RemoteModel::reset() {
  online_ = guest_ = false;
  loginType_ = LOGIN_TYPE::Guest;
  securityLevel_ = 1;
  shareUrl_ = shareImageUrl_ = gameSession_ = "";
  connectInfo_ = {};
  connectPattern_ = CONNECT_PATTERN::Hall;
  clearGameTableInfo();

  center_ = inViewCard_ = hightRoomTip_ = isTenSend_ = isSuperSend_ = false;
  // Written directly rather than through the setter, so a reset sends no first-charge event.
  firstChargeStatus_ = 0;
  realNameGoodsName_ = GoodsName::None;
  scoreEraseProps_ = gameRecordEraseProps_ = {};
  newUserInfo_ = {};
  // The two shop flags become true here although a newly built model has them false, so the state
  // after a reset differs from the one after construction.
  hasNewShopInHall_ = hasNewVIPInShop_ = joinQQGroupCanTouch_ = true;
  fromPrivilege_ = refreshTaskList_ = isAutoStart_ = false;
  countFreshTime_ = 0;
}

std::string RemoteModel::getWebServerHost() {
  // The first non-empty source wins and is kept in the member. If both are empty, nothing is kept
  // and the next call looks again.
  if (webServerHost_.empty()) webServerHost_ = getNewNet();
  if (webServerHost_.empty()) webServerHost_ = settings().webHost;
  return webServerHost_;
}

std::string RemoteModel::getNewNet() const { return Store::LoadStringFromXML(keyHost); }

void RemoteModel::saveNewNet(const std::string& host) { Store::SaveStringToXML(keyHost, host); }

// The seat to move to is held outside the table record and stays as it is.
void RemoteModel::clearGameTableInfo() {
  table_ = {};
  onlineState_ = ONLINE_STATE::None;
  joinState_ = 0;
}

bool RemoteModel::getShowMain5RiverInfo() const { return Store::LoadBooleanFromXML(keyRiverInfo); }

void RemoteModel::setShowMain5RiverInfo(bool shown) { Store::SaveBooleanToXML(keyRiverInfo, shown); }

// Stores before sending, so a listener that asks for the chance or the reward sees the new status.
// The event goes out even when the status is unchanged.
void RemoteModel::setFirstChargeStatus(int status) {
  firstChargeStatus_ = status;
  dispatchEvent(NTF_FIRSTCHARGE_STATUS_CHANGE);
}

bool RemoteModel::hasFirstChargeChance() const { return firstChargeStatus_ == CheckFirstChargeResult::Available; }

bool RemoteModel::hasFirstChargeReward() const { return firstChargeStatus_ == CheckFirstChargeResult::RewardWaiting; }

void RemoteModel::setAutoStartOpenFeeTime() {
  Store::SaveIntegerToXML(keyFeeTime, static_cast<int>(engine::clock().seconds()));
}

bool RemoteModel::bOpenFeeTimeOver24Hours() const {
  // A missing time reads as -1, which on a clock counting from 1970 lies far more than a day back,
  // so the first check succeeds. Exactly one day is already enough.
  return engine::clock().seconds() - Store::LoadIntegerFromXML(keyFeeTime, -1) >= util::TimeUtil::SECONDS_PER_DAY;
}

void RemoteModel::setNewUserButtonClick(bool clicked) { Store::SaveBooleanToXML("key_new_user_click", clicked); }

// All three must hold: the guide has not been switched off (a missing key counts as on), wins plus
// losses are zero, and the server record marks the account as new. One loss is enough to end it.
bool RemoteModel::guideIsDue(const char* key) const {
  const ZZGAMEINFO mine = models().getUserModel()->getMyGameInfo();
  return Store::LoadBooleanFromXML(key, true) && mine.win + mine.lose < 1 && newUserInfo_.newuser;
}

bool RemoteModel::getHallQuickEnterNewUserGuide() const { return guideIsDue(keyQuickEnterGuide); }

void RemoteModel::setHallQuickEnterNewUserGuide(bool show) { Store::SaveBooleanToXML(keyQuickEnterGuide, show); }

bool RemoteModel::getReadyMenuNewUserGuide() const { return guideIsDue(keyReadyGuide); }

void RemoteModel::setReadyMenuNewUserGuide(bool show) { Store::SaveBooleanToXML(keyReadyGuide, show); }

bool RemoteModel::bHaveNewUserBox() const {
  if (inNoviceCourse()) {
    const GreenHandConfig course = noviceCourse();
    // The chest stays until the needed rounds are exceeded: with 5 needed, 5 played still gives
    // true with 0 left, and 6 played gives false.
    return course.has_chest && course.game_for_chest >= course.games;
  }
  const int roomId = models().getRoomModel()->getCurrentRoomId();
  const auto namesRoom = [roomId](const TASKREWARDLIST& reward) { return contains(reward.roomlist, roomId); };
  // One reward of one new-player task that lists the current room is enough.
  return std::ranges::any_of(newUserTasks(),
                             [&](const TaskList& task) { return std::ranges::any_of(task.rewardlist, namesRoom); });
}

// Outside the novice course the last new-player task gives the total, and 0 stands for no such
// task.
int RemoteModel::CountNewUserTotalRounds() const {
  if (inNoviceCourse()) return noviceCourse().game_for_chest;
  const auto tasks = newUserTasks();
  return tasks.empty() ? 0 : tasks.back().total;
}

// Outside the novice course the first new-player task is measured: a total of 10 with 4 done
// leaves 6, and 12 done leaves 0 rather than -2.
int RemoteModel::CountNewUserLeftRounds() const {
  if (inNoviceCourse()) return std::max(0, noviceCourse().game_for_chest - noviceCourse().games);
  const auto tasks = newUserTasks();
  return tasks.empty() ? 0 : std::max(0, tasks.front().total - tasks.front().num);
}

void RemoteModel::updateCountFreshTime() { countFreshTime_ = engine::clock().seconds(); }

bool RemoteModel::isOpenHornLayerOutside() const {
  const SCENE_TYPE scene = models().getSceneType();
  return scene == SCENE_TYPE::Home || scene == SCENE_TYPE::Room;
}

int RemoteModel::getAutoSignLayerCount() const { return Store::LoadIntegerFromXML(keyAutoSign); }

void RemoteModel::addAutoSignLayerCount() { countUp(keyAutoSign); }

std::string RemoteModel::getHomeClickDefineKey(PLAYERTYPE type) {
  constexpr const char* keys[] = {"key_home_single_click", "key_home_classic_click", "key_home_bottom_click",
                                  "key_home_privy_click",  "key_home_match_click",   "key_home_onedeck_click"};
  // The key order must follow the values of the enum: value 2 gives the bottom key. A negative
  // value turns into a huge unsigned index, so the one upper bound check catches it too and yields
  // an empty key.
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(keys) ? keys[index] : "";
}

int RemoteModel::getHomeClickCount(const std::string& key) const { return Store::LoadIntegerFromXML(key); }

void RemoteModel::saveHomeClickCount(const std::string& key) { countUp(key); }

bool RemoteModel::isCueUpgradeOverDay() const {
  const int day = Store::LoadIntegerFromXML(keyUpgradeDay, NEVER_OPENED);
  // Compares days of the year, which run from 0 to 365 and so cannot collide with -1. Any
  // difference counts, so going from day 364 to day 0 at New Year gives true. A cue never opened
  // gives false.
  return day != NEVER_OPENED && day != engine::clock().localTime().tm_yday;
}

void RemoteModel::saveTodayOpenCueUpgrade() {
  Store::SaveIntegerToXML(keyUpgradeDay, engine::clock().localTime().tm_yday);
}

void RemoteModel::setOpenCueUpgradeCurrday(bool opened) { Store::SaveBooleanToXML("key_open_cue_upgrade", opened); }
