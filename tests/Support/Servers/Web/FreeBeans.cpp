// Free beans, the relief and the welcome gifts at the web stand-in: what was taken today, and what is still due.
#include <algorithm>

#include "Records/PropIds.h"
#include "Records/Web/Props.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

constexpr int TAKEN_TODAY = 1901, NO_RELIEF_LEFT = 1902, NO_GIFT_DUE = 1903, NOT_TOPPED_UP = 1904;
constexpr int SHARE = 1005, FIRST_CHARGE = 1006, REVIEW = 1011;

const Value& operationAt(const char* path) { return webOperations().at(path); }

}  // namespace

void Backend::describeFreeBeans(Work& work) {
  ValueList items;
  for (const Value& offer : operationAt("/freemoney/info")["offers"].asList()) {
    ValueMap item = offer.asMap();
    const auto taken = freeBeansTaken_.find(offer["id"].asInt());
    item["status"] = taken != freeBeansTaken_.end() && taken->second == dayNumber() ? 1 : 0;
    items.push_back(item);
  }
  work.variables["$frees"] = items;
}

/// The share, the review and the day's first top-up each pay once a day, the last once a top-up has been delivered
/// that day.
void Backend::takeFreeBeans(Work& work) {
  const int item = work.call.path == "/freemoney/share"     ? SHARE
                   : work.call.path == "/freemoney/comment" ? REVIEW
                                                            : FIRST_CHARGE;
  if (item == FIRST_CHARGE && toppedUpDay_ != dayNumber()) return work.refuse(NOT_TOPPED_UP, "今天还没有充值");
  const auto taken = freeBeansTaken_.find(item);
  if (taken != freeBeansTaken_.end() && taken->second == dayNumber()) return work.refuse(TAKEN_TODAY, "今天已经领过了");
  freeBeansTaken_[item] = dayNumber();
}

void Backend::offerDailyReliefs(int count) {
  dailyReliefs_ = count;
  reliefsDay_ = dayNumber();
  account_.setReliefsLeft(count);
}

void Backend::refillReliefs() {
  if (dailyReliefs_ <= 0 || reliefsDay_ == dayNumber()) return;
  reliefsDay_ = dayNumber();
  account_.setReliefsLeft(dailyReliefs_);
}

/// A member's relief brings the more beans that his level's privilege names.
void Backend::describeRelief(Work& work) {
  refillReliefs();
  const Person player = account_.player();
  work.variables["$times"] = player.reliefsLeft;
  work.variables["$haschance"] = player.reliefDue() ? 1 : 0;
  work.variables["$vipprsent"] = privilegeOf(player.membership, PrivilegeId::MoreRelief)["money"].asInt64();
}

void Backend::giveRelief(Work& work) {
  refillReliefs();
  if (account_.player().reliefsLeft <= 0) return work.refuse(NO_RELIEF_LEFT, "今天的救济金已经领完了");
  std::int64_t more = 0;
  account_.change(cause::RELIEF, [&](Person& player) {
    --player.reliefsLeft;
    more = privilegeOf(player.membership, PrivilegeId::MoreRelief)["money"].asInt64();
    player.beans += more;
  });
  work.variables["$freemoney"] = operationAt("/get/free/charge")["credit"]["beans"].asInt64() + more;
}

/// The series with the gifts taken so far, the next one due.
Value Backend::liveWelcomeGifts() const {
  ValueList gifts;
  for (const Value& gift : operationAt("/get/welcome/gift/cfg")["gifts"].asList()) {
    ValueMap live = fillIn(gift, constants_).asMap();
    const int id = gift["giftid"].asInt();
    live["bfinish"] = id <= welcomeGiftsTaken_;
    live["benable"] = id == welcomeGiftsTaken_ + 1 && welcomeGiftDay_ != dayNumber();
    gifts.push_back(live);
  }
  return gifts;
}

void Backend::describeWelcomeGifts(Work& work) {
  // Once the whole series is taken the account has no gift left, and the hall no longer offers it.
  const bool left =
      welcomeGiftsOffered_ &&
      welcomeGiftsTaken_ < static_cast<int>(operationAt("/get/welcome/gift/cfg")["gifts"].asList().size());
  work.variables["$hasgift"] = left;
  work.variables["$gifts"] = left ? liveWelcomeGifts() : ValueList{};
}

void Backend::giveWelcomeGift(Work& work) {
  const int asked = Value(work.call["giftid"]).asInt();
  const ValueList& series = operationAt("/get/welcome/gift/cfg")["gifts"].asList();
  const auto due = std::ranges::find_if(series, [asked](const Value& gift) { return gift["giftid"].asInt() == asked; });
  if (!welcomeGiftsOffered_ || welcomeGiftDay_ == dayNumber() || asked != welcomeGiftsTaken_ + 1 || due == series.end())
    return work.refuse(NO_GIFT_DUE, "礼包还不能领取");
  const Value& gift = *due;
  ++welcomeGiftsTaken_;
  welcomeGiftDay_ = dayNumber();
  for (const Value& prop : gift["prop"].asList()) {
    if (prop["id"].asInt() == PropId::Beans) {
      account_.change(cause::GIFT, [&](Person& player) { player.beans += prop["num"].asInt64(); });
    } else if (prop["type"].asInt() == prop_kind::Privilege) {
      // A privilege of the gift runs for its own time from now, or on from a running one.
      const std::time_t from = std::max(today(), giftedPrivileges_[prop["id"].asInt()]);
      giftedPrivileges_[prop["id"].asInt()] = from + static_cast<std::time_t>(prop["timeleft"].asInt64());
    }
  }
  work.variables["$paid"] = gift["prop"];
  work.variables["$gifts"] = liveWelcomeGifts();
}

}  // namespace support
