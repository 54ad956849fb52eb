// The decorations of the users met at a table or in a replay.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "Core/Model.h"
#include "Platform/Engine/Base/Geometry.h"
#include "Records/Profiles.h"

class UserShowInfoModel : public Model {
 public:
  UserShowInfoModel() : Model("UserShowInfoModel") {}
  void reset() override { showInfos_.clear(); }

  /// Has the seats redrawn.
  void addUserShowInfo(std::uint64_t userId, const ZZUSERSHOWINFO& info);
  void deleteUserShowInfo(std::uint64_t userId) { showInfos_.erase(userId); }
  /// Forgets the decorations of everybody but the local player and these.
  void keepOnly(const std::vector<std::uint64_t>& kept);
  std::size_t knownUsers() const { return showInfos_.size(); }
  /// Takes the local player's membership from the membership model.
  void updateMyUserShowInfo();

  /// All zero for an unknown user.
  ZZUSERSHOWINFO findUserShowInfo(std::uint64_t userId) const;
  int getUserVIPLevel(std::uint64_t userId) const { return findUserShowInfo(userId).vipLevel; }
  int getUserVIPType(std::uint64_t userId) const { return findUserShowInfo(userId).vipType; }
  int getUserYearVIPStatus(std::uint64_t userId) const { return findUserShowInfo(userId).yearVipStatus; }
  bool getUserVIPValid(std::uint64_t userId) const { return getUserVIPLevel(userId) >= 1; }
  engine::Color getUserNickColor(std::uint64_t userId) const { return selectNickColor(findUserShowInfo(userId)); }
  static engine::Color selectNickColor(const ZZUSERSHOWINFO& info);

 private:
  std::map<std::uint64_t, ZZUSERSHOWINFO> showInfos_;
};
