// The list of recorded games, and the abstract of one.
#include "Net/Web/Api/Operation.h"
#include "Records/Web/Replays.h"

namespace {

ZZVIDEOUSER readPlayer(JsonObject json) {
  const JsonObject guess = json["guesscard"];
  return {
      .nick = json.text("nick"),
      .seatid = json.code("seatid"),
      .userid = json.userId("userid"),
      .gender = json.code("grender"),
      .faceid = json.code("faceid"),
      .avatarurl = json.text("avatarurl"),
      .avatar = json.text("avatar"),
      .moneychg = json.amount("moneychg"),
      .scorechg = json.amount("scorechg"),
      .propid = json["propid"].list([](JsonObject prop) { return prop.code("propid"); }),
      .guesstype = guess.code("guesstype"),
      .guessnum = guess.count("guessnum"),
      .awardmoney = guess.amount("awardmoney"),
      .guessedgames = guess.count("guessedgames"),
      .totalgames = guess.count("totalgames"),
  };
}

ZZVIDEOROOMINFO readCommonRoom(JsonObject json) {
  return {
      .roomid = json.code("roomid"),
      .onebyone = json.nonZero("onebyone"),
      .random_main = json.nonZero("random_main"),
      .costmode = json.code("costmode"),
      .money_min = json.beanLimit("money_min"),
      .cost = json.amount("cost"),
      .rise_levels = json.count("rise_levels"),
      .playtype = json.code("playtype"),
      .roomtype = json.code("roomtype"),
      .money_max = json.beanLimit("money_max"),
      .game_levels = json.count("game_levels"),
      .base_point = json.amount("base_point"),
      .main_type = json.code("main_type"),
      .roomname = json.text("roomname"),
  };
}

ZZVIDEOROOMINFO readListedRoom(JsonObject json) {
  ZZVIDEOROOMINFO room = readCommonRoom(json);
  room.doubled = json.isOne("double_type");
  room.main5_river = json.isOne("main5_river");
  room.iscardshuffle = json.nonZero("iscardshuffle");
  return room;
}

ZZVIDEOROOMINFO readAbstractRoom(JsonObject json) {
  ZZVIDEOROOMINFO room = readCommonRoom(json);
  room.double_type = json.code("double_type");
  room.main5_river = json.nonZero("main5_river");
  room.washcard = json.nonZero("washcard");
  return room;
}

ZZPLAYBACKCONFIG readReplay(JsonObject json, ZZVIDEOROOMINFO (*readRoom)(JsonObject)) {
  const JsonObject game = json["gameinfo"];
  return {
      .playtime = game.text("playtime"),
      .url = json.text("url"),
      .playbackid = json.text("playbackid"),
      .status = json.code("status"),
      .bankerGrade = game.code("bankerGrade"),
      .bankerface = game.code("bankerface"),
      .freeface = game.code("freeface"),
      .bankerseat = game.code("bankerseat"),
      .currcnt = game.count("currcnt"),
      .tableid = game.code("tableid"),
      .users = json["userinfo"].mapBy(&ZZVIDEOUSER::userid, readPlayer),
      .roominfo = readRoom(json["roominfo"]),
  };
}

struct GetGameVideoListCommand {
  static constexpr Endpoint endpoint{Get, "/playback/getlist", CodeOptional};
  static void parseResult(JsonObject json, GetGameVideoListResult& out) {
    out.maxnum = json.count("maxnum");
    if (!out.succeeded()) return;
    out.configs = json["playinfolist"].list([](JsonObject replay) { return readReplay(replay, readListedRoom); });
  }
};

struct GetGameVideoCommand {
  static constexpr Endpoint endpoint{Get, "/playback/abstract", CodeOptional};
  static void parseResult(JsonObject json, GetGameVideoResult& out) {
    if (out.succeeded()) out.config = readReplay(json["playinfo"], readAbstractRoom);
  }
};

}  // namespace

bool WebManager::doGetGameVideoList(WebCallback<GetGameVideoListResult> done) {
  return send<GetGameVideoListCommand>({}, done);
}

bool WebManager::doGetGameVideo(Text playbackid, WebCallback<GetGameVideoResult> done) {
  return send<GetGameVideoCommand>({{"playbackid", playbackid}}, done);
}
