#include "Models/Rewards/FreeMoneyModel.h"

#include "Models/Lookup.h"
#include "Records/Events/PropEvents.h"

void FreeMoneyModel::setFreeMoneyInfo(std::vector<ZZGETMONEYINFO> items) {
  freeMoneyData_ = std::move(items);
  dispatchEvent(UPDATE_PROPS_DATA);
}

ZZGETMONEYINFO FreeMoneyModel::getFreeMoneyDataById(int id) const {
  const ZZGETMONEYINFO* item = findFirst(freeMoneyData_, id, &ZZGETMONEYINFO::id);
  return item ? *item : ZZGETMONEYINFO{.id = FreeMoneyId::None};
}

bool FreeMoneyModel::isHasFreeMoneyItem(int id) const { return contains(freeMoneyData_, id, &ZZGETMONEYINFO::id); }

void FreeMoneyModel::setItemStatusById(int id) {
  if (auto* item = findFirst(freeMoneyData_, id, &ZZGETMONEYINFO::id)) item->status = ZZGETMONEYINFO::Taken;
}
