// Free beans: the small rewards, and the relief for a player who has none left.
#include "Net/Web/Api/Operation.h"
#include "Records/Web/FreeMoney.h"

namespace {

ZZGETMONETITENINFO readWayToEarn(JsonObject json) {
  return {
      .id = json.code("id"),
      .status = json.code("status"),
      .money = json.bigAmount("money"),
      .extra_reward = json.bigAmount("extra_reward"),
  };
}

// Flattens two levels into one record: the last three fields come from the nested object, the
// others from the reply itself.
ZZCHARGEINFO readRelief(JsonObject json) {
  const JsonObject unlimited = json["unlimit_freecharge"];
  // The cast of gettime is spelled out because braces refuse a narrowing conversion; a moment of
  // -1 would become 18446744073709551615. Some flags are read with isOne and the nested status
  // with isTrue, so the two readers should not be swapped for the sake of uniformity.
  return {
      .timeleft = json.seconds("timeleft"),
      .gettime = static_cast<std::uint64_t>(json.moment("gettime")),
      .canget = json.isOne("canget"),
      .times = json.count("times"),
      .freemoney = json.holding("freemoney"),
      .vipprsent = json.holding("vipprsent"),
      .haschance = json.isOne("haschance"),
      .vipcuttime = json.isOne("vipcuttime"),
      .sharecuttime = json.isOne("sharecuttime"),
      .waittime = json.seconds("waittime"),
      .maxtime = json.seconds("maxtime"),
      .total_times = unlimited.count("total_times"),
      .total_money = unlimited.bigAmount("total_money"),
      .status = unlimited.isTrue("status"),
  };
}

// All the commands here are marked CodeOptional, unlike those for chests and exchanges; a new one
// beside them has to choose deliberately.
struct GetMoneyCommand {
  static constexpr Endpoint endpoint{Get, "/freemoney/info", CodeOptional};
  static void parseResult(JsonObject json, GetMoneyResult& out) { out.frees = json["frees"].list(readWayToEarn); }
};

struct CommentAppCommand {
  static constexpr Endpoint endpoint{Post, "/freemoney/comment", CodeOptional};
  // The rewards for a comment, a share and a purchase are all read with gift, while the list of
  // ways to earn uses bigAmount.
  static void parseResult(JsonObject json, CommentAppResult& out) { out.money = json.gift("money"); }
};

struct ShareRewardsCommand {
  static constexpr Endpoint endpoint{Post, "/freemoney/share", CodeOptional};
  static void parseResult(JsonObject json, ShareRewardsResult& out) {
    out.money = json.gift("money");
    out.iscuttime = json.isTrue("iscuttime");
  }
};

// Easily mixed up with GetFreeChargeCommand: this one posts for the purchase reward, that one gets
// the relief which readRelief describes.
struct ChargeRewardsCommand {
  static constexpr Endpoint endpoint{Post, "/freemoney/purchase", CodeOptional};
  static void parseResult(JsonObject json, ChargeRewardsResult& out) { out.money = json.gift("money"); }
};

struct ChargeInfoCommand {
  static constexpr Endpoint endpoint{Get, "/free/charge/info", CodeOptional};
  // The reply itself is the record; there is no "info" object around it.
  static void parseResult(JsonObject json, ChargeInfoResult& out) { out.info = readRelief(json); }
};

// Brings back just the amount and the time to the next one. Fields such as times and canget are
// not refreshed by it; for those doGetFreeChargeInfo has to be asked again.
struct GetFreeChargeCommand {
  static constexpr Endpoint endpoint{Get, "/get/free/charge", CodeOptional};
  static void parseResult(JsonObject json, GetFreeChargeResult& out) {
    out.freemoney = json.holding("freemoney");
    out.nexttime = json.seconds("nexttime");
  }
};

}  // namespace

bool WebManager::doGetFreeMoney(WebCallback<GetMoneyResult> done) { return send<GetMoneyCommand>({}, done); }

bool WebManager::doCommentApp(WebCallback<CommentAppResult> done) { return send<CommentAppCommand>({}, done); }

bool WebManager::doGetShareRewards(int type, WebCallback<ShareRewardsResult> done) {
  return send<ShareRewardsCommand>({{"type", type}}, done);
}

bool WebManager::doGetChargeRewards(WebCallback<ChargeRewardsResult> done) {
  return send<ChargeRewardsCommand>({}, done);
}

bool WebManager::doGetFreeChargeInfo(WebCallback<ChargeInfoResult> done) { return send<ChargeInfoCommand>({}, done); }

bool WebManager::doGetFreeCharge(WebCallback<GetFreeChargeResult> done) { return send<GetFreeChargeCommand>({}, done); }
