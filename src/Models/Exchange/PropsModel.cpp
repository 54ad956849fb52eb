#include "Models/Exchange/PropsModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <tuple>

#include "Models/AppModel.h"
#include "Models/Lookup.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/PropEvents.h"

void PropsModel::reset() {
  props_.clear();
  syncTime_ = 0;
}

void PropsModel::setPropInfos(std::vector<ZZPROPINFO> props) {
  // A prop is read by its first entry, and a match's sign-up by any entry that holds enough: entries of one prop that
  // differ are all kept, while copies of one entry, as a reply of tens of thousands of them, are kept once, so that
  // every look into the bag, as the bag's page makes one for each card, stays as short as the bag.
  std::set<std::tuple<int, int, int, int, bool>> held;
  std::erase_if(props, [&held](const ZZPROPINFO& prop) {
    return !held.emplace(prop.id, prop.num, prop.type, prop.time, prop.frozen).second;
  });
  props_ = std::move(props);
  syncTime_ = engine::clock().seconds();
  dispatchEvent(UPDATE_PROPS_DATA);
  models().getRemoteModel()->setHasPropData(true);
}

std::vector<ZZPROPINFO> PropsModel::getPropInfos() {
  updatePropsTime();
  return props_;
}

ZZPROPINFO PropsModel::getPropInfo(int id) const { return firstOrEmpty(props_, id, &ZZPROPINFO::id); }

void PropsModel::increasePropNum(int id, int count) {
  if (ZZPROPINFO* prop = findFirst(props_, id, &ZZPROPINFO::id)) {
    // A count that a reply makes huge stops at the largest one rather than turn round.
    prop->num = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{prop->num} + count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    dispatchEvent(UPDATE_PROPS_DATA);
  } else {
    props_.push_back({.id = id, .num = count, .type = prop_kind::Counted});
  }
}

void PropsModel::decreasePropNum(int id, int count) {
  ZZPROPINFO* prop = findFirst(props_, id, &ZZPROPINFO::id);
  if (!prop) return;
  prop->num = std::max(0, prop->num - count);
  dispatchEvent(UPDATE_PROPS_DATA);
}

void PropsModel::updatePropNumByPropId(int id, int count) {
  for (ZZPROPINFO& prop : props_) {
    if (prop.id == id) prop.num = count;
  }
}

int PropsModel::getPropTimeLeft(int id) {
  updatePropsTime();
  return getPropInfo(id).time;
}

void PropsModel::syncPropTimeLeft(int id, int seconds) {
  updatePropsTime();
  if (ZZPROPINFO* prop = findFirst(props_, id, &ZZPROPINFO::id)) {
    prop->time = seconds;
  } else {
    props_.push_back({.id = id, .type = prop_kind::Timed, .time = seconds});
  }
  dispatchEvent(UPDATE_PROPS_DATA);
}

void PropsModel::updatePropInfo(const std::vector<int>& pausedIds) {
  for (ZZPROPINFO& prop : props_) {
    if (contains(pausedIds, prop.id)) prop.frozen = true;
  }
  updatePropsTime();
}

void PropsModel::updatePropUnFrozen() {
  updatePropsTime();
  for (ZZPROPINFO& prop : props_) prop.frozen = false;
}

void PropsModel::updatePropsTime() {
  std::time_t now = engine::clock().seconds();
  std::time_t elapsed = std::max<std::time_t>(0, now - syncTime_);  // The clock may have been set back.
  for (ZZPROPINFO& prop : props_)
    prop.time = static_cast<int>(std::max<std::time_t>(0, prop.time - (prop.frozen ? 0 : elapsed)));
  syncTime_ = now;
}
