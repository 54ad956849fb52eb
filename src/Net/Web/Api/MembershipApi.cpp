// The player's membership, its configuration and the trial privileges.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/PropIds.h"

namespace {

// Reads one privilege of a level. The id is fetched first because the last three fields depend on
// it: each is read for a single kind of privilege and is 0 for the others. An entry with the id
// RoomFeeDiscount thus gets its `discount`, while `maxnum` and `rate` stay 0 even if the entry has
// such keys.
ZZPRIVILEGEINFO readPrivilege(JsonObject json) {
  const int id = json.code("privilegeid");
  return {
      .privilegeid = id,
      .money = json.gift("money"),
      .times = json.count("times"),
      .per = json.count("per"),
      .pausetime = json.seconds("pausetime"),
      .discount = id == PrivilegeId::RoomFeeDiscount ? json.count("discount") : 0,
      .maxnum = id == PrivilegeId::MoreReplays ? json.count("maxnum") : 0,
      .rate = id == PrivilegeId::SuperExpression ? json.count("rate") : 0,
  };
}

// Sorts the entries of one level into two places: gift bags go to `giftbags` under the level,
// everything else to `detail`. Code that walks through `detail` will therefore not meet the gift
// bag.
void readLevel(JsonObject privileges, int level, ZZVIPCONFIGINFO& out) {
  // Taken before the loop, so the level gets its place in `detail` even if a gift bag is all it
  // has. The loop adds to `giftbags`, a separate container, and so leaves this reference valid.
  auto& listed = out.detail[level];
  for (const JsonObject& json : privileges.elements()) {
    if (json.code("privilegeid") == PrivilegeId::GiftBag) {
      out.giftbags.emplace(level, ZZVIPGIFTBAG{static_cast<std::int64_t>(json.holding("money")),
                                               readCounts<ZZPROPINFO>(json["props"], "id", "num")});
    } else {
      listed.push_back(readPrivilege(json));
    }
  }
}

// A product appears in the map only if the reply has a list for it. For a missing one there is no
// key at all, so look it up with `find` and do not expect three entries. A new product has to be
// added to the names below, or its props are ignored.
std::map<std::string, std::vector<ZZPROPINFO>> readPropsByProduct(JsonObject json) {
  std::map<std::string, std::vector<ZZPROPINFO>> props;
  for (const char* product : {"pm_vip_year", "pm_vip_halfyear", "pm_vip_mon"})
    if (json[product].value().isList()) props[product] = readCounts<ZZPROPINFO>(json[product], "propid", "propnum");
  return props;
}

// Fills the plain fields first and then adds the levels, because readLevel needs a finished object
// to write `detail` and `giftbags` into.
ZZVIPCONFIGINFO readConfig(JsonObject json) {
  ZZVIPCONFIGINFO config{
      .datepoint = json.code("datepoint"),
      .yearpoint = json.count("yearpoint"),
      .lesspoint = json.amount("lesspoint"),
      .haveaward = json.isTrue("haveaward"),
      .isindays = json.isTrue("isindays"),
      .isdiscday = json.isTrue("isdiscday"),
      .isfirstbuy = json.isTrue("isfirstbuy"),
      .isweekexper = json.isTrue("isweekexper"),
      .firstbuyreward = readPropsByProduct(json["firstbuyreward"]),
      .vippoint = json["vippoint"].amounts(),
      .renewalfee = readPropsByProduct(json["renewalfee"]),
  };
  // The reply does not number its levels; their position does, counting from 1.
  int level = 0;
  for (const JsonObject& privileges : json["detail"].elements()) {
    // Counted before the check, so an element that is not a list still uses up its number. With a
    // list, a null and another list in "detail", the levels filled are 1 and 3, not 1 and 2.
    ++level;
    if (privileges.value().isList()) readLevel(privileges, level, config);
  }
  return config;
}

ZZVIPEXPERIENCEITEM readTrialOption(JsonObject json) {
  return {
      .privilegeid = json.code("privilegeid"),
      .name = json.text("name"),
      .desc = json.text("desc"),
      .canget = json.code("canget"),
      .status = json.code("status"),
  };
}

// Reuses the record for awarded props, of which a running privilege needs three fields; the rest
// keep their defaults.
ZAWARDPROPINFO readTimedPrivilege(JsonObject json) {
  return {
      .id = json.code("id"),
      .type = json.code("type"),
      .timeleft = json.seconds("timeleft"),
  };
}

struct VIPInfoCommand {
  static constexpr Endpoint endpoint{Get, "/vip/info", CodeOptional};
  static void parseResult(JsonObject json, VIPInfoResult& out) { out.vipinfo = readVipInfo(json); }
};

struct VIPConfigCommand {
  static constexpr Endpoint endpoint{Get, "/vip/config", CodeOptional};
  static void parseResult(JsonObject json, VIPConfigResult& out) {
    // `succeeded` relies on the common fields, which `send` reads before this call. After a failed
    // reply `config` is left as it was, and no empty configuration is built from missing keys.
    if (out.succeeded()) out.config = readConfig(json);
  }
};

struct VIPAwardCommand {
  static constexpr Endpoint endpoint{Post, "/vip/award", CodeOptional};
  static void parseResult(JsonObject json, VIPAwardResult& out) { out.money = json.holding("money"); }
};

struct VIPExperienceCommand {
  static constexpr Endpoint endpoint{Post, "/reward/weekvip", CodeOptional};
  static void parseResult(JsonObject json, VIPExperienceResult& out) {
    // Without the nested object nothing is read, not even the two extra fields below, so `vipinfo`
    // keeps its initial state.
    if (json["vipinfo"].value().isNull()) return;
    // Assigns the whole record, so the single fields have to be set after it.
    out.vipinfo = readVipInfo(json["vipinfo"]);
    // These two stand beside "vipinfo" in this reply.
    out.vipinfo.yearflag = json.code("yearflag");
    out.vipinfo.pausetime = json["privilege"].seconds("pausetime");
  }
};

struct GetVipExpOptionsCommand {
  static constexpr Endpoint endpoint{Get, "/vip/exper/info", CodeOptional};
  static void parseResult(JsonObject json, GetVipExpOptionsResult& out) {
    out.info.options = json["content"].list(readTrialOption);
    out.info.status = json.code("status");
    out.info.canget = json.code("canget");
    out.info.lefttime = json.seconds("lefttime");
  }
};

// The reply names its two privileges by separate keys instead of a list. They are stored in that
// order, "priv_1" first.
struct VipExpConfirmOptionsCommand {
  static constexpr Endpoint endpoint{Post, "/vip/exper/reward", CodeOptional};
  static void parseResult(JsonObject json, VipExpConfirmOptionResult& out) {
    out.privileges = {json.code("priv_1"), json.code("priv_2")};
  }
};

struct VIPPrivilegeInfoCommand {
  static constexpr Endpoint endpoint{Get, "/vip/get/privilegeinfo", CodeOptional};
  static void parseResult(JsonObject json, VIPPrivilegeInfoResult& out) {
    out.privileges = json["exp"].list(readTimedPrivilege);
  }
};

}  // namespace

bool WebManager::doGetVIPInfo(WebCallback<VIPInfoResult> done) { return send<VIPInfoCommand>({}, done); }

bool WebManager::doGetVIPConfig(WebCallback<VIPConfigResult> done) { return send<VIPConfigCommand>({}, done); }

bool WebManager::doGetVIPAwardInfo(WebCallback<VIPAwardResult> done) { return send<VIPAwardCommand>({}, done); }

bool WebManager::doGetVIPExperience(WebCallback<VIPExperienceResult> done) {
  return send<VIPExperienceCommand>({}, done);
}

bool WebManager::doGetVipExpOptions(WebCallback<GetVipExpOptionsResult> done) {
  return send<GetVipExpOptionsCommand>({}, done);
}

// All ids travel under the one name "id", which a list of name and value pairs written out here
// could not do for a number of ids known only at run time.
bool WebManager::doVipExpConfirmOptions(const std::vector<int>& ids, WebCallback<VipExpConfirmOptionResult> done) {
  return send<VipExpConfirmOptionsCommand>(WebVariables::repeated("id", ids), done);
}

// The reply lists the privileges under "exp", each with its remaining time.
bool WebManager::doGetMyPrivilegesInfo(WebCallback<VIPPrivilegeInfoResult> done) {
  return send<VIPPrivilegeInfoCommand>({}, done);
}
