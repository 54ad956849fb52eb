// The activities, and the purchase offers that are open for a while.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Activities.h"

namespace {

ZZHALLACTIVITY readHallEntry(JsonObject json) {
  return {
      .contenttype = ACTIVITY_CONTENT{json.int32("contenttype")},
      .content = json.text("content"),
      .url = json.text("url"),
      .fstlevel = json.int32("fstlevel"),
      .sndlevel = json.int32("sndlevel"),
      .extra = json.text("extra"),
  };
}

ZZACTIVITYINFO readActivity(JsonObject json) { return {readHallEntry(json), json.int32("id"), json.text("title")}; }

ZZREWARDPURCHASEINFO readOffer(JsonObject json) {
  ZZREWARDPURCHASEINFO offer = readOfferGoods(json);
  offer.type = REWARDPURCHASE_TYPE{json.int32("type")};
  offer.timeleft = json.int32("timeleft");
  offer.streakwin = json.int32("streakwin");
  offer.longtime = json.isOne("longtime");
  return offer;
}

struct ActivityInfoCommand {
  static constexpr Endpoint endpoint{Post, "/get/active/info/v2"};
  static void parseResult(JsonObject json, ActivityInfoResult& out) {
    out.popupid = json.int32("popupid");
    out.popup = json.int32("popup");
    if (!out.succeeded()) return;
    out.activityinfo = json["activityinfo"].list(readActivity);
    out.hallshowinfo = json["hallshowinfo"].list(readHallEntry);
    out.recommendinfo = json["recommendinfo"].list(readHallEntry);
  }
};

struct RewardPurchaseInfoCommand {
  static constexpr Endpoint endpoint{Get, "/rewardpurchase/info"};
  static void parseResult(JsonObject json, RewardPurchaseInfoResult& out) {
    out.offers = json["dictInfo"].list(readOffer);
  }
};

struct RewardPurchaseCheckCommand {
  static constexpr Endpoint endpoint{Get, "/rewardpurchase/check"};
  static void parseResult(JsonObject json, RewardPurchaseCheckResult& out) {
    out.type = REWARDPURCHASE_TYPE{json.int32("type")};
    out.timeleft = json.int32("timeleft");
    out.isBuy = json.isTrue("isBuy");
  }
};

}  // namespace

bool WebManager::doGetActivityInfo(bool isPopup, WebCallback<ActivityInfoResult> done) {
  return send<ActivityInfoCommand>({{"ispopup", isPopup}}, done);
}

bool WebManager::doGetRewardPurchaseConfig(WebCallback<RewardPurchaseInfoResult> done) {
  return send<RewardPurchaseInfoCommand>({}, done);
}

bool WebManager::doCheckRewardPurchase(REWARDPURCHASE_TYPE type, WebCallback<RewardPurchaseCheckResult> done) {
  return send<RewardPurchaseCheckCommand>({{"type", type}}, done);
}
