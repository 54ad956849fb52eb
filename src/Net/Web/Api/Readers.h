// The readers that the replies of several areas share.
#pragma once

#include "Net/Web/Request/Json.h"
#include "Records/Web/Chests.h"
#include "Records/Web/Membership.h"
#include "Records/Web/Offers.h"
#include "Records/Web/Props.h"
#include "Records/Web/Rooms.h"
#include "Records/Web/Users.h"

/// Props of which only the id and the count are sent, held or given, so never fewer than none. Every reply has its own
/// keys for the two.
template <class Prop>
std::vector<Prop> readCounts(JsonObject array, JsonObject::Key idKey, JsonObject::Key countKey) {
  return array.list([&](JsonObject json) { return Prop{.id = json.code(idKey), .num = json.quantity(countKey)}; });
}

/// A prop or a ticket, held or given, with its picture and texts.
template <class Prop>
Prop readDescribedProp(JsonObject json, JsonObject::Key idKey = "id", JsonObject::Key timeKey = "timeleft") {
  return {
      .id = json.code(idKey),
      .num = json.quantity("num"),
      .type = json.code("type"),
      .timeleft = json.seconds(timeKey),
      .iconeurl = json.text("iconeurl"),
      .name = json.text("name"),
      .content = json.text("content"),
  };
}

/// The id, count and name of a chest's reward.
CHESTREWARDINFO readChestReward(JsonObject json);
/// The same with the prop's kind.
CHESTREWARDINFO readTypedChestReward(JsonObject json);
/// What an opened chest gave.
CHESTREWARDINFO readOpenedChest(JsonObject json);

ZZUSERINFO readUserInfo(JsonObject json);
ZZGAMEINFO readGameInfo(JsonObject json);
/// From the player's object "vipinfo".
void readBadge(JsonObject player, MembershipBadge& out);
ZZVIPINFO readVipInfo(JsonObject json);

/// What every kind of room sends: its name, stakes, levels and time limits.
PKROOM readRoomBasics(JsonObject json);
/// A room of the room list.
PKROOM readRoom(JsonObject json);

/// What an offer sells, for how much.
ZZREWARDPURCHASEINFO readOfferGoods(JsonObject json);
