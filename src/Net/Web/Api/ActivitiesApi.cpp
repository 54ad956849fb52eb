// The activities, and the purchase offers that are open for a while.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Activities.h"

namespace {

// Reads the entries of the hall and recommendation lists, and the leading part of an activity. The
// content type is converted without a check here, so users of the record must expect numbers they
// do not know.
ZZHALLACTIVITY readHallEntry(JsonObject json) {
  return {
      .contenttype = ACTIVITY_CONTENT{json.code("contenttype")},
      .content = json.text("content"),
      .url = json.text("url"),
      .fstlevel = json.code("fstlevel"),
      .sndlevel = json.code("sndlevel"),
      .extra = json.text("extra"),
  };
}

// The initializers go by position: the hall entry fills the first element, then come id and title.
// Reordering the record changes what lands where.
ZZACTIVITYINFO readActivity(JsonObject json) { return {readHallEntry(json), json.code("id"), json.text("title")}; }

// The shared reader makes the whole offer first; the four fields below are then set on top, so
// they win over whatever it put there.
ZZREWARDPURCHASEINFO readOffer(JsonObject json) {
  ZZREWARDPURCHASEINFO offer = readOfferGoods(json);
  offer.type = REWARDPURCHASE_TYPE{json.code("type")};
  offer.timeleft = json.seconds("timeleft");
  offer.streakwin = json.count("streakwin");
  offer.longtime = json.isOne("longtime");
  return offer;
}

struct ActivityInfoCommand {
  static constexpr Endpoint endpoint{Post, "/get/active/info/v2"};
  static void parseResult(JsonObject json, ActivityInfoResult& out) {
    out.popupid = json.code("popupid");
    out.popup = json.code("popup");
    // The popup fields are read before this test and so reach the callback of a refused request
    // too; the three lists then stay as they were.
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
    // The type is taken from the reply, not carried over from the request.
    out.type = REWARDPURCHASE_TYPE{json.code("type")};
    out.timeleft = json.seconds("timeleft");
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
