// The shop, and purchases with coins.
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Shop.h"

namespace {

// Both the shop page and the "cfg" of a purchase reply are read through here, so a new key or a
// changed default reaches the two lists alike.
ZZSHOPITEMINFO readItem(JsonObject json) {
  return {
      .type = SHOP_TYPE{json.code("type")},
      .id = json.text("id"),
      .name = json.text("name"),
      .desc = json.text("desc"),
      .cuxiao = json.text("cuxiao"),
      .firstdesc = json.text("firstdesc"),
      .icon = json.code("icon"),
      .style = json.code("style"),
      .cost = json.amount("cost"),
      .zhekou = json.real("zhekou"),
      .buypropid = json.code("buypropid"),
  };
}

ZZPROPINFO readBoughtProp(JsonObject json) {
  ZZPROPINFO prop{.id = json.code("propid"), .type = json.code("type")};
  // The type decides which keys are read. A Counted prop takes "propnum", a Timed one takes
  // "propnum" and also "timeleft", and any other type keeps the initial num and time even if the
  // reply has those keys.
  if (prop.type == prop_kind::Counted || prop.type == prop_kind::Timed) prop.num = json.quantity("propnum");
  if (prop.type == prop_kind::Timed) prop.time = json.seconds("timeleft");
  return prop;
}

ZZBUYRESULT readPurchase(JsonObject json) {
  ZZBUYRESULT purchase;
  purchase.coin = json.amount("coin");
  purchase.props = json["props"].list(readBoughtProp);
  // Without a "viptype" the record keeps its initial vipinfo, so an empty object is not taken for
  // a membership.
  if (json["vipinfo"].has("viptype")) purchase.vipinfo = readVipInfo(json["vipinfo"]);
  purchase.vippackage = readCounts<ZAWARDPROPINFO>(json["vippackage"], "propid", "propnum");
  purchase.xufei_reward = readCounts<ZAWARDPROPINFO>(json["xufei_reward"], "propid", "num");
  // The version and the goods below are read whether or not "cfg" is there, so hasCfg is what
  // tells a missing configuration from an empty one.
  purchase.hasCfg = !json["cfg"].value().isNull();
  purchase.cfg.ver = json["cfg"].code("ver");
  purchase.cfg.content = json["cfg"]["content"].list(readItem);
  // readItem has filled firstdesc by now; goods that come with a purchase must not show it, unlike
  // those from doGetShopInfo.
  for (ZZSHOPITEMINFO& item : purchase.cfg.content) item.firstdesc.clear();
  return purchase;
}

struct ShopInfoCommand {
  static constexpr Endpoint endpoint{Get, "/shop/config"};
  static void parseResult(JsonObject json, ShopInfoResult& out) {
    out.type = SHOP_TYPE{json.code("type")};
    out.config.ver = json.code("ver");
    out.config.content = json["content"].list(readItem);
    out.config.adurl = json.text("adurl");
    for (const int goods : json["double_reward"].ints()) out.config.double_reward.push_back(GoodsName{goods});
  }
};

struct ShopBuyItemCommand {
  static constexpr Endpoint endpoint{Post, "/shop/buy", Endpoint::Once};
  static void parseResult(JsonObject json, ShopBuyItemResult& out) {
    // A refused purchase leaves before the balance and out.purchase are touched.
    if (!out.succeeded()) return;
    // The check for an integer keeps a reply without "totalcoin" from overwriting the balance in
    // the user model.
    if (json["totalcoin"].value().isInteger()) models().getUserModel()->updateMyCoin(json.holding("totalcoin"));
    out.purchase = readPurchase(json);
  }
};

// No parseResult here: the callback takes a plain WebResult, as the reply has no fields to hand
// over.
struct AutoBuyPropCommand {
  static constexpr Endpoint endpoint{Post, "/shop/willbuy/setprop"};
};

struct GetAutoBuyPropInfoCommand {
  static constexpr Endpoint endpoint{Get, "/shop/willbuy/getprop"};
  static void parseResult(JsonObject json, GetAutoBuyPropInfoResult& out) {
    out.item.id = json.text("productid");
    out.item.amount = json.quantity("productnum");
  }
};

}  // namespace

bool WebManager::doGetShopInfo(SHOP_TYPE type, WebCallback<ShopInfoResult> done) {
  return send<ShopInfoCommand>({{"type", type}}, done);
}

bool WebManager::doShopbuyItem(Text productId, int num, WebCallback<ShopBuyItemResult> done) {
  // The quantity is sent as "product_num" here but as "productnum" in doAutoBuyProp, so the two
  // key lists are not interchangeable.
  return send<ShopBuyItemCommand>({{"productid", productId}, {"product_num", num}}, done);
}

bool WebManager::doAutoBuyProp(Text productId, int num, WebCallback<WebResult> done) {
  return send<AutoBuyPropCommand>({{"productid", productId}, {"productnum", num}}, done);
}

bool WebManager::doGetAutoBuyPropInfo(WebCallback<GetAutoBuyPropInfoResult> done) {
  return send<GetAutoBuyPropInfoCommand>({}, done);
}
