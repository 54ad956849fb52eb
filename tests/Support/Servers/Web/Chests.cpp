// The chest shop and the gift codes at the web stand-in: purchases at the configured prices in coins, openings that
// draw from the kind's prizes into the bag, and codes that pay once.
#include "Records/PropIds.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

constexpr int UNKNOWN_CHEST = 1901, NO_CHEST_HELD = 1902, UNKNOWN_CODE = 1911, CODE_USED = 1912, TOO_POOR = 1402;

/// Beans to the purse, the rest to the bag.
void pay(Person& player, int propId, int num) {
  if (propId == PropId::Beans) {
    player.beans += num;
  } else if (propId == PropId::Coins) {
    player.coins += num;
  } else {
    stock(player, propId, num);
  }
}

const Value& offerWithId(const Value& id) {
  static const Value none;
  for (const Value& offer : webOperations().at("/chest/config")["reply"]["content"].asList())
    if (offer["id"] == id) return offer;
  return none;
}

bool charge(Person& player, std::int64_t coins) {
  if (player.coins < coins) return false;
  player.coins -= coins;
  return true;
}

}  // namespace

void Backend::sellChest(Work& work) {
  const Value product = work.call["productid"];
  const Value& offer = offerWithId(product);
  if (offer.isNull()) return work.refuse(UNKNOWN_CHEST, "宝箱不存在");
  bool paid = false;
  account_.change(cause::CHEST, [&](Person& player) { paid = charge(player, offer["cost"].asInt64()); });
  if (!paid) return work.refuse(TOO_POOR, "星柚币不足");
  work.variables.merge(ValueMap{{"$num", offer["num"]}, {"$chestid", offer["chestid"]}});
}

/// Each chest gives the next prize of the list for its kind, the member's chest doubled.
void Backend::openChests(Work& work) {
  const int chest = Value(work.call["chestid"]).asInt();
  const int count = std::max(0, Value(work.call["num"]).asInt());
  const ValueList& prizes = webOperations().at("/get/chest/awardlist")["reply"]["awardlist"].asList();
  ValueList opened;
  account_.change(cause::CHEST, [&](Person& player) {
    for (int i = 0; i < count && !prizes.empty(); ++i) {
      const Value& prize = prizes[chestsOpened_[chest]++ % prizes.size()];
      const int multiple = chest == PropId::VipChest ? 2 : 1;
      pay(player, prize["propid"].asInt(), prize["propnum"].asInt() * multiple);
      ValueMap line = prize.asMap();
      line["multiple"] = multiple;
      opened.push_back(line);
    }
  });
  work.variables["$awardinfo"] = opened;
}

/// A chest of either kind that the bag holds, where its task put it, opens and leaves the bag. Its prize is the
/// reply's, which the reply's credit pays, and a member's is twice that.
void Backend::openTaskChest(Work& work) {
  const int chest = Value(work.call["chestid"]).asInt();
  if (chest != PropId::Chest && chest != PropId::VipChest) return work.refuse(UNKNOWN_CHEST, "宝箱不存在");
  bool held = false, member = false;
  ValueMap award = webOperations().at(work.call.path)["reply"]["awardinfo"].asMap();
  account_.change(cause::CHEST, [&](Person& player) {
    const auto prop = std::ranges::find(player.bag, chest, &HeldProp::id);
    if (!(held = prop != player.bag.end() && prop->num > 0)) return;
    --prop->num;
    if ((member = isValidMember(player.membership))) pay(player, award["propid"].asInt(), award["propnum"].asInt());
  });
  if (!held) return work.refuse(NO_CHEST_HELD, "您没有可以打开的宝箱");
  if (!member) return;
  award["multiple"] = 2;
  work.keys["awardinfo"] = award;
}

/// The three chests left by a task's chest, at the prices that its opening announced.
void Backend::sellOtherChests(Work& work) {
  std::int64_t price = 0;
  for (const Value& offer : webOperations().at("/open/chest")["reply"]["other_three"].asList()) {
    price += offer["price"].asInt64();
  }
  bool paid = false;
  account_.change(cause::CHEST, [&](Person& player) {
    if (!(paid = charge(player, price))) return;
    for (const Value& prop : webOperations().at(work.call.path)["reply"]["prop_list"].asList()) {
      pay(player, prop["propid"].asInt(), prop["propnum"].asInt());
    }
  });
  if (!paid) work.refuse(TOO_POOR, "星柚币不足");
}

void Backend::redeemGiftCode(Work& work) {
  const std::string code = work.call["code"];
  const Value& rewards = webOperations().at(work.call.path)["codes"][code];
  if (rewards.isNull()) return work.refuse(UNKNOWN_CODE, "兑换码不存在或已过期");
  if (!codesUsed_.insert(code).second) return work.refuse(CODE_USED, "该兑换码已使用");
  account_.change(cause::GIFT, [&](Person& player) {
    for (const Value& reward : rewards.asList()) pay(player, reward["id"].asInt(), reward["num"].asInt());
  });
  work.variables["$info"] = rewards;
}

}  // namespace support
