/*
 * Compares the activities the server lists with the ids the player has opened, and derives the red
 * dot from the difference. The opened ids outlive a run: init loads them from storage, and
 * saveRecordActivityInfo writes them back under the same key. Replacing the activities or
 * recording an id announces the red dot anew.
 */
#include "Models/Rewards/ActivityModel.h"

#include "Models/Lookup.h"
#include "Models/OnlineParams.h"
#include "Models/Protocol/PelmarLocalDataProtocol.pb.h"
#include "Models/Protocol/StoredMessage.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/RewardEvents.h"

namespace {
constexpr const char* SEEN_KEY = "RecordActivityId";
}

void ActivityModel::init() {
  ActivityVector stored;
  stored.ParsePartialFromString(util::ReaderWriter::LoadStringFromXML(SEEN_KEY));  // As far as it can be read.
  seenIds_.clear();
  for (const ActivityInfo& activity : stored.activity_vector()) {
    // An entry without an id would otherwise read as the field's default and mark that id as
    // opened.
    if (activity.has_activity_id()) seenIds_.push_back(activity.activity_id());
  }
}

// The stored ids are left alone. init has to run again before the next saveRecordActivityInfo,
// which writes out only the ids held in memory.
void ActivityModel::reset() {
  activities_.clear();
  seenIds_.clear();
  recommendInfo_.clear();
  popUpId_ = 0;
  innerLinkId_ = NO_INNER_LINK;
}

std::vector<ZZACTIVITYVIEW> ActivityModel::getActivityInfo() const {
  std::vector<ZZACTIVITYVIEW> list;
  for (const ZZACTIVITYINFO& activity : activities_) list.push_back({activity, false, isCheckActivityId(activity.id)});
  return list;
}

void ActivityModel::setActivityInfo(std::vector<ZZACTIVITYINFO> activities) {
  activities_ = std::move(activities);
  announceRedDot();
}

int ActivityModel::getPopupIndex() const {
  const ZZACTIVITYINFO* activity = findFirst(activities_, popUpId_, &ZZACTIVITYINFO::id);
  // The pointer's distance from the start of the vector is the index. An id that is not listed
  // gives 0, the same as the first activity.
  return activity ? static_cast<int>(activity - activities_.data()) : 0;
}

void ActivityModel::setRecommendInfo(std::vector<ZZHALLACTIVITY> recommendations, bool notify) {
  recommendInfo_ = std::move(recommendations);
  if (notify) dispatchEvent(NTF_UPDATE_HALL_ACTIVITY);
}

bool ActivityModel::isCheckActivityId(int id) const { return contains(seenIds_, id); }

void ActivityModel::saveRecordActivityInfo(int id) {
  appendReplacing(seenIds_, id);
  ActivityVector stored;
  for (int seen : seenIds_) stored.add_activity_vector()->set_activity_id(seen);
  saveMessage(SEEN_KEY, stored);
  announceRedDot();
}

bool ActivityModel::isShowStatus() const {
  return std::ranges::any_of(activities_,
                             [&](const ZZACTIVITYINFO& activity) { return !isCheckActivityId(activity.id); });
}

bool ActivityModel::hasNews() const { return isShowStatus() || onlineParams().hasNewNoticePanel(); }

void ActivityModel::announceRedDot() const {
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, {NavigateCellType::Activities, hasNews()});
}
