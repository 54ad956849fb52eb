// Welcome gifts, comeback rewards, gift codes and the channel's gifts.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Gifts.h"

namespace {

// Fixes the record type of the shared template, so that it can be handed to list as a plain
// function.
ZAWARDPROPINFO readGiftProp(JsonObject json) { return readDescribedProp<ZAWARDPROPINFO>(json); }

MEETINGGIFT readWelcomeGift(JsonObject json) {
  MEETINGGIFT gift{
      .giftid = json.code("giftid"),
      .daydesc = json.text("daydesc"),
      .pictureurl = json.text("pictureurl"),
      .bfinish = json.isTrue("bfinish"),
      .benable = json.isTrue("benable"),
  };
  // Sorts the props into two lists and keeps their order within each: of reward, privilege,
  // reward, the first and third go to rewards and the second to privileges.
  for (const ZAWARDPROPINFO& prop : json["prop"].list(readGiftProp))
    (prop.type == prop_kind::Privilege ? gift.privileges : gift.rewards).push_back(prop);
  return gift;
}

TASKREWARDLIST readComebackReward(JsonObject json) {
  return {
      .propid = json.code("propid"),
      .propnum = json.quantity("propnum"),
  };
}

// Several fields are named differently from their keys: id comes from taskid, total from request
// and extra from canget. Search for the key, not the field, when the reply changes.
TaskList readComebackTask(JsonObject json) {
  return {
      .id = json.code("taskid"),
      .desc = json.text("desc"),
      .status = json.code("status"),
      .total = json.code("request"),
      .extra = json.nonZero("canget"),
      .rewardlist = json["reward"].list(readComebackReward),
  };
}

// The key taskid means the group here, but a single task one level down. "content" is nested in
// the same way: the outer one lists groups, the inner one the tasks of a group.
ZZUSERCOMEBACKITEM readComebackGroup(JsonObject json) {
  return {
      .taskid = json.code("taskid"),
      .tasks = json["content"].list(readComebackTask),
      .desc = json.text("desc"),
  };
}

GIFTEXCHANGEREWARDINFO readCodeReward(JsonObject json) {
  return {
      .id = json.code("id"),
      .num = json.quantity("num"),
      .type = json.code("type"),
      .leftime = json.seconds("leftime"),
      .name = json.text("name"),
      .url = json.text("url"),
  };
}

// Does not set hasReceive, because the reply to taking a gift goes through this reader too and no
// chance is read from it.
EXCUSIVEGIFTINFO readChannelGift(JsonObject json) {
  return {.rewdid = json.code("rewdid"), .reward = readCounts<EXCUSIVEGIFTITEM>(json["reward"], "id", "num")};
}

EXCUSIVEGIFTINFO readOfferedChannelGift(JsonObject json) {
  EXCUSIVEGIFTINFO gift = readChannelGift(json);
  // No chance left counts as received: chance 0 gives true, chance 1 gives false.
  gift.hasReceive = json.count("chance") == 0;
  return gift;
}

struct MeetingGiftCfgCommand {
  static constexpr Endpoint endpoint{Get, "/get/welcome/gift/cfg"};
  static void parseResult(JsonObject json, MeetingGiftCfgResult& out) {
    out.hasgift = json.isTrue("hasgift");
    out.auto_in = json.isTrue("auto_in");
    // Relies on hasgift having been set above; without a gift, cfg is left as it was even if the
    // reply has one.
    if (out.hasgift) out.cfg = json["cfg"].list(readWelcomeGift);
  }
};

struct MeetingGiftAwardCommand {
  static constexpr Endpoint endpoint{Post, "/welcome/gift"};
  static void parseResult(JsonObject json, MeetingGiftAwardResult& out) {
    out.prop = json["prop"].list(readGiftProp);
    // Taking a gift also brings the configuration anew, here read without asking for hasgift.
    out.cfg = json["cfg"].list(readWelcomeGift);
  }
};

struct UserComebackInfoCommand {
  static constexpr Endpoint endpoint{Get, "/comeback/info", CodeOptional};
  static void parseResult(JsonObject json, UserComebackInfoResult& out) {
    // Picks the two known groups by id, not by position. A group with another id is dropped, a
    // missing one leaves its default, and of two with the same id the later wins: Login, Play,
    // Login fills first from the third.
    for (const ZZUSERCOMEBACKITEM& group : json["content"].list(readComebackGroup)) {
      if (group.taskid == ComebackGroup::Login) out.info.first = group;
      if (group.taskid == ComebackGroup::Play) out.info.second = group;
    }
    out.info.title = json.text("title");
    out.info.desc = json.text("desc");
    out.info.games = json.count("games");
    out.info.awardEndtime = json.seconds("awardEndtime");
  }
};

struct UserComebackRewardCommand {
  static constexpr Endpoint endpoint{Post, "/comeback/reward", CodeOptional};
  static void parseResult(JsonObject json, UserComebackRewardResult& out) {
    out.reward = json["reward"].list(readComebackReward);
  }
};

// The request carries the gift code itself, and it is the one command here marked Confidential.
struct GiftExchangeCommand {
  static constexpr Endpoint endpoint{Post, "/exchangecode/exchange", Confidential};
  static void parseResult(JsonObject json, GiftExchangeResult& out) { out.info = json["info"].list(readCodeReward); }
};

struct ExcusiveGiftCommand {
  static constexpr Endpoint endpoint{Get, "/check/channel/reward"};
  static void parseResult(JsonObject json, ExcusiveGiftResult& out) {
    // After a refusal the list stays untouched, so a callback has to look at succeeded() before it
    // takes an empty list for "no gifts".
    if (out.succeeded()) out.info = json["info"].list(readOfferedChannelGift);
  }
};

struct GetExcusiveGiftCommand {
  static constexpr Endpoint endpoint{Get, "/get/channel/reward"};
  static void parseResult(JsonObject json, GetExcusiveGiftResult& out) {
    // The single gift lies at the top level of the reply, whereas the check above finds its gifts
    // under "info".
    if (out.succeeded()) out.gift = readChannelGift(json);
  }
};

}  // namespace

bool WebManager::doGetMeetingGiftCfg(WebCallback<MeetingGiftCfgResult> done) {
  return send<MeetingGiftCfgCommand>({}, done);
}

bool WebManager::doGetMeetingGiftAward(int giftid, WebCallback<MeetingGiftAwardResult> done) {
  return send<MeetingGiftAwardCommand>({{"giftid", giftid}}, done);
}

bool WebManager::doGetUserComebackInfo(WebCallback<UserComebackInfoResult> done) {
  return send<UserComebackInfoCommand>({}, done);
}

// Both numbers go out under bare names, the group as id1 and the task as id2. They match taskid of
// ZZUSERCOMEBACKITEM and id of TaskList; swapped, they would still compile.
bool WebManager::doGetUserComebackReward(int groupId, int taskId, WebCallback<UserComebackRewardResult> done) {
  return send<UserComebackRewardCommand>({{"id1", groupId}, {"id2", taskId}}, done);
}

bool WebManager::doGiftExchange(Text code, WebCallback<GiftExchangeResult> done) {
  return send<GiftExchangeCommand>({{"code", code}}, done);
}

// Asks about several gifts in one request, under the same name rewdid that doGetExcusiveGift uses
// for one.
bool WebManager::doCheckExcusiveGift(const std::vector<int>& giftIds, WebCallback<ExcusiveGiftResult> done) {
  return send<ExcusiveGiftCommand>(WebVariables::repeated("rewdid", giftIds), done);
}

bool WebManager::doGetExcusiveGift(int giftId, WebCallback<GetExcusiveGiftResult> done) {
  return send<GetExcusiveGiftCommand>({{"rewdid", giftId}}, done);
}
