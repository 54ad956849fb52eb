/*
 * Keeps the offered items and finds them by id. A new list is announced once it is in place, while
 * marking one item as taken sends no event.
 */
#include "Models/Rewards/FreeMoneyModel.h"

#include "Models/Lookup.h"
#include "Records/Events/PropEvents.h"

void FreeMoneyModel::setFreeMoneyInfo(std::vector<ZZGETMONETITENINFO> items) {
  freeMoneyData_ = std::move(items);
  dispatchEvent(UPDATE_PROPS_DATA);
}

ZZGETMONETITENINFO FreeMoneyModel::getFreeMoneyDataById(int id) const {
  const ZZGETMONETITENINFO* item = findFirst(freeMoneyData_, id, &ZZGETMONETITENINFO::id);
  // A copy is returned, so changing it does not touch the list.
  return item ? *item : ZZGETMONETITENINFO{.id = FreeMoneyId::None};
}

bool FreeMoneyModel::isHasFreeMoneyItem(int id) const { return contains(freeMoneyData_, id, &ZZGETMONETITENINFO::id); }

void FreeMoneyModel::setItemStatusById(int id) {
  if (auto* item = findFirst(freeMoneyData_, id, &ZZGETMONETITENINFO::id)) item->status = ZZGETMONETITENINFO::Taken;
}
