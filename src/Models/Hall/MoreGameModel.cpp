/*
 * Splits one list of games by position, the front one featured and the rest listed before a
 * closing placeholder.
 */
#include "Models/Hall/MoreGameModel.h"

#include "Models/Lookup.h"

ZZMOREGAME MoreGameModel::getRecommendInfo() const { return games_.empty() ? ZZMOREGAME{} : games_.front(); }

std::vector<ZZMOREGAME> MoreGameModel::getListGameInfo() const {
  std::vector<ZZMOREGAME> list = games_;
  // The featured game is left out here; without games just the placeholder remains.
  if (!list.empty()) list.erase(list.begin());
  list.push_back({.id = PLACEHOLDER_ID, .alias = "敬请期待"});
  return list;
}

std::string MoreGameModel::getPackageByID(int id) const {
  return lastOrEmpty(games_, id, &ZZMOREGAME::id).package_andr;
}

std::string MoreGameModel::getDownloadByID(int id) const {
  return lastOrEmpty(games_, id, &ZZMOREGAME::id).download_andr;
}
