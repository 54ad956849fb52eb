// The guide for new players and the novice rooms.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Novice.h"

namespace {

// A novice room has the format of an ordinary room, so the common reader does the work. The three
// flags are then forced off, whatever that reader found; they must be cleared after the call.
PKROOM readNoviceRoom(JsonObject json) {
  PKROOM room = readRoom(json);
  room.double_type = room.main5_river = room.dynamic_score = false;
  return room;
}

// Reads one prop of a novice reward. Three keys differ from the field names: "propid", "propnum"
// and "iconurl", the last stored in `iconeurl`.
ZAWARDPROPINFO readPresent(JsonObject json) {
  return {
      .id = json.code("propid"),
      .num = json.quantity("propnum"),
      .type = json.code("type"),
      .timeleft = json.seconds("timeleft"),
      .iconeurl = json.text("iconurl"),
  };
}

struct NewUserGuideConfigCommand {
  static constexpr Endpoint endpoint{Get, "/guide/getinfo"};
  static void parseResult(JsonObject json, NewUserGuideConfigResult& out) {
    out.guide_type = json.code("guide_type");
    out.guide_status = json.code("guide_status");
  }
};

struct NewUserGuideRewardCommand {
  static constexpr Endpoint endpoint{Post, "/guide/getreward"};
  static void parseResult(JsonObject json, NewUserGuideResult& out) { out.money = json.gift("money"); }
};

struct GreenHandConfigCommand {
  static constexpr Endpoint endpoint{Get, "/rookie/room/cfg", CodeOptional};
  static void parseResult(JsonObject json, GreenHandConfigResult& out) {
    out.config.has_rookie_room = json.isTrue("has_rookie_room");
    out.config.has_chest = json.isTrue("has_chest");
    out.config.rooms = json["roominfo"].list(readNoviceRoom);
    out.config.total = json.count("total");
    out.config.games = json.count("games");
    out.config.game_for_chest = json.count("game_for_chest");
  }
};

struct GreenHandGameInfoCommand {
  static constexpr Endpoint endpoint{Get, "/rookie/game/info", CodeOptional};
  static void parseResult(JsonObject json, GreenHandGameInfoResult& out) {
    out.info.last_cards = json["last_cards"].ints();
    // The member function itself serves as the reader of an element, so this is a list of number
    // lists: [[1, 2], [3]] gives two lists of lengths 2 and 1. `last_cards` above is a single flat
    // list.
    out.info.cardinfo = json["cardinfo"].list(&JsonObject::ints);
    out.info.main_card = json.code("main_card");
    out.info.paly_type = json.code("paly_type");
  }
};

// The type decides how "reward" is to be understood: as props, or as the content of a chest. It is
// therefore read first, and for any other type the three reward fields keep their defaults.
struct GreenHandChestCommand {
  static constexpr Endpoint endpoint{Post, "/rookie/reward"};
  static void parseResult(JsonObject json, GreenHandChestResult& out) {
    out.type = json.code("type");
    if (out.type == GreenHandChestResult::Props) {
      out.rewards = json["reward"].list(readPresent);
    } else if (out.type == GreenHandChestResult::Chest) {
      // A chest is taken over when "reward" has exactly one element. With none or with several,
      // `chest` stays as it was, but the props to show are still read.
      if (const auto won = json["reward"].elements(); won.size() == 1) out.chest = readTypedChestReward(won.front());
      out.showprops = json["show_prop"].list(readTypedChestReward);
    }
  }
};

}  // namespace

bool WebManager::doGetNewUserGuideConfig(WebCallback<NewUserGuideConfigResult> done) {
  return send<NewUserGuideConfigCommand>({}, done);
}

bool WebManager::doNewUserGuideReward(WebCallback<NewUserGuideResult> done) {
  return send<NewUserGuideRewardCommand>({}, done);
}

bool WebManager::doGetGreenHandConfig(WebCallback<GreenHandConfigResult> done) {
  return send<GreenHandConfigCommand>({}, done);
}

// The variable sent is "playtype", while the reply returns its type under "paly_type". Both
// spellings belong to the protocol.
bool WebManager::doGetGreenHandGameInfo(int playtype, WebCallback<GreenHandGameInfoResult> done) {
  return send<GreenHandGameInfoCommand>({{"playtype", playtype}}, done);
}

// Both numbers are plain ints, with `type` first in the parameters but `num` first in the
// variables. The names do the matching, so the order in the request has no bearing on which value
// is which.
bool WebManager::doGetGreenHandPresent(int type, int num, WebCallback<GreenHandChestResult> done) {
  return send<GreenHandChestCommand>({{"num", num}, {"type", type}}, done);
}
