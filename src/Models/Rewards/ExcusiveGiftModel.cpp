/*
 * Looks gifts up by `rewdid` to tell whether they were received or to mark them so. Marking an id
 * that is not listed changes nothing.
 */
#include "Models/Rewards/ExcusiveGiftModel.h"

#include "Models/Lookup.h"
#include "Platform/Engine/Base/Log.h"

void ExcusiveGiftModel::reset() {
  engine::log("ExcusiveGiftModel::reset");
  excusiveGifts_.clear();
}

bool ExcusiveGiftModel::checkGIftHasReceive(int id) const {
  const EXCUSIVEGIFTINFO* gift = findFirst(excusiveGifts_, id, &EXCUSIVEGIFTINFO::rewdid);
  return !gift || gift->hasReceive;
}

void ExcusiveGiftModel::setGiftHasReceive(int id) {
  if (EXCUSIVEGIFTINFO* gift = findFirst(excusiveGifts_, id, &EXCUSIVEGIFTINFO::rewdid)) gift->hasReceive = true;
}
