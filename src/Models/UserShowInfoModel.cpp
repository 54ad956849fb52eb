/*
 * Holds decorations by user id and has the seats redrawn each time addUserShowInfo stores an
 * entry. The local player's entry is refreshed by merging the membership into it and storing it
 * the same way, so that path redraws too. Removing entries announces nothing.
 */
#include "Models/UserShowInfoModel.h"

#include <unordered_set>

#include "Models/AppModel.h"
#include "Models/Config/Decorations.h"
#include "Models/Lookup.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ModelEvents.h"
#include "Records/PropIds.h"

void UserShowInfoModel::addUserShowInfo(std::uint64_t userId, const ZZUSERSHOWINFO& info) {
  showInfos_[userId] = info;
  dispatchEvent(NTF_SEAT_CHANGE);
}

void UserShowInfoModel::keepOnly(const std::vector<std::uint64_t>& kept) {
  std::unordered_set<std::uint64_t> keep(kept.begin(), kept.end());
  // With the own id in the set, one test covers everybody.
  keep.insert(models().getUserModel()->getMyUserId());
  std::erase_if(showInfos_, [&](const auto& entry) { return !keep.contains(entry.first); });
}

ZZUSERSHOWINFO UserShowInfoModel::findUserShowInfo(std::uint64_t userId) const {
  return valueOrEmpty(showInfos_, userId);
}

void UserShowInfoModel::updateMyUserShowInfo() {
  const std::uint64_t me = models().getUserModel()->getMyUserId();
  const ZZVIPINFO membership = models().getVIPModel()->getVIPInfo();
  // Starting from the stored entry preserves the other decorations, because addUserShowInfo
  // replaces the record whole.
  ZZUSERSHOWINFO info = findUserShowInfo(me);
  info.vipLevel = membership.viplevel;
  info.vipType = membership.viptype;
  info.yearVipStatus = membership.yearflag;
  addUserShowInfo(me, info);
}

engine::Color UserShowInfoModel::selectNickColor(const ZZUSERSHOWINFO& info) {
  return config::getVIPNickColor(info.vipType, VIPModel::privilegeValid(PrivilegeId::ColouredNick, info.privileges));
}
