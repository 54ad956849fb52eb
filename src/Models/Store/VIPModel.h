// The player's membership: its level and growth, what each level grants, and the privileges on trial.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Platform/Engine/Base/Geometry.h"
#include "Records/Web/Membership.h"

/// The values of a `viptype`.
namespace VipType {
inline constexpr int None = 0;  ///< Never a member, or lapsed.
inline constexpr int Year = 1;
inline constexpr int Month = 2;
}  // namespace VipType

class VIPModel : public Model {
 public:
  VIPModel() : Model("VIPModel") {}
  /// Keeps the trial offer.
  void reset() override;

  // The player's own membership.
  ZZVIPINFO getVIPInfo() const { return info_; }
  /// Also brings the badge of the saved account up to date.
  void setVIPInfo(ZZVIPINFO info);
  int getMyVIPLevel() const { return info_.viplevel; }
  /// Ignores a level that the configuration does not know.
  void setMyVIPLevel(int level);
  int getMyVIPType() const { return info_.viptype; }
  void setMyVIPType(int type) { info_.viptype = type; }
  /// 1 while a year membership runs, -1 after it has lapsed.
  int getYearVIPStatus() const { return info_.yearflag; }
  void setMyVIPYearFlag(int flag) { info_.yearflag = flag; }
  int getMyVIPGrowingPoint() const { return info_.vippoint; }
  std::string getEndDate() const { return info_.vipendtime; }
  std::string getEndYearDate() const { return info_.yearvipendtime; }
  int getMyPauseTime() const { return info_.pausetime; }
  void updatePauseTimes(int left) { info_.pausetime = left; }
  bool getIsMyVIP() const { return info_.viplevel >= 1; }
  bool getIsMyVIPEnd() const { return info_.viptype == VipType::None; }
  /// The test of everything that is for members only.
  bool getMyVIPValid() const { return getIsMyVIP() && !getIsMyVIPEnd(); }

  // The configuration.
  ZZVIPCONFIGINFO getVIPConfigInfo() const { return config_; }
  void setVIPConfigInfo(ZZVIPCONFIGINFO config) { config_ = std::move(config); }
  int getDayGrowingPoint() const { return config_.datepoint; }
  int getYearGrowingPoint() const { return config_.yearpoint; }
  int getLessPoint() const { return config_.lesspoint; }
  bool getHaveAward() const { return config_.haveaward; }
  void setHaveAward(bool taken) { config_.haveaward = taken; }
  bool getInVIPDay() const { return config_.isindays; }
  bool getInDiscountsDay() const { return config_.isdiscday; }
  bool getIsFirstBuy() const { return config_.isfirstbuy; }
  void setIsFirstBuy(bool first) { config_.isfirstbuy = first; }
  int getVIPBestLevel() const { return static_cast<int>(config_.vippoint.size()); }
  /// The growth that a level takes; above the best level, that of the best.
  int getVIPGrowingPoint(int level) const;
  ZZPRIVILEGEINFO getPrivilegeInfo(int level, int privilegeId) const;
  ZZVIPGIFTBAG getVIPGiftBagInfo(int level) const;
  int getBagOfPropNum(int level, int propId) const;
  std::vector<ZZPROPINFO> getFirstBuyVIPReward(const std::string& productId) const;
  std::vector<ZZPROPINFO> getRenewalVIPReward(const std::string& productId) const;
  static int findPropsNum(const std::vector<ZZPROPINFO>& props, int propId);
  static ZZPRIVILEGEINFO findPrivilegeInfo(const std::vector<ZZPRIVILEGEINFO>& privileges, int privilegeId);

  // What follows from the two.
  int getNextLevelGrowing() const;
  int getMyDayGrowingPoint() const;
  int getSuperFaceConsume() const;
  /// The dearest price of a super throw at any level, at least 1: what one prop thrown as super can cost its thrower.
  int getDearestSuperFaceConsume() const;
  /// Days until the level rises, and until it drops; empty when it will not.
  std::string getUpgradeOfDays() const;
  std::string getDegradeOfDays() const;
  /// Year memberships to buy for the next level; at least one.
  int getNextYear() const;
  /// Months to buy for the membership to last a year from today; at least one.
  int getMonthToYear() const;
  /// The beans that the membership adds in a week; for others, what the first level would.
  std::int64_t getWeekExtraMoney() const;
  engine::Color getVIPNickColor() const;

  // Privileges held for a while, with or without a membership.
  std::vector<ZAWARDPROPINFO> getMyPrivilegesInfo() const { return privileges_; }
  void setMyPrivilegesInfo(std::vector<ZAWARDPROPINFO> privileges);
  bool isPrivilegeIdValid(int id) const;
  /// For the privilege lists that come with other players.
  static bool privilegeValid(int id, std::span<const int> ids);
  /// Not a copy: the list may be long, and red dots ask for it at every change of the player's data.
  const ZZVIPEXPERIENCEINFO& getExperienceInfo() const { return experienceInfo_; }
  void setExperienceInfo(ZZVIPEXPERIENCEINFO value) { experienceInfo_ = std::move(value); }
  std::vector<int> getVIPExpPrivilegeIds() const { return vipExpPrivilegeIds_; }
  void setVIPExpPrivilegeIds(std::vector<int> value) { vipExpPrivilegeIds_ = std::move(value); }
  /// Takes the ids from the options of the trial that are active.
  void updateVipExpInfo();

 private:
  void updateSavedAccount() const;

  ZZVIPINFO info_;
  ZZVIPCONFIGINFO config_;
  std::vector<ZAWARDPROPINFO> privileges_;
  ZZVIPEXPERIENCEINFO experienceInfo_ = {.status = ZZVIPEXPERIENCEINFO::TakenToday};
  std::vector<int> vipExpPrivilegeIds_;
};
