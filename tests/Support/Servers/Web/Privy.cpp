// The private rooms at the web stand-in: making a room of the creator's rules under a fresh number, looking one up
// and joining it, the table that the player sits at, and the history of the hands played at such tables.
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

constexpr int CREATE_TOO_FEW_BEANS = 1220, JOIN_TOO_FEW_BEANS = 1213, UNKNOWN_PRIVY_ROOM = 1301;
/// What the login asks for: the player's own running table.
constexpr int RUNNING_TABLE = -65535;
/// The game server's room that holds the private tables.
constexpr int PRIVY_ROOM_ID = 501;
constexpr int PLAY_TYPE_FRYING = 2;

const Value& privyConfig() { return webOperations().at("/privy/cfg_v2")["reply"]; }

/// The room as the replies describe it: the shared listing with the room's own rules.
ValueMap describe(const PrivyRoom& room) {
  ValueMap listing = sharedReply("privy")["roominfo"].asMap();
  listing["roomid"] = PRIVY_ROOM_ID;
  listing["roomname"] = "私人房" + std::to_string(room.number);
  listing["playtype"] = room.playType;
  listing["bottomup"] = room.playType == PLAY_TYPE_FRYING ? 1 : 0;
  listing["random_main"] = room.randomMain ? 1 : 0;
  listing["main5_river"] = room.river ? 1 : 0;
  listing["base_point"] = room.baseScore;
  listing["cost"] = room.fee;
  listing["money_min"] = room.entryBeans;
  listing["costmode"] = room.costMode;
  listing["game_levels"] = room.games;
  return {{"roominfo", listing},
          {"ruleinfo", ValueMap{{"main5river", room.river ? 1 : 0}, {"playgames", room.games}}},
          {"nick", room.owner}};
}

void describeTable(ValueMap& keys, const PrivyRoom& room) {
  keys.merge(describe(room));
  keys["privyid"] = room.number;
  keys["matchinfo"] = ValueMap{{"roomid", PRIVY_ROOM_ID}, {"tableid", room.number}};
}

}  // namespace

void Backend::createPrivyRoom(Work& work) {
  const WebCall& call = work.call;
  PrivyRoom room{.playType = Value(call["playtype"]).asInt(),
                 .randomMain = Value(call["maintype"]).asInt() != 0,
                 .river = Value(call["main5river"]).asInt() != 0,
                 .games = Value(call["playgames"]).asInt(),
                 .costMode = Value(call["costmode"]).asInt(),
                 .owner = call["createnick"]};
  if (!room.isPractice()) {
    room.games = 0;
    const Value& choice = [&]() -> const Value& {
      for (const Value& each : privyConfig()["plays"]["btmoneys"].asList())
        if (each["btmoney"].asInt() == Value(call["btmoney"]).asInt()) return each;
      return privyConfig()["plays"]["btmoneys"].asList().front();
    }();
    room.baseScore = choice["btmoney"].asInt();
    room.entryBeans = choice["moneymin"].asInt();
    room.fee = choice["cost"].asInt();
    const std::int64_t needed = std::max<std::int64_t>(room.entryBeans, privyConfig()["createmoney"].asInt64());
    if (account_.player().beans < needed) return work.refuse(CREATE_TOO_FEW_BEANS, "您的豆不足，无法创建房间");
  }
  describeTable(work.keys, account_.privyRooms.open(room));
}

/// A number that no room has is refused with its reason.
std::optional<PrivyRoom> Backend::privyRoomAsked(Work& work) {
  const int number = Value(work.call["privytableid"]).asInt();
  std::optional<PrivyRoom> room =
      number == RUNNING_TABLE ? account_.privyRooms.playerRoom() : account_.privyRooms.find(number);
  if (!room) work.refuse(UNKNOWN_PRIVY_ROOM, "房间不存在，请核对房间号");
  return room;
}

void Backend::describePrivyRoom(Work& work) {
  const std::optional<PrivyRoom> room = privyRoomAsked(work);
  if (!room) return;
  work.keys.merge(describe(*room));
  work.keys["roomid"] = PRIVY_ROOM_ID;
  work.keys["tableid"] = room->number;
}

void Backend::joinPrivyRoom(Work& work) {
  const std::optional<PrivyRoom> room = privyRoomAsked(work);
  if (!room) return;
  if (!room->isPractice() && account_.player().beans < room->entryBeans)
    return work.refuse(JOIN_TOO_FEW_BEANS, "您的豆不足，无法进入房间");
  describeTable(work.keys, *room);
}

/// Oldest first, as the game reads the history: the rooms of the file, then the hands played at the private tables.
void Backend::describePrivyHistory(Work& work) {
  ValueList hands = webOperations().at("/private/recorde")["reply"]["recorde"].asList();
  const ValueList played = account_.privyRooms.hands();
  hands.insert(hands.end(), played.rbegin(), played.rend());
  work.keys["recorde"] = hands;
}

/// While the player sits at a private table, a login says so, and the game comes back to it.
void Backend::tellRunningTable(Work& work) {
  if (!account_.privyRooms.playerRoom()) return;
  work.keys["isplay"] = 1;
  work.keys["roomtype"] = 2;
}

}  // namespace support
