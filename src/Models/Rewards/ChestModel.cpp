/*
 * Picks the lines of one chest id from the player's own rewards.
 */
#include "Models/Rewards/ChestModel.h"

#include "Models/Lookup.h"

std::vector<CHESTREWARDINFO> ChestModel::getMyRewardListByChestId(int chestId) const {
  return filtered(myRewardList_, [&](const CHESTREWARDINFO& line) { return line.chestid == chestId; });
}
