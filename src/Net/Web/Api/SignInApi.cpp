// The daily sign-in.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/SignIn.h"

namespace {

// Used for the sign-in data and for the reply to a claimed step, so the steps have the same shape
// in both.
ZZSIGNSTEPAWARDDATA readStepAward(JsonObject json) {
  return {
      .prop = readCounts<ZZPROPINFO>(json["prop"], "prop_id", "prop_num"),
      .step = json.code("step"),
      .status = json.code("status"),
  };
}

ZZSIGNDATA parseSignDataInfo(JsonObject reply) {
  // The function takes the whole reply because the limit stands in "signlimit", beside "signinfo".
  // Below, json is the inner object and reply the outer one.
  const JsonObject json = reply["signinfo"];
  // Initialisers in braces refuse a narrowing conversion, so the change of type for money is
  // spelled out with a cast.
  return {
      .money = static_cast<std::int64_t>(json.holding("money")),
      .runningdays = json.count("runningdays"),
      .tovipday = json.count("tovipday"),
      .date = json.text("date"),
      .resigncard_week = json.count("resigncard_week"),
      .current_resign_max = json.count("current_resign_max"),
      .resigncard_used = json.count("resigncard_used"),
      .resigncard_day_used = json.count("resigncard_day_used"),
      .tmoney = json.gift("tmoney"),
      .signdays_week = json.count("signdays_week"),
      .signdays = json.count("signdays"),
      .signdetail_week = json["signdetail_week"].ints(),
      .time = json.code("time"),
      .limitReason = reply["signlimit"].text("resaon"),
      .limitEnable = reply["signlimit"].nonZero("enable"),
      .stepsign_award = json["stepsign_award"].list(readStepAward),
  };
}

struct SignInfoCommand {
  static constexpr Endpoint endpoint{Post, "/signinfo/v1"};
  static void parseResult(JsonObject json, SignInfoResult& out) { out.data = parseSignDataInfo(json); }
};

// The inherited parseResult fills the same SignInfoResult, so signing in returns the full state
// without a second request. The endpoint declared here hides the base's; without it the code would
// still compile but would post to "/signinfo/v1".
struct SignCommand : SignInfoCommand {
  static constexpr Endpoint endpoint{Post, "/sign/v1"};
};

// Works as SignCommand does: its own address, with the parsing of SignInfoCommand.
struct ResignCommand : SignInfoCommand {
  static constexpr Endpoint endpoint{Post, "/retroactive/v1"};
};

struct SignStepAwardCommand {
  static constexpr Endpoint endpoint{Post, "/GetStepSignAward"};
  static void parseResult(JsonObject json, SignStepAwardResult& out) {
    // The reply brings the steps anew together with the props won, so the caller can refresh both
    // from one result.
    out.stepsign_award = json["stepsign_award"].list(readStepAward);
    out.awardlist = readCounts<ZZPROPINFO>(json["awardlist"], "prop_id", "prop_num");
  }
};

}  // namespace

bool WebManager::doGetSignInfo(WebCallback<SignInfoResult> done) { return send<SignInfoCommand>({}, done); }

bool WebManager::doSign(WebCallback<SignInfoResult> done) { return send<SignCommand>({}, done); }

bool WebManager::doResign(WebCallback<SignInfoResult> done) { return send<ResignCommand>({}, done); }

bool WebManager::doSignStepAward(int step, WebCallback<SignStepAwardResult> done) {
  return send<SignStepAwardCommand>({{"step", step}}, done);
}
