// The list of recorded games, and the abstract of one.
#include "Net/Web/Api/Operation.h"
#include "Records/Web/Replays.h"

namespace {

ZZVIDEOUSER readPlayer(JsonObject json) {
  const JsonObject guess = json["guesscard"];
  return {
      .nick = json.text("nick"),
      .seatid = json.int32("seatid"),
      .userid = json.uint64("userid"),
      .gender = json.int32("grender"),
      .faceid = json.int32("faceid"),
      .avatarurl = json.text("avatarurl"),
      .avatar = json.text("avatar"),
      .moneychg = json.int32("moneychg"),
      .scorechg = json.int32("scorechg"),
      .propid = json["propid"].list([](JsonObject prop) { return prop.int32("propid"); }),
      .guesstype = guess.int32("guesstype"),
      .guessnum = guess.int32("guessnum"),
      .awardmoney = guess.int32("awardmoney"),
      .guessedgames = guess.int32("guessedgames"),
      .totalgames = guess.int32("totalgames"),
  };
}

ZZVIDEOROOMINFO readCommonRoom(JsonObject json) {
  return {
      .roomid = json.int32("roomid"),
      .onebyone = json.nonZero("onebyone"),
      .random_main = json.nonZero("random_main"),
      .costmode = json.int32("costmode"),
      .money_min = json.int32("money_min"),
      .cost = json.int32("cost"),
      .rise_levels = json.int32("rise_levels"),
      .playtype = json.int32("playtype"),
      .roomtype = json.int32("roomtype"),
      .money_max = json.int32("money_max"),
      .game_levels = json.int32("game_levels"),
      .base_point = json.int32("base_point"),
      .main_type = json.int32("main_type"),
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
  room.double_type = json.int32("double_type");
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
      .status = json.int32("status"),
      .bankerGrade = game.int32("bankerGrade"),
      .bankerface = game.int32("bankerface"),
      .freeface = game.int32("freeface"),
      .bankerseat = game.int32("bankerseat"),
      .currcnt = game.int32("currcnt"),
      .tableid = game.int32("tableid"),
      .users = json["userinfo"].mapBy(&ZZVIDEOUSER::userid, readPlayer),
      .roominfo = readRoom(json["roominfo"]),
  };
}

struct GetGameVideoListCommand {
  static constexpr Endpoint endpoint{Get, "/playback/getlist", CodeOptional};
  static void parseResult(JsonObject json, GetGameVideoListResult& out) {
    out.maxnum = json.int32("maxnum");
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
