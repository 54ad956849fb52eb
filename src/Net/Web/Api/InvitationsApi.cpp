// Invitations, the maker's other games and the players' group.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Invitations.h"

namespace {

// Reads one entry of "invitelist"; RecommendInfoCommand hands this function to the list reader.
RecommendList readInvitedFriend(JsonObject json) {
  RecommendList invited;
  invited.userid = json.userId("userid");
  invited.games = json.count("games");
  invited.totalgames = json.count("totalgames");
  invited.nick = json.text("nick");
  invited.exper = json["exper"].ints();
  // The badge fields sit in the friend's own object, not in a nested one, so the same `json` is
  // passed on and `invited` is filled in place.
  readBadge(json, invited);
  return invited;
}

// Reads one entry of the "cfg" list for MoreGameCommand. The designated initializers must stay in
// the order in which ZZMOREGAME declares its fields, or this does not compile.
ZZMOREGAME readOtherGame(JsonObject json) {
  return {
      .id = json.code("id"),
      .icon_url = json.text("icon_url"),
      .alias = json.text("alias"),
      .name = json.text("name"),
      .desc = json.text("desc"),
      .package_andr = json.text("package_andr"),
      .package_ios = json.text("package_ios"),
      .download_andr = json.text("download_andr"),
      .download_ios = json.text("download_ios"),
  };
}

struct RecommendInfoCommand {
  static constexpr Endpoint endpoint{Post, "/invite/info", CodeOptional};
  static void parseResult(JsonObject json, RecommendInfoResult& out) {
    out.num = json.count("num");
    out.status = json.code("status");
    out.invitelist = json["invitelist"].list(readInvitedFriend);
  }
};

// Its parseResult also serves RecommendVerifyCommand, so a change to how the money is read here
// changes both replies.
struct RecommendGetRwardCommand {
  static constexpr Endpoint endpoint{Post, "/invite/reward", CodeOptional};
  static void parseResult(JsonObject json, RecommendGetRwardResult& out) { out.money = json.holding("money"); }
};

struct RecommendCumulateCommand {
  static constexpr Endpoint endpoint{Post, "/invite/shareinfo", CodeOptional};
  static void parseResult(JsonObject json, RecommendCumulateResult& out) {
    out.num = json.count("num");
    out.rewardedmoney = json.bigAmount("rewardedmoney");
  }
};

struct RecommendStatusCommand {
  static constexpr Endpoint endpoint{Post, "/invite/status", CodeOptional | Confidential};
  static void parseResult(JsonObject json, RecommendStatusResult& out) { out.status = json.code("status"); }
};

// Inherits parseResult and hides the base endpoint with its own. `send` names both through the
// command type, so it takes this address and the inherited reader. The traits are not merged with
// those of the base, which is why CodeOptional is repeated here.
struct RecommendVerifyCommand : RecommendGetRwardCommand {
  static constexpr Endpoint endpoint{Post, "/invite/verifycode", CodeOptional | Confidential};
};

struct MoreGameCommand {
  static constexpr Endpoint endpoint{Get, "/more/gameinfo", CodeOptional};
  static void parseResult(JsonObject json, MoreGameResult& out) { out.games = json["cfg"].list(readOtherGame); }
};

struct JoinQQGroupCommand {
  static constexpr Endpoint endpoint{Get, "/one/bond/join/group", CodeOptional};
  static void parseResult(JsonObject json, JoinQQGroupResult& out) { out.info = json.text("info"); }
};

}  // namespace

// Returns false when there is no proxy, and then `done` is not called. True means that the request
// was handed to the proxy, not that it succeeded. With an empty `done` the request still goes out,
// but no reply handler is attached.
bool WebManager::doGetRecommendInfo(WebCallback<RecommendInfoResult> done) {
  return send<RecommendInfoCommand>({}, done);
}

bool WebManager::doGetRecommendReward(WebCallback<RecommendGetRwardResult> done) {
  return send<RecommendGetRwardCommand>({}, done);
}

bool WebManager::doGetRecommendShareInfo(WebCallback<RecommendCumulateResult> done) {
  return send<RecommendCumulateCommand>({}, done);
}

bool WebManager::doGetRecommendStatus(WebCallback<RecommendStatusResult> done) {
  return send<RecommendStatusCommand>({{"deviceid", deviceId_}}, done);
}

// The reply has the same shape as that of doGetRecommendReward, so both share one result type.
bool WebManager::doGetRecommendVerify(std::uint64_t invitecode, WebCallback<RecommendGetRwardResult> done) {
  return send<RecommendVerifyCommand>({{"deviceid", deviceId_}, {"invitecode", invitecode}}, done);
}

bool WebManager::doGetMoreGame(WebCallback<MoreGameResult> done) { return send<MoreGameCommand>({}, done); }

bool WebManager::doGetJoinQQGroupInfo(WebCallback<JoinQQGroupResult> done) {
  return send<JoinQQGroupCommand>({}, done);
}
