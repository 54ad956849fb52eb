// The betting wheel and the attached games.
#include "Net/Web/Api/Operation.h"
#include "Records/Web/SideGames.h"

namespace {

// The price comes as a nested "cost" object and is flattened into costid and costnum.
ZZBETTYPEINFO readGrade(JsonObject json) {
  return {
      .type = json.code("type"),
      .costid = json["cost"].code("id"),
      .costnum = json["cost"].count("num"),
      .interval = json.seconds64("interval"),
      .lefttime = json.seconds64("lefttime"),
      .awards = json["awards"].ints(),
  };
}

// The seq read here becomes the key of the item in BetConfigCommand, so it has to be filled from
// the entry itself.
ZZBETITEM readWheelItem(JsonObject json) {
  return {
      .seq = json.code("seq"),
      .id = json.code("id"),
      .num = json.quantity("num"),
  };
}

ZZBETRECORD readPastBet(JsonObject json) {
  // The awards are stored as text ready for display: "100" becomes "啪得100". An empty text still
  // gets the prefix, so test for "no award" before this point, not on the record.
  return {.time = json.code("time"), .cost = json.text("cost"), .awards = "啪得" + json.text("awards")};
}

ZZATTACHEDGAMEINFO readScriptGame(JsonObject json) {
  return {
      .id = json.code("id"),
      .version = json.code("version"),
      .name = json.text("name"),
      .package_url = json.text("package_url"),
      .icon_url = json.text("icon_url"),
      .update_url = json.text("update_url"),
      .main = json.text("main"),
      .package_name = json.text("package_name"),
      .active = json.isTrue("active"),
  };
}

// The id is text here but a number in readScriptGame, so ids of the two kinds of game cannot be
// compared directly.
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
    // Grades are keyed by type and wheel items by seq. The key is taken from the record that the
    // reader returns, so a reader that stopped setting it would put all entries under one key.
    out.grades = json["grades"].mapBy(&ZZBETTYPEINFO::type, readGrade);
    out.items = json["awards"].mapBy(&ZZBETITEM::seq, readWheelItem);
    out.publicurl = json.text("publicurl");
  }
};

struct BetCommand {
  static constexpr Endpoint endpoint{Post, "/bet/bet", CodeOptional};
  static void parseResult(JsonObject json, BetResult& out) {
    // A refused bet leaves the result's own fields at their initial values; callers have to look
    // at success before they read an award from them.
    if (!out.succeeded()) return;
    out.awards = json.count("awards");
    out.useid = json.code("useid");
    out.usenum = json.count("usenum");
    out.getid = json.code("getid");
    out.gettype = json.code("gettype");
    out.getvalue = json.bigAmount("getvalue");
  }
};

struct BetRecordCommand {
  static constexpr Endpoint endpoint{Get, "/bet/record", CodeOptional};
  // There is no test for success here, unlike in BetCommand: the list is read from whatever reply
  // arrives.
  static void parseResult(JsonObject json, BetRecordResult& out) { out.record = json["record"].list(readPastBet); }
};

struct BetAbstractCommand {
  static constexpr Endpoint endpoint{Get, "/bet/abstract", CodeOptional};
  static void parseResult(JsonObject json, BetAbstractResult& out) { out.nexttime = json.seconds64("nexttime"); }
};

struct AttachedGameCommand {
  static constexpr Endpoint endpoint{Get, "/small/gameinfo"};
  static void parseResult(JsonObject json, AttachedGameResult& out) {
    // Games that are described by a package and those that are described by a web address come in
    // separate lists with different records, hence the two readers.
    out.smallgame = json["smallgame"].list(readScriptGame);
    out.h5 = json["h5"].list(readWebGame);
    // This flag is read with isOne, while "active" in readScriptGame is read with isTrue; the two
    // keys do not share one form, so keep the accessors apart.
    out.whitelist = json.isOne("whitelist");
  }
};

struct AttachedGameAccessCommand {
  // The reply carries an access token, and this is the one endpoint among the wheel and game
  // requests marked Confidential. Keep the flag if the path or the method changes.
  static constexpr Endpoint endpoint{Get, "/smallgame/accesstoken", CodeOptional | Confidential};
  static void parseResult(JsonObject json, AttachedGameAccessResult& out) {
    out.accesstoken = json.text("accesstoken");
  }
};

}  // namespace

bool WebManager::doGetBetConfig(WebCallback<BetConfigResult> done) { return send<BetConfigCommand>({}, done); }

// Neither number is checked before it is sent, so a caller has to pass a grade and a multiple that
// the server accepts.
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
