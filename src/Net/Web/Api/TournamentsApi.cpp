// Tournaments: their rooms, joining one, the player's record and the rankings.
#include "Core/Registry.h"
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Places.h"
#include "Records/Web/Tournaments.h"

namespace {

// Splits one mixed array into three lists by the type of the entries. It serves the cost of
// joining as well as the prize of a single place.
PKMATCHRCONFIG readBundle(JsonObject array) {
  PKMATCHRCONFIG bundle;
  for (const JsonObject& json : array.elements()) {
    // There is no default branch, so an entry of another type is left out of the bundle without an
    // error.
    switch (json.code("type")) {
      case prop_kind::Counted:
        bundle.props.push_back({.id = json.code("id"), .num = json.count("num")});
        break;
      case prop_kind::Ticket:
        bundle.tickets.push_back(readDescribedProp<PKMATCHTICKET>(json));
        break;
      case prop_kind::Physical:
        // These braces fill the record by position, in the order address, count, name. Reordering
        // the members of that record would need the same change here.
        bundle.realprops.push_back({json.text("iconeurl"), json.count("num"), json.text("name")});
        break;
    }
  }
  return bundle;
}

std::vector<PKMATCHRCONFIG> readPrizes(JsonObject array) {
  std::vector<PKMATCHRCONFIG> prizes;
  // An element that is itself a list is the bundle of one place, and its index in the result
  // stands for that place. An empty list still yields an empty bundle and so keeps its position,
  // while an element that is not a list is skipped and moves the later ones up: from [[a], 5, [b]]
  // come two bundles, with b at index 1.
  for (const JsonObject& place : array.elements())
    if (place.value().isList()) prizes.push_back(readBundle(place));
  return prizes;
}

PKMATCHRPROCESSCONFIG readStage(JsonObject json) {
  return {
      .processid = json.code("processid"),
      .processname = json.text("processname"),
      .processdesc = json.text("processdesc"),
      .processround = json.text("processround"),
  };
}

// The cost is a single bundle, whereas the reward is a list with one bundle for a place.
PKMATCHROOMINFO readTournament(JsonObject json) {
  return {
      .matchid = json.code("matchid"),
      .hasrankinfo = json.isOne("hasrankinfo"),
      .television = json.code("television"),
      .title = json.text("title"),
      .type = json.code("type"),
      .num = json.count("num"),
      .begintime = json.text("begintime"),
      .desc = json.text("desc"),
      .cost = readBundle(json["cost"]),
      .reward = readPrizes(json["reward"]),
      .matchiconurl = json.text("matchiconurl"),
      .content = json.text("content"),
      .processcfg = json["processcfg"].list(readStage),
  };
}

/// Three of the room's keys stand beside "roominfo" here, not inside it.
PKROOM readTournamentRoom(JsonObject json) {
  // readRoom returns a whole new room, so it has to run before the three assignments that follow,
  // or it would wipe them out.
  PKROOM room = readRoom(json["roominfo"]);
  room.washcard = json.nonZero("washcard");
  room.game_levels = json.count("game_levels");
  room.dynamic_score = json.nonZero("dynamic_score");
  // The row of the type that the record names says whether the details beside it are a tournament's.
  const RoomRow* row = registry().room(ROOMTYPE(json["roominfo"].code("roomtype")));
  // The lookup gives null for a type without a row; that case is treated like a row without
  // tournament details, and matchinfo keeps its initial value. The details are read from json, not
  // from "roominfo".
  if (row && row->tournamentDetails) room.matchinfo = readTournament(json);
  return room;
}

// The matchid is text here but a number in readTournament, so a past entry needs a conversion
// before it can be matched to a room.
ZZMATCHMILITARYINFO readPastTournament(JsonObject json) {
  return {
      .matchid = json.text("matchid"),
      .date = json.text("date"),
      .matchname = json.text("matchname"),
      .rank = json.code("rank"),
      .reward = json.text("reward"),
  };
}

// The reply's number is reduced to a flag: 1 and above mean true, 0 and below mean false.
ZZMATCHDATAINFO readPageEntry(JsonObject json) {
  return {.id = json.code("id"), .name = json.text("name"), .hasinfo = json.code("hasinfo") >= 1};
}

ZZMATCHREWARDDETAIL readPrizeText(JsonObject json) {
  return {
      .title = json.text("title"),
      .desclist = json["desclist"].texts(),
  };
}

ZZMATCHSCORERULE readScoreRule(JsonObject json) {
  return {
      .minrank = json.code("minrank"),
      .maxrank = json.code("maxrank"),
      .point = json.amount("point"),
  };
}

// Describes one ranking page with its buttons, prize texts and point rules; the players themselves
// come separately, through MatchDetailNewCommand.
ZZMATCHRANKNEWRESULT readRankingPage(JsonObject json) {
  return {
      .type = json.code("type"),
      .buttonurl = json.text("buttonurl"),
      .curid = json.code("curid"),
      .pageurl = json.text("pageurl"),
      .buttonlist = json["buttonlist"].list(readPageEntry),
      .infodesc = json.text("infodesc"),
      .rewddesc = json["rewddesc"].list(readPrizeText),
      .ruledesc = json.text("ruledesc"),
      .pointrule = json["pointrule"].list(readScoreRule),
  };
}

ZZMATCHRANKPERINFO readRankedPlayer(JsonObject json) {
  ZZMATCHRANKPERINFO player;
  player.nick = json.text("nick");
  player.userid = json.userId("userid");
  player.score = json.amount("score");
  player.exper = json["exper"].ints();
  // The badge's keys stand beside the player's own, so the same object is passed on. The record is
  // filled step by step, not returned from braces, because readBadge writes into an existing one.
  readBadge(json, player);
  return player;
}

struct RoomInfoCommand {
  static constexpr Endpoint endpoint{Get, "/competition/cfg"};
  // Rooms from this list and the room in a join reply share readTournamentRoom, so a change there
  // affects both.
  static void parseResult(JsonObject json, RoomInfoResult& out) { out.rooms = json["info"].list(readTournamentRoom); }
};

struct MatchCommand {
  static constexpr Endpoint endpoint{Post, "/join/match"};
  static void parseResult(JsonObject json, MatchResult& out) {
    out.roomid = json.code("roomid");
    out.room = readTournamentRoom(json["matchinfo"]);
    // "main_type" stands in "matchinfo", outside "roominfo", and replaces what readTournamentRoom
    // left in the room. It has to follow the line above, which assigns the whole room.
    out.room.main_type = json["matchinfo"].code("main_type");
    // A room that was joined as a tournament has both flags switched off, whatever its "roominfo"
    // said. Rooms from RoomInfoCommand keep the values that readRoom gave them.
    out.room.double_type = out.room.main5_river = false;
  }
};

struct MatchMilitaryCommand {
  static constexpr Endpoint endpoint{Get, "/match/record"};
  static void parseResult(JsonObject json, MatchMilitaryResult& out) {
    out.records = json["record"].list(readPastTournament);
  }
};

struct MatchRankNewCommand {
  static constexpr Endpoint endpoint{Get, "/match/rank/cfg/v1"};
  static void parseResult(JsonObject json, MatchRankNewResult& out) {
    out.configs = json["RankCfgList"].list(readRankingPage);
  }
};

// The single values beside "ranklist" are read into the result itself, apart from the ranked
// players, so a caller need not search the list for them.
struct MatchDetailNewCommand {
  static constexpr Endpoint endpoint{Get, "/match/rank/v1"};
  static void parseResult(JsonObject json, MatchDetailNewResult& out) {
    out.dayid = json.code("dayid");
    out.rank = json.code("rank");
    out.score = json.amount("score");
    out.rewd = json["rewd"].texts();
    out.ranklist = json["ranklist"].list(readRankedPlayer);
  }
};

struct MatchRankEnterCommand {
  static constexpr Endpoint endpoint{Get, "/get/active/show"};
  // The number is passed on as it came, not turned into a flag; the receiver of the result decides
  // which values count as shown.
  static void parseResult(JsonObject json, MatchRankEnterResult& out) { out.isshow = json.code("isshow"); }
};

}  // namespace

bool WebManager::doGetRoomInfo(WebCallback<RoomInfoResult> done) { return send<RoomInfoCommand>({}, done); }

bool WebManager::doJoinMatch(int matchid, WebCallback<MatchResult> done) {
  return send<MatchCommand>({{"matchid", matchid}}, done);
}

bool WebManager::doGetMatchMilitaryInfo(WebCallback<MatchMilitaryResult> done) {
  return send<MatchMilitaryCommand>({}, done);
}

bool WebManager::doGetMatchRankInfo(WebCallback<MatchRankNewResult> done) {
  return send<MatchRankNewCommand>({}, done);
}

// Unlike matchid, dayid is 64 bits wide here; keep that width in callers so that a large value is
// not cut.
bool WebManager::doGetMatchRankDetailInfo(std::uint64_t dayid, int matchid, WebCallback<MatchDetailNewResult> done) {
  return send<MatchDetailNewCommand>({{"dayid", dayid}, {"matchid", matchid}}, done);
}

bool WebManager::doGetMatchEnterIsShow(WebCallback<MatchRankEnterResult> done) {
  return send<MatchRankEnterCommand>({}, done);
}
