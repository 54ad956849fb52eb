// The betting wheel and the attached games.
#include "Net/Web/Api/Operation.h"
#include "Records/Web/SideGames.h"

namespace {

ZZBETTYPEINFO readGrade(JsonObject json) {
  return {
      .type = json.int32("type"),
      .costid = json["cost"].int32("id"),
      .costnum = json["cost"].int32("num"),
      .interval = json.int64("interval"),
      .lefttime = json.int64("lefttime"),
      .awards = json["awards"].ints(),
  };
}

ZZBETITEM readWheelItem(JsonObject json) {
  return {
      .seq = json.int32("seq"),
      .id = json.int32("id"),
      .num = json.int32("num"),
  };
}

ZZBETRECORD readPastBet(JsonObject json) {
  return {.time = json.int32("time"), .cost = json.text("cost"), .awards = "啪得" + json.text("awards")};
}

ZZATTACHEDGAMEINFO readScriptGame(JsonObject json) {
  return {
      .id = json.int32("id"),
      .version = json.int32("version"),
      .name = json.text("name"),
      .package_url = json.text("package_url"),
      .icon_url = json.text("icon_url"),
      .update_url = json.text("update_url"),
      .main = json.text("main"),
      .package_name = json.text("package_name"),
      .active = json.isTrue("active"),
  };
}

ZZATTACHEDH5INFO readWebGame(JsonObject json) {
  return {
      .id = json.text("id"),
      .icon_url = json.text("icon_url"),
      .domain_url = json.text("domain_url"),
  };
}

struct BetConfigCommand {
  static constexpr Endpoint endpoint{Get, "/bet/cfg"};
  static void parseResult(JsonObject json, BetConfigResult& out) {
    out.grades = json["grades"].mapBy(&ZZBETTYPEINFO::type, readGrade);
    out.items = json["awards"].mapBy(&ZZBETITEM::seq, readWheelItem);
    out.publicurl = json.text("publicurl");
  }
};

struct BetCommand {
  static constexpr Endpoint endpoint{Post, "/bet/bet", CodeOptional};
  static void parseResult(JsonObject json, BetResult& out) {
    if (!out.succeeded()) return;
    out.awards = json.int32("awards");
    out.useid = json.int32("useid");
    out.usenum = json.int32("usenum");
    out.getid = json.int32("getid");
    out.gettype = json.int32("gettype");
    out.getvalue = json.int64("getvalue");
  }
};

struct BetRecordCommand {
  static constexpr Endpoint endpoint{Get, "/bet/record", CodeOptional};
  static void parseResult(JsonObject json, BetRecordResult& out) { out.record = json["record"].list(readPastBet); }
};

struct BetAbstractCommand {
  static constexpr Endpoint endpoint{Get, "/bet/abstract", CodeOptional};
  static void parseResult(JsonObject json, BetAbstractResult& out) { out.nexttime = json.int32("nexttime"); }
};

struct AttachedGameCommand {
  static constexpr Endpoint endpoint{Get, "/small/gameinfo"};
  static void parseResult(JsonObject json, AttachedGameResult& out) {
    out.smallgame = json["smallgame"].list(readScriptGame);
    out.h5 = json["h5"].list(readWebGame);
    out.whitelist = json.isOne("whitelist");
  }
};

struct AttachedGameAccessCommand {
  static constexpr Endpoint endpoint{Get, "/smallgame/accesstoken", CodeOptional | Confidential};
  static void parseResult(JsonObject json, AttachedGameAccessResult& out) {
    out.accesstoken = json.text("accesstoken");
  }
};

}  // namespace

bool WebManager::doGetBetConfig(WebCallback<BetConfigResult> done) { return send<BetConfigCommand>({}, done); }

bool WebManager::doGetBetBet(int type, int multiple, WebCallback<BetResult> done) {
  return send<BetCommand>({{"type", type}, {"multiple", multiple}}, done);
}

bool WebManager::doGetBetRecord(WebCallback<BetRecordResult> done) { return send<BetRecordCommand>({}, done); }

bool WebManager::doGeBetAbstract(WebCallback<BetAbstractResult> done) { return send<BetAbstractCommand>({}, done); }

bool WebManager::doAttachedGameConfig(WebCallback<AttachedGameResult> done) {
  return send<AttachedGameCommand>({}, done);
}

bool WebManager::doGetAttachedGameAccess(int minigameid, WebCallback<AttachedGameAccessResult> done) {
  return send<AttachedGameAccessCommand>({{"minigameid", minigameid}}, done);
}
