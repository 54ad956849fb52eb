/*
 * Judges the sign-in by the date inside the server's report and not by the device's clock. The
 * signed days are matched by day of the month.
 */
#include "Models/Rewards/SignModel.h"

#include "Core/Util/TimeUtil.h"
#include "Models/Lookup.h"
#include "Records/Events/RewardEvents.h"

void SignModel::reset() {
  signed_ = true;
  signData_ = {};
  stepAwards_.clear();
}

void SignModel::setSignData(ZZSIGNDATA data) {
  signData_ = std::move(data);
  signed_ = contains(signData_.signdetail_week, util::TimeUtil::StrToTm(signData_.date).tm_mday);
  dispatchEvent(NTF_SIGNINFO_UPDATE);
}

int SignModel::getDropSignNum() const {
  int sinceSunday = util::TimeUtil::StrToTm(signData_.date).tm_wday;
  // tm_wday is 0 on Sunday, which here ends the week as day 7. On a Wednesday, day 3, two signed
  // days leave 1 dropped.
  int daysOfWeek = sinceSunday == 0 ? 7 : sinceSunday;
  return std::max(0, daysOfWeek - static_cast<int>(signData_.signdetail_week.size()));
}
