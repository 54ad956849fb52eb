// The rankings, and the prizes of the purchase ranking.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Rankings.h"

namespace {

RANKUSERINFO readStanding(JsonObject json) {
  RANKUSERINFO row;
  row.rank = json.code("rank");
  row.face = json.code("face");
  row.nick = json.text("nick");
  row.score = json.bigAmount("score");
  row.userid = json.userId("userid");
  row.scorech = json.amount("scorech");
  row.rankch = json.code("rankch");
  return row;
}

RANKUSERINFO readRankedPlayer(JsonObject json) {
  RANKUSERINFO row = readStanding(json);
  row.frame = json.code("frame");
  row.avatar = json.text("avatar");
  row.avatarurl = json.text("avatarurl");
  row.exper = json["exper"].ints();
  readBadge(json, row);
  return row;
}

RANKTARENTOINFO readNotablePlayer(JsonObject json) {
  RANKTARENTOINFO row;
  row.userid = json.userId("userid");
  row.face = json.code("face");
  row.name = json.text("name");
  row.nick = json.text("nick");
  row.num = json.count("num");
  row.runningdays = json.count("runningdays");
  row.type = json.code("type");
  row.gender = json.code("gender");
  row.avatar = json.text("avatar");
  row.avatarurl = json.text("avatarurl");
  row.exper = json["exper"].ints();
  readBadge(json, row);
  return row;
}

RECHARGEAWARDCONFIG readPrize(JsonObject json) {
  RECHARGEAWARDCONFIG prize{json.text("AWARD_RANK"), json.count("AWARD_VIPPOINT")};
  if (const auto props = json["AWARD_PROP"].elements(); !props.empty()) {
    prize.prop_id = props.back().code("prop_id");
    prize.prop_num = props.back().count("prop_num");
  }
  return prize;
}

struct RankCommand {
  static constexpr Endpoint endpoint{Get, "/rankinfo", CodeOptional};
  static void parseResult(JsonObject json, RankResult& out) {
    out.ranktype = engine::Value(json.text("ranktype")).asInt();  // It comes as text.
    out.myinfo = readStanding(json);
    out.myinfo.gapscore100 = json.bigAmount("gapscore100");
    out.myinfo.gapscore20 = json.bigAmount("gapscore20");
    out.users = json["users"].list(readRankedPlayer);
  }
};

struct TarentoRankCommand {
  static constexpr Endpoint endpoint{Get, "/achivement/list", CodeOptional};
  static void parseResult(JsonObject json, TarentoRankResult& out) {
    out.achievements = json["achievementlist"].list(readNotablePlayer);
  }
};

struct RechargeAwardConfigCommand {
  static constexpr Endpoint endpoint{Get, "/purrank/config", CodeOptional};
  static void parseResult(JsonObject json, RechargeAwardConfigResult& out) {
    out.lastmon_rank = json.code("lastmon_rank");
    out.isaward = json.isTrue("isaward");
    int level = 0;
    for (const JsonObject& entry : json["award_info"].elements()) {
      const JsonObject prize = entry["AWARD_LEVEL_" + std::to_string(++level)];
      if (prize.value().isMap()) out.awards.push_back(readPrize(prize));
    }
  }
};

struct GetRechargeAwardCommand {
  static constexpr Endpoint endpoint{Post, "/purrank/award", CodeOptional | NoReason};
};

}  // namespace

bool WebManager::doGetRankList(int ranktype, WebCallback<RankResult> done) {
  return send<RankCommand>({{"ranktype", ranktype}}, done);
}

bool WebManager::doGetTarentoRank(WebCallback<TarentoRankResult> done) { return send<TarentoRankCommand>({}, done); }

bool WebManager::doRechargeAwardConfig(WebCallback<RechargeAwardConfigResult> done) {
  return send<RechargeAwardConfigCommand>({}, done);
}

bool WebManager::doGetRechargeAward(WebCallback<WebResult> done) { return send<GetRechargeAwardCommand>({}, done); }
