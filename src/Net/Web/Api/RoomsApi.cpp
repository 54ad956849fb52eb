// The room list, entering a room and finding a table in it.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"

namespace {

void parseEnterRoomResult(JsonObject json, EnterRoomResult& out) {
  out.status = json.code("status");
  out.roomid = json.code("roomid");
  out.money = json.bigAmount("money");
  out.isfreecharge = json.nonZero("isfreecharge");
  out.presentmoney = json.bigAmount("presentmoney");
  out.totaltimes = json.count("totaltimes");
  out.times = json.count("times");
}

PKROOMPLAYER readPlayerCounts(JsonObject json) {
  PKROOMPLAYER entry{.type = json.code("type"), .desc = json.text("desc")};
  if (entry.type == PKROOMPLAYER::PrivateRooms) {
    entry.rooms.push_back({.num = json.quantity("online_count")});
  } else {
    entry.rooms = json["numbers"].list([](JsonObject room) {
      return PKONEROOMINFO{room.code("roomid"), room.quantity("num")};
    });
  }
  return entry;
}

struct RoomListInfoCommand {
  static constexpr Endpoint endpoint{Post, "/roominfo"};
  static void parseResult(JsonObject json, RoomListInfoResult& out) { out.rooms = json["roominfo"].list(readRoom); }
};

struct QuickEnterRoomCommand {
  static constexpr Endpoint endpoint{Post, "/quickenterroom"};
  static constexpr auto parseResult = parseEnterRoomResult;
};

struct ChestQuickEnterCommand {
  static constexpr Endpoint endpoint{Post, "/chest/quickenterroom"};
  static constexpr auto parseResult = parseEnterRoomResult;
};

struct CommonEnterRoomCommand {
  static constexpr Endpoint endpoint{Post, "/enterroom"};
  static constexpr auto parseResult = parseEnterRoomResult;
};

struct StartCommand {
  static constexpr Endpoint endpoint{Post, "/start"};
  static void parseResult(JsonObject json, StartResult& out) {
    out.table.roomid = json.code("roomid");
    out.table.tableid = json.code("tableid");
    out.table.seatid = json.code("seatid");
  }
};

struct GameStateCommand {
  static constexpr Endpoint endpoint{Get, "/get/play/status/v2"};
  static void parseResult(JsonObject json, GameStateResult& out) {
    out.isplay = json.nonZero("isplay");
    out.ismatch = json.nonZero("ismatch");
    out.roomtype = json.code("roomtype");
  }
};

struct OnlineCountCommand {
  static constexpr Endpoint endpoint{Get, "/online/count", NoReason};
  static void parseResult(JsonObject json, OnlineCountResult& out) {
    out.players = json["listonline"].list(readPlayerCounts);
  }
};

}  // namespace

bool WebManager::doGetRoomListInfo(Text ver, WebCallback<RoomListInfoResult> done) {
  return send<RoomListInfoCommand>({{"ver", ver}}, done);
}

bool WebManager::doQuickEnterRoom(WebCallback<EnterRoomResult> done) { return send<QuickEnterRoomCommand>({}, done); }

bool WebManager::doQuickEnterRoom(int playtype, WebCallback<EnterRoomResult> done) {
  return send<QuickEnterRoomCommand>({{"playtype", playtype}}, done);
}

bool WebManager::doQuickEnterRoom(int playtype, int roomid, WebCallback<EnterRoomResult> done) {
  return send<QuickEnterRoomCommand>({{"playtype", playtype}, {"roomid", roomid}}, done);
}

bool WebManager::doChestQuickEnterRoom(int chestid, WebCallback<EnterRoomResult> done) {
  return send<ChestQuickEnterCommand>({{"chestid", chestid}}, done);
}

bool WebManager::doChestQuickEnterRoom(int playtype, int roomid, int chestid, WebCallback<EnterRoomResult> done) {
  return send<ChestQuickEnterCommand>({{"playtype", playtype}, {"roomid", roomid}, {"chestid", chestid}}, done);
}

bool WebManager::doCommonEnterRoom(int roomid, WebCallback<EnterRoomResult> done) {
  return send<CommonEnterRoomCommand>({{"roomid", roomid}}, done);
}

bool WebManager::doStart(int roomid, WebCallback<StartResult> done) {
  return send<StartCommand>({{"roomid", roomid}}, done);
}

bool WebManager::doCheckGameState(WebCallback<GameStateResult> done) { return send<GameStateCommand>({}, done); }

bool WebManager::doGetRoomPlayerNum(WebCallback<OnlineCountResult> done) { return send<OnlineCountCommand>({}, done); }
