/*
 * Combines two stored records, the player's own membership and the configuration of levels, to
 * work out growth, prices, extra beans and the days until a level changes. Most answers are
 * computed on request, so they follow whichever record was set last. A third store holds
 * privileges with a deadline, which count with or without a membership. Storing the membership
 * also copies its badge into the saved account.
 */
#include "Models/Store/VIPModel.h"

#include <cmath>

#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Decorations.h"
#include "Models/LocalStorageModel.h"
#include "Models/Lookup.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"

namespace {

constexpr int GROWTH_PER_YEAR_CARD = 200;
constexpr int DAYS_PER_MONTH_CARD = 31;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int DAYS_PER_WEEK = 7;
constexpr int RELIEFS_PER_DAY = 2;

// Plain integer division would drop the remainder: 25 over 10 must give 3, not 2. The portion must
// not be 0; callers pass a positive constant or check first.
int divideRoundingUp(int amount, int portion) {
  return static_cast<int>(std::ceil(static_cast<double>(amount) / portion));
}

DATE_TYPE dateOf(const std::tm& time) { return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday}; }

/// 0 for a text that is no date.
int daysUntil(const std::string& date) {
  std::tm day = util::TimeUtil::StrToTm(date);
  return day.tm_year > 0 ? util::TimeUtil::Diffdate(dateOf(engine::clock().localTime()), dateOf(day)) : 0;
}

}  // namespace

// The trial's options stay, but the ids drawn from them go; updateVipExpInfo() can rebuild them.
void VIPModel::reset() {
  info_ = {};
  config_ = {};
  privileges_.clear();
  vipExpPrivilegeIds_.clear();
}

void VIPModel::setVIPInfo(ZZVIPINFO info) {
  info_ = std::move(info);
  // Comes after the assignment because it reads the new values from info_.
  updateSavedAccount();
}

void VIPModel::updateSavedAccount() const {
  LocalStorageModel* storage = models().getLocalStorageModel();
  std::uint64_t me = models().getUserModel()->getMyUserId();
  // Guests and players without a saved record are skipped, so no account entry is created here.
  if (storage->isGuestEnabled() || !storage->hasAccountInfo(me)) return;
  // The whole record is loaded, changed and saved back, which keeps its other fields.
  ZZACCOUNTINFO account = storage->getAccountInfo(me);
  account.vipType = info_.viptype;
  account.vipLevel = info_.viplevel;
  account.vipYearStatus = info_.yearflag;
  storage->saveRecordAccountInfo(account);
}

void VIPModel::setMyVIPLevel(int level) {
  // The best level is the size of the configured table, so before a configuration is set only
  // level 0 is accepted.
  if (level >= 0 && level <= getVIPBestLevel()) info_.viplevel = level;
}

int VIPModel::getVIPGrowingPoint(int level) const {
  level = std::min(level, getVIPBestLevel());
  // Level 1 sits at index 0. The cap above also covers an empty table: the level becomes 0 and
  // nothing is indexed.
  return level < 1 ? 0 : config_.vippoint[level - 1];
}

ZZPRIVILEGEINFO VIPModel::getPrivilegeInfo(int level, int privilegeId) const {
  return findPrivilegeInfo(valueOrEmpty(config_.detail, level), privilegeId);
}

ZZVIPGIFTBAG VIPModel::getVIPGiftBagInfo(int level) const { return valueOrEmpty(config_.giftbags, level); }

int VIPModel::getBagOfPropNum(int level, int propId) const {
  return findPropsNum(getVIPGiftBagInfo(level).props, propId);
}

std::vector<ZZPROPINFO> VIPModel::getFirstBuyVIPReward(const std::string& productId) const {
  return valueOrEmpty(config_.firstbuyreward, productId);
}

std::vector<ZZPROPINFO> VIPModel::getRenewalVIPReward(const std::string& productId) const {
  return valueOrEmpty(config_.renewalfee, productId);
}

int VIPModel::findPropsNum(const std::vector<ZZPROPINFO>& props, int propId) {
  return firstOrEmpty(props, propId, &ZZPROPINFO::id).num;
}

ZZPRIVILEGEINFO VIPModel::findPrivilegeInfo(const std::vector<ZZPRIVILEGEINFO>& privileges, int privilegeId) {
  return firstOrEmpty(privileges, privilegeId, &ZZPRIVILEGEINFO::privilegeid);
}

// Whoever becomes a member starts at level 1, so level 2 is the first to grow towards.
int VIPModel::getNextLevelGrowing() const { return getVIPGrowingPoint(std::max(info_.viplevel, 1) + 1); }

// Zero for anyone without a running membership, which getUpgradeOfDays() takes as no growth.
int VIPModel::getMyDayGrowingPoint() const {
  if (info_.viptype == VipType::Year) return config_.yearpoint;
  return info_.viptype == VipType::Month ? config_.datepoint : 0;
}

int VIPModel::getSuperFaceConsume() const {
  // Someone at level 0 pays the price of level 1.
  return getPrivilegeInfo(std::max(info_.viplevel, 1), PrivilegeId::SuperExpression).rate;
}

int VIPModel::getDearestSuperFaceConsume() const {
  int dearest = 1;
  // Every price a level lists counts, not only the one this client reads: a thrower may read another.
  for (const auto& [level, privileges] : config_.detail)
    for (const ZZPRIVILEGEINFO& privilege : privileges)
      if (privilege.privilegeid == PrivilegeId::SuperExpression) dearest = std::max(dearest, privilege.rate);
  return dearest;
}

std::string VIPModel::getUpgradeOfDays() const {
  int growth = getMyDayGrowingPoint();
  if (info_.viplevel >= getVIPBestLevel() || growth <= 0) return "";
  // With 25 points missing and 10 gained a day, the answer is "3".
  return std::to_string(divideRoundingUp(getNextLevelGrowing() - info_.vippoint, growth));
}

std::string VIPModel::getDegradeOfDays() const {
  int spare = info_.vippoint - getVIPGrowingPoint(info_.viplevel);
  // Levels drop only once the membership has ended, and level 1 is the floor. The last test also
  // prevents a division by zero.
  if (!getIsMyVIPEnd() || info_.viplevel <= 1 || spare < 0 || config_.lesspoint <= 0) return "";
  // The extra day is the one that falls below the threshold. With 20 spare points and 10 lost a
  // day, two days land exactly on it and the third drops the level, giving "3".
  return std::to_string(spare / config_.lesspoint + 1);
}

// With 450 points missing, 450 / 200 rounds up to 3. At the best level the threshold is capped,
// and the lower bound of 1 still holds.
int VIPModel::getNextYear() const {
  return std::max(1, divideRoundingUp(getVIPGrowingPoint(info_.viplevel + 1) - info_.vippoint, GROWTH_PER_YEAR_CARD));
}

int VIPModel::getMonthToYear() const {
  // A year counts as 12 * 31 = 372 days. With 100 days left, 272 are missing, which takes 9
  // months; an end date that is no date counts as 0 days left and gives 12.
  int missingDays = MONTHS_PER_YEAR * DAYS_PER_MONTH_CARD - daysUntil(info_.vipendtime);
  return std::max(1, divideRoundingUp(missingDays, DAYS_PER_MONTH_CARD));
}

std::int64_t VIPModel::getWeekExtraMoney() const {
  int level = getMyVIPValid() ? info_.viplevel : 1;
  std::int64_t daily = getPrivilegeInfo(level, PrivilegeId::MoreBeansPerSignIn).money +
                       RELIEFS_PER_DAY * getPrivilegeInfo(level, PrivilegeId::MoreRelief).money;
  // The daily beans count seven times, the gift bag once: 100 for signing in, 50 per relief and a
  // bag of 1000 give 7 * 200 + 1000 = 2400.
  return DAYS_PER_WEEK * daily + getVIPGiftBagInfo(level).money;
}

engine::Color VIPModel::getVIPNickColor() const {
  if (getMyVIPValid()) return config::getVIPNickColor(info_.viptype, false);
  return config::getVIPNickColor(VipType::None, isPrivilegeIdValid(PrivilegeId::ColouredNick));
}

void VIPModel::setMyPrivilegesInfo(std::vector<ZAWARDPROPINFO> privileges) {
  privileges_ = std::move(privileges);
  for (ZAWARDPROPINFO& privilege : privileges_)
    privilege.deadlinetime = static_cast<int>(engine::clock().seconds() + privilege.timeleft);
}

bool VIPModel::isPrivilegeIdValid(int id) const {
  return std::ranges::any_of(privileges_, [&](const ZAWARDPROPINFO& privilege) {
    return privilege.id == id && engine::clock().seconds() < privilege.deadlinetime;
  });
}

bool VIPModel::privilegeValid(int id, std::span<const int> ids) { return contains(ids, id); }

// Call it again after the trial offer is replaced, since setting the offer leaves these ids
// untouched.
void VIPModel::updateVipExpInfo() {
  vipExpPrivilegeIds_.clear();
  for (const ZZVIPEXPERIENCEITEM& option : experienceInfo_.options) {
    if (option.status == ZZVIPEXPERIENCEITEM::Chosen) vipExpPrivilegeIds_.push_back(option.privilegeid);
  }
}
