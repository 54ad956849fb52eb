// Buying and opening chests.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/PropIds.h"

namespace {

// A chest for sale has two keys: id, a text, and chestid, a number. doBuyChest takes a text
// product id, while doOpenChest and doGetAwardListConfig take a number; the two cannot stand in
// for each other.
ZZCHESTCONFIG readChestForSale(JsonObject json) {
  return {
      .type = json.code("type"),
      .id = json.text("id"),
      .name = json.text("name"),
      .desc = json.text("desc"),
      .icon = json.code("icon"),
      .cost = json.amount("cost"),
      .chestid = json.code("chestid"),
      .num = json.count("num"),
  };
}

// Extends the shared reward reader with the chest and the time. Both have to be set after it,
// because its result replaces the whole record.
CHESTREWARDINFO readPastReward(JsonObject json) {
  CHESTREWARDINFO reward = readChestReward(json);
  reward.chestid = json.code("chestid", PropId::Chest);
  reward.time = json.text("time");
  return reward;
}

struct ChestConfigCommand {
  static constexpr Endpoint endpoint{Get, "/chest/config"};
  static void parseResult(JsonObject json, ChestConfigResult& out) {
    out.content = json["content"].list(readChestForSale);
    out.publicurl = json.text("publicurl");
  }
};

struct ChestRecordCommand {
  static constexpr Endpoint endpoint{Get, "/chest/record"};
  static void parseResult(JsonObject json, ChestRecordResult& out) { out.record = json["record"].list(readPastReward); }
};

// Both commands that buy carry Once; opening a chest, though also a Post, does not. A new command
// has to make that choice for itself.
struct BuyChestCommand {
  static constexpr Endpoint endpoint{Post, "/chest/shop/buy", Once};
  static void parseResult(JsonObject json, BuyChestResult& out) {
    // The cast changes the type and checks no range.
    out.totalcoin = static_cast<std::int64_t>(json.holding("totalcoin"));
    out.num = json.quantity("num");
    out.chestid = json.code("chestid");
  }
};

struct OpenChestCommand {
  static constexpr Endpoint endpoint{Post, "/open/multi/chest"};
  static void parseResult(JsonObject json, OpenChestResult& out) {
    // The awards come as one flat list, however many chests num asked for.
    out.awardinfo = json["awardinfo"].list(readOpenedChest);
  }
};

// The request has no variables: neither which chests nor how many is said on this side, and the
// name alone speaks of three.
struct BuyThreeChestCommand {
  static constexpr Endpoint endpoint{Post, "/buy/other/chest", Once};
  static void parseResult(JsonObject json, BuyThreeChestResult& out) {
    out.prop_list = json["prop_list"].list(readTypedChestReward);
  }
};

struct ChestRewardConfigCommand {
  static constexpr Endpoint endpoint{Get, "/get/chest/awardlist"};
  static void parseResult(JsonObject json, ChestRewardConfigResult& out) {
    // Uses the shared reader as it is, without the chest and time that readPastReward adds.
    out.awardlist = json["awardlist"].list(readChestReward);
  }
};

}  // namespace

bool WebManager::doGetShopConfig(WebCallback<ChestConfigResult> done) { return send<ChestConfigCommand>({}, done); }

bool WebManager::doGetChestRecord(WebCallback<ChestRecordResult> done) { return send<ChestRecordCommand>({}, done); }

bool WebManager::doBuyChest(Text productId, WebCallback<BuyChestResult> done) {
  return send<BuyChestCommand>({{"productid", productId}}, done);
}

bool WebManager::doOpenChest(int chestId, int num, WebCallback<OpenChestResult> done) {
  return send<OpenChestCommand>({{"chestid", chestId}, {"num", num}}, done);
}

bool WebManager::doBuyThreeChest(WebCallback<BuyThreeChestResult> done) { return send<BuyThreeChestCommand>({}, done); }

bool WebManager::doGetAwardListConfig(int chestId, WebCallback<ChestRewardConfigResult> done) {
  return send<ChestRewardConfigCommand>({{"chestid", chestId}}, done);
}
