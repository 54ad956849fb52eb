/*
 * Answers questions about the series of gifts by scanning the configured list, whose order decides
 * which gift counts as the first or the next.
 */
#include "Models/Rewards/MeetingGiftModel.h"

#include "Models/Lookup.h"

void MeetingGiftModel::reset() {
  meetingGiftCfg_.clear();
  hasMeetingGift_ = false;
}

bool MeetingGiftModel::judgeEnableGetAward() const {
  return std::ranges::any_of(meetingGiftCfg_, &MEETINGGIFT::benable);
}

int MeetingGiftModel::getEnableGift() const {
  return firstOrEmpty(meetingGiftCfg_, true, &MEETINGGIFT::benable).giftid;
}

bool MeetingGiftModel::isAllGiftsGetRewarded() const {
  // Also true for an empty list.
  return std::ranges::all_of(meetingGiftCfg_, &MEETINGGIFT::bfinish);
}

int MeetingGiftModel::getWillGiftRewardMoney(int giftId) const {
  if (isAllGiftsGetRewarded()) return 0;
  for (const MEETINGGIFT& gift : meetingGiftCfg_) {
    const ZAWARDPROPINFO* beans = findFirst(gift.rewards, PropId::Beans, &ZAWARDPROPINFO::id);
    // The first match in list order wins. With beans in gifts 1, 2 and 3, asking for 1 gives the
    // beans of gift 2, provided that 2 is listed before 3.
    if (gift.giftid > giftId && beans) return beans->num;
  }
  return 0;
}

bool MeetingGiftModel::haveSuitFlag() const {
  return std::ranges::any_of(meetingGiftCfg_, [](const MEETINGGIFT& gift) {
    return contains(gift.privileges, PrivilegeId::VoidSuitMarks, &ZAWARDPROPINFO::id);
  });
}
