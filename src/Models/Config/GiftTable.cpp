/*
 * Keeps the exclusive gifts in one list, which gives both the ids, in the list's order, and the
 * details of a single gift.
 */
#include "Models/Config/GiftTable.h"

#include "Models/Lookup.h"

namespace config {
namespace {

std::vector<ZZGIFTITEMINFO> gifts() {
  return {
      {40001, "excusivegift/icon_gift_channel.png", "首次启动礼包", "只能领取一次"},
      {20001, "excusivegift/icon_gift_week.png", "每周游戏礼包", "每周可领取一次"},
      {10001, "excusivegift/icon_gift_day.png", "每日欢乐礼包", "每天可领取一次"},
  };
}

}  // namespace

std::vector<int> getGiftIds() {
  std::vector<int> ids;
  for (const ZZGIFTITEMINFO& gift : gifts()) ids.push_back(gift.id);
  return ids;
}

// Returned by value, because the list it is taken from lasts only for this call.
ZZGIFTITEMINFO getGiftInfo(int id) { return firstOrEmpty(gifts(), id, &ZZGIFTITEMINFO::id); }

}  // namespace config
