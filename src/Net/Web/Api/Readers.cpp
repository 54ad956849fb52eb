#include "Net/Web/Api/Readers.h"

#include "Records/PropIds.h"

CHESTREWARDINFO readChestReward(JsonObject json) {
  return {.propid = json.int32("propid"), .propnum = json.int32("propnum"), .propname = json.text("propname")};
}

CHESTREWARDINFO readTypedChestReward(JsonObject json) {
  CHESTREWARDINFO reward = readChestReward(json);
  reward.type = json.int32("type");
  return reward;
}

CHESTREWARDINFO readOpenedChest(JsonObject json) {
  CHESTREWARDINFO reward = readChestReward(json);
  reward.multiple = json.int32("multiple");
  if (reward.propid != PropId::Beans) reward.type = json.int32("type");
  if (reward.type == prop_kind::Timed) reward.timeleft = json.int32("timeleft");
  return reward;
}

ZZUSERINFO readUserInfo(JsonObject json) {
  return {
      .id = json.uint64("id"),
      .face = json.int32("face"),
      .gender = json.int32("gender"),
      .email = json.text("email"),
      .mobile = json.text("mobile"),
      .coin = json.uint64("coin"),
      .nick = json.text("nick"),
  };
}

ZZGAMEINFO readGameInfo(JsonObject json) {
  return {
      .userid = json.uint64("userid"),
      .score = json.int64("score"),
      .money = json.int64("money"),
      .game = json.int32("game"),
      .win = json.int32("win"),
      .lose = json.int32("lose"),
      .escape = json.int32("escape"),
      .noscore_win = json.int32("noscore_win"),
      .noscore_lose = json.int32("noscore_lose"),
      .lessscore_win = json.int32("lessscore_win"),
      .lessscore_lose = json.int32("lessscore_lose"),
      .digout_mulmax = json.int32("digout_mulmax"),
      .digout_scoremax = json.int32("digout_scoremax"),
      .digout = json.int32("digout"),
      .succ_mains = json.int32("succ_mains"),
      .single_scoremax = json.int32("single_scoremax"),
      .banker = json.int32("banker"),
      .break_counter = json.int32("break_counter"),
      .win_streak = json.int32("win_streak"),
      .charm = json.int32("charm"),
      .frame = json.int32("frame"),
  };
}

void readBadge(JsonObject player, MembershipBadge& out) {
  const JsonObject json = player["vipinfo"];
  out.viplevel = json.int32("viplevel");
  out.viptype = json.int32("viptype");
  out.yearflag = json.int32("yearflag");
}

ZZVIPINFO readVipInfo(JsonObject json) {
  return {
      .viplevel = json.int32("viplevel"),
      .vippoint = json.int32("vippoint"),
      .viptype = json.int32("viptype"),
      .yearflag = json.int32("yearflag"),
      .vipendtime = json.text("vipendtime"),
      .yearvipendtime = json.text("yearvipendtime"),
      .pausetime = json["privilege"].int32("pausetime"),
  };
}

PKROOM readRoomBasics(JsonObject json) {
  return {
      .roomtype = json.int32("roomtype"),
      .playtype = json.int32("playtype"),
      .roomname = json.text("roomname"),
      .cost = json.int32("cost"),
      .base_point = json.int32("base_point"),
      .money_min = json.int32("money_min"),
      .money_max = json.int32("money_max"),
      .face_begin = json.int32("face_begin"),
      .face_end = json.int32("face_end"),
      .faces_must_done = json["faces_must_done"].ints(),
      .bottomup = json.nonZero("bottomup"),
      .onebyone = json.nonZero("onebyone"),
      .random_main = json.nonZero("random_main"),
      .score_multiple = json.int32("score_multiple"),
      .deal_time = json.int32("deal_time"),
      .abandon_time = json.int32("abandon_time"),
      .main_make_time = json.int32("main_make_time"),
      .cover_common_time = json.int32("cover_common_time"),
      .bottomup_time = json.int32("bottomup_time"),
      .cover_bottomup_time = json.int32("cover_bottomup_time"),
      .play_time = json.int32("play_time"),
      .follow_time = json.int32("follow_time"),
      .digout_time = json.int32("digout_time"),
      .result_time = json.int32("result_time"),
      .dynamic_score = json.nonZero("dynamic_score"),
  };
}

PKROOM readRoom(JsonObject json) {
  PKROOM room = readRoomBasics(json);
  room.roomid = json.int32("roomid");
  room.main_type = json.int32("main_type");
  room.online_count = json.int32("online_count");
  room.double_type = json.nonZero("double_type");
  room.main5_river = json.nonZero("main5_river");
  room.washcard = json.nonZero("washcard");
  room.rise_levels = json.int32("rise_levels");
  room.game_levels = json.int32("game_levels");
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
      .price = json.int32("price"),
      .reward = readCounts<ZAWARDPROPINFO>(json["reward"], "propid", "num"),
  };
}
