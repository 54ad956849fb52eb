#include "Models/UserShowInfoModel.h"

#include "Models/Lookup.h"
#include "Records/Events/ModelEvents.h"

void UserShowInfoModel::addUserShowInfo(std::uint64_t userId, const ZZUSERSHOWINFO& info) {
  showInfos_[userId] = info;
  dispatchEvent(NTF_SEAT_CHANGE);
}

ZZUSERSHOWINFO UserShowInfoModel::findUserShowInfo(std::uint64_t userId) const {
  return valueOrEmpty(showInfos_, userId);
}
