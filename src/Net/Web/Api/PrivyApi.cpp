// Private rooms: the choices, creating, looking up, joining and the history.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Places.h"
#include "Records/Web/Privy.h"

namespace {

ZZPRIVYBTMONEY readBaseScore(JsonObject json) {
  return {
      .btmoney = json.int32("btmoney"),
      .moneymin = json.int32("moneymin"),
      .moneymax = json.int32("moneymax"),
      .cost = json.int32("cost"),
      .scoremultiple = json.int32("scoremultiple"),
  };
}

/// The object's members are named after the play types.
std::vector<ZZPRIVYCUSTOMRULE> readRules(JsonObject byPlayType) {
  std::vector<ZZPRIVYCUSTOMRULE> rules;
  for (const PLAYTYPE playtype : {PLAYTYPE::Classic, PLAYTYPE::BottomUp, PLAYTYPE::OneSet}) {
    const std::string key = std::to_string(static_cast<int>(playtype));
    if (!byPlayType.has(key)) continue;
    ZZPRIVYCUSTOMRULE& rule = rules.emplace_back();
    rule.playtype = static_cast<int>(playtype);
    const JsonObject json = byPlayType[key];
    if (!json.has("maintype")) continue;
    rule.maintype = json["maintype"].ints();
    rule.rivertype = json["rivertype"].ints();
    rule.cptype = json["cptype"].ints();
  }
  return rules;
}

PKROOM readPrivateRoom(JsonObject reply) {
  PKROOM room = readRoomBasics(reply["roominfo"]);
  room.costmode = reply["roominfo"].int32("costmode");
  room.main5_river = reply["ruleinfo"].nonZero("main5river");
  room.game_levels = reply["ruleinfo"].int32("playgames");
  return room;
}

ZZPRIVYHISTORYUSER readPlayer(JsonObject json) {
  return {
      .nick = json.text("nick"),
      .seatid = json.int32("seatid"),
      .userid = json.uint64("userid"),
      .ngender = json.int32("ngender"),
      .avatar = json.text("avatar"),
      .avatarurl = json.text("avatarurl"),
      .money_chg = json.int32("money_chg"),
      .score_chg = json.int32("score_chg"),
      .prop_id = json.int32("prop_id"),
  };
}

ZZPRIVYHISTORY readPastGame(JsonObject json) {
  const JsonObject room = json["roominfo"];
  return {
      .game_id = json.text("game_id"),
      .ntime = json.int64("ntime"),
      .bankerGrade = json.int32("bankerGrade"),
      .bankerface = json.int32("bankerface"),
      .freeface = json.int32("freeface"),
      .bankerseat = json.int32("bankerseat"),
      .roomid = json.int32("roomid"),
      .playtype = room.int32("playtype"),
      .continueplay = room.int32("continueplay"),
      .btmoney = room.int32("btmoney"),
      .maintype = room.int32("maintype"),
      .costmode = room.int32("costmode"),
      .playgames = json.int32("playgames"),
      .games_num = json.int32("games_num"),
      .main5_river = json.nonZero("main5_river"),
      .users = json["userinfo"].mapBy(&ZZPRIVYHISTORYUSER::userid, readPlayer),
  };
}

struct PrivyConfigCommand {
  static constexpr Endpoint endpoint{Get, "/privy/cfg_v2"};
  static void parseResult(JsonObject json, PrivyConfigResult& out) {
    out.config.createmoney = json.int32("createmoney");
    out.config.games = json["plays"]["games"].ints();
    out.config.btmoneys = json["plays"]["btmoneys"].list(readBaseScore);
    out.config.rule = readRules(json["plays"]["rule"]);
  }
};

struct PrivyCreateCommand {
  static constexpr Endpoint endpoint{Post, "/privy/createtable"};
  static void parseResult(JsonObject json, PrivyJoinTableResult& out) {
    out.privyid = json.int32("privyid");
    out.nick = json.text("nick");
    out.table.roomid = json["matchinfo"].int32("roomid");
    out.table.tableid = json["matchinfo"].int32("tableid");
    out.room = readPrivateRoom(json);
  }
};

struct PrivyJoinTableCommand {
  static constexpr Endpoint endpoint{Post, "/privy/jointable"};
  static void parseResult(JsonObject json, PrivyJoinTableResult& out) {
    PrivyCreateCommand::parseResult(json, out);
    out.money = json.int64("money");
  }
};

struct PrivyRoomInfoCommand {
  static constexpr Endpoint endpoint{Get, "/privy/roominfo"};
  static void parseResult(JsonObject json, PrivyRoomInfoResult& out) {
    out.tableid = json.int32("tableid");
    out.nick = json.text("nick");
    out.room = readPrivateRoom(json);
    out.room.faces_must_done.clear();
    if (json.has("roominfo")) out.room.roomid = json.int32("roomid");
  }
};

struct PrivyHistoryCommand {
  static constexpr Endpoint endpoint{Get, "/private/recorde"};
  static void parseResult(JsonObject json, PrivyHistoryResult& out) {
    if (out.succeeded()) out.history = json["recorde"].list(readPastGame);
  }
};

}  // namespace

bool WebManager::doGetPrivyConfig(int costmode, WebCallback<PrivyConfigResult> done) {
  return send<PrivyConfigCommand>({{"costmode", costmode}}, done);
}

bool WebManager::doCreatePrivy(const ZZPRIVYGAME& game, WebCallback<PrivyJoinTableResult> done) {
  return send<PrivyCreateCommand>({{"createnick", game.createnick},
                                   {"continuetype", game.continuetype},
                                   {"playtype", game.playtype},
                                   {"maintype", game.maintype},
                                   {"btmoney", game.btmoney},
                                   {"main5river", game.main5river},
                                   {"playgames", game.playgames},
                                   {"costmode", game.costmode}},
                                  done);
}

bool WebManager::doGetPrivyRoomInfo(int privytableid, WebCallback<PrivyRoomInfoResult> done) {
  return send<PrivyRoomInfoCommand>({{"privytableid", privytableid}}, done);
}

bool WebManager::doJoinTablePrivy(int privytableid, WebCallback<PrivyJoinTableResult> done) {
  return send<PrivyJoinTableCommand>({{"privytableid", privytableid}}, done);
}

bool WebManager::doGetPrivyHistoryConfig(WebCallback<PrivyHistoryResult> done) {
  return send<PrivyHistoryCommand>({}, done);
}
