#include "Net/Web/Api/Readers.h"

#include "Records/PropIds.h"

CHESTREWARDINFO readChestReward(JsonObject json) {
  return {.propid = json.code("propid"), .propnum = json.quantity("propnum"), .propname = json.text("propname")};
}

CHESTREWARDINFO readTypedChestReward(JsonObject json) {
  CHESTREWARDINFO reward = readChestReward(json);
  reward.type = json.code("type");
  return reward;
}

CHESTREWARDINFO readOpenedChest(JsonObject json) {
  CHESTREWARDINFO reward = readChestReward(json);
  reward.multiple = json.count("multiple");
  if (reward.propid != PropId::Beans) reward.type = json.code("type");
  if (reward.type == prop_kind::Timed) reward.timeleft = json.seconds("timeleft");
  return reward;
}

ZZUSERINFO readUserInfo(JsonObject json) {
  return {
      .id = json.userId("id"),
      .face = json.code("face"),
      .gender = json.code("gender"),
      .email = json.text("email"),
      .mobile = json.text("mobile"),
      .coin = json.holding("coin"),
      .nick = json.text("nick"),
  };
}

ZZGAMEINFO readGameInfo(JsonObject json) {
  return {
      .userid = json.userId("userid"),
      .score = json.bigAmount("score"),
      .money = json.bigAmount("money"),
      .game = json.count("game"),
      .win = json.count("win"),
      .lose = json.count("lose"),
      .escape = json.count("escape"),
      .noscore_win = json.count("noscore_win"),
      .noscore_lose = json.count("noscore_lose"),
      .lessscore_win = json.count("lessscore_win"),
      .lessscore_lose = json.count("lessscore_lose"),
      .digout_mulmax = json.count("digout_mulmax"),
      .digout_scoremax = json.amount("digout_scoremax"),
      .digout = json.count("digout"),
      .succ_mains = json.count("succ_mains"),
      .single_scoremax = json.amount("single_scoremax"),
      .banker = json.count("banker"),
      .break_counter = json.count("break_counter"),
      .win_streak = json.count("win_streak"),
      .charm = json.count("charm"),
      .frame = json.code("frame"),
  };
}

void readBadge(JsonObject player, MembershipBadge& out) {
  const JsonObject json = player["vipinfo"];
  out.viplevel = json.code("viplevel");
  out.viptype = json.code("viptype");
  out.yearflag = json.code("yearflag");
}

ZZVIPINFO readVipInfo(JsonObject json) {
  return {
      .viplevel = json.code("viplevel"),
      .vippoint = json.count("vippoint"),
      .viptype = json.code("viptype"),
      .yearflag = json.code("yearflag"),
      .vipendtime = json.text("vipendtime"),
      .yearvipendtime = json.text("yearvipendtime"),
      .pausetime = json["privilege"].seconds("pausetime"),
  };
}

PKROOM readRoomBasics(JsonObject json) {
  return {
      .roomtype = json.code("roomtype"),
      .playtype = json.code("playtype"),
      .roomname = json.text("roomname"),
      .cost = json.amount("cost"),
      .base_point = json.amount("base_point"),
      .money_min = json.beanLimit("money_min"),
      .money_max = json.beanLimit("money_max"),
      .face_begin = json.code("face_begin"),
      .face_end = json.code("face_end"),
      .faces_must_done = json["faces_must_done"].ints(),
      .bottomup = json.nonZero("bottomup"),
      .onebyone = json.nonZero("onebyone"),
      .random_main = json.nonZero("random_main"),
      .score_multiple = json.count("score_multiple"),
      .deal_time = json.wait("deal_time"),
      .abandon_time = json.wait("abandon_time"),
      .main_make_time = json.wait("main_make_time"),
      .cover_common_time = json.wait("cover_common_time"),
      .bottomup_time = json.wait("bottomup_time"),
      .cover_bottomup_time = json.wait("cover_bottomup_time"),
      .play_time = json.wait("play_time"),
      .follow_time = json.wait("follow_time"),
      .digout_time = json.wait("digout_time"),
      .result_time = json.wait("result_time"),
      .dynamic_score = json.nonZero("dynamic_score"),
  };
}

PKROOM readRoom(JsonObject json) {
  PKROOM room = readRoomBasics(json);
  room.roomid = json.code("roomid");
  room.main_type = json.code("main_type");
  room.online_count = json.quantity("online_count");
  room.double_type = json.nonZero("double_type");
  room.main5_river = json.nonZero("main5_river");
  room.washcard = json.nonZero("washcard");
  room.rise_levels = json.count("rise_levels");
  room.game_levels = json.count("game_levels");
  return room;
}

ZZREWARDPURCHASEINFO readOfferGoods(JsonObject json) {
  const auto readChannel = [](JsonObject entry) {
    return ZZCHNNELIDINFO{entry.text("channel"), entry.text("productid")};
  };
  return {
      .desc = json.text("desc"),
      .productid = json.text("productid"),
      .productid1 = json["productid1"].list(readChannel),
      .price = json.amount("price"),
      .reward = readCounts<ZAWARDPROPINFO>(json["reward"], "propid", "num"),
  };
}
