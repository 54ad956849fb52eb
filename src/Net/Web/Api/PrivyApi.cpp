// Private rooms: the choices, creating, looking up, joining and the history.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Places.h"
#include "Records/Web/Privy.h"

namespace {

ZZPRIVYBTMONEY readBaseScore(JsonObject json) {
  return {
      .btmoney = json.amount("btmoney"),
      .moneymin = json.beanLimit("moneymin"),
      .moneymax = json.beanLimit("moneymax"),
      .cost = json.amount("cost"),
      .scoremultiple = json.count("scoremultiple"),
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
  room.costmode = reply["roominfo"].code("costmode");
  room.main5_river = reply["ruleinfo"].nonZero("main5river");
  room.game_levels = reply["ruleinfo"].count("playgames");
  return room;
}

ZZPRIVYHISTORYUSER readPlayer(JsonObject json) {
  return {
      .nick = json.text("nick"),
      .seatid = json.code("seatid"),
      .userid = json.userId("userid"),
      .ngender = json.code("ngender"),
      .avatar = json.text("avatar"),
      .avatarurl = json.text("avatarurl"),
      .money_chg = json.amount("money_chg"),
      .score_chg = json.amount("score_chg"),
      .prop_id = json.code("prop_id"),
  };
}

ZZPRIVYHISTORY readPastGame(JsonObject json) {
  const JsonObject room = json["roominfo"];
  return {
      .game_id = json.text("game_id"),
      .ntime = json.moment("ntime"),
      .bankerGrade = json.code("bankerGrade"),
      .bankerface = json.code("bankerface"),
      .freeface = json.code("freeface"),
      .bankerseat = json.code("bankerseat"),
      .roomid = json.code("roomid"),
      .playtype = room.code("playtype"),
      .continueplay = room.code("continueplay"),
      .btmoney = room.amount("btmoney"),
      .maintype = room.code("maintype"),
      .costmode = room.code("costmode"),
      .playgames = json.count("playgames"),
      .games_num = json.count("games_num"),
      .main5_river = json.nonZero("main5_river"),
      .users = json["userinfo"].mapBy(&ZZPRIVYHISTORYUSER::userid, readPlayer),
  };
}

struct PrivyConfigCommand {
  static constexpr Endpoint endpoint{Get, "/privy/cfg_v2"};
  static void parseResult(JsonObject json, PrivyConfigResult& out) {
    out.config.createmoney = json.amount("createmoney");
    out.config.games = json["plays"]["games"].ints();
    out.config.btmoneys = json["plays"]["btmoneys"].list(readBaseScore);
    out.config.rule = readRules(json["plays"]["rule"]);
  }
};

struct PrivyCreateCommand {
  static constexpr Endpoint endpoint{Post, "/privy/createtable"};
  static void parseResult(JsonObject json, PrivyJoinTableResult& out) {
    out.privyid = json.code("privyid");
    out.nick = json.text("nick");
    out.table.roomid = json["matchinfo"].code("roomid");
    out.table.tableid = json["matchinfo"].code("tableid");
    out.room = readPrivateRoom(json);
  }
};

struct PrivyJoinTableCommand {
  static constexpr Endpoint endpoint{Post, "/privy/jointable"};
  static void parseResult(JsonObject json, PrivyJoinTableResult& out) {
    PrivyCreateCommand::parseResult(json, out);
    out.money = json.bigAmount("money");
  }
};

struct PrivyRoomInfoCommand {
  static constexpr Endpoint endpoint{Get, "/privy/roominfo"};
  static void parseResult(JsonObject json, PrivyRoomInfoResult& out) {
    out.tableid = json.code("tableid");
    out.nick = json.text("nick");
    out.room = readPrivateRoom(json);
    out.room.faces_must_done.clear();
    if (json.has("roominfo")) out.room.roomid = json.code("roomid");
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
