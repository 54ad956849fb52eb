// Orders for the payment kits, deliveries, discounts and the first-purchase offer.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Payment.h"

namespace {

ZZPAYMENTORDER readOrder(JsonObject json) {
  return {
      .orderid = json.text("orderid"),
      .status = json.code("status"),
      .product_type = json.code("product_type"),
  };
}

// Reads two separate lists: the orders with their status, and the goods delivered. The goods are
// not tied to single orders in the result. Their keys are "prop_id" and "prop_num", with
// underscores, unlike "propid" and "propnum" elsewhere.
void parseDeliverResult(JsonObject json, DeliverResult& out) {
  out.orders = json["orders"].list(readOrder);
  out.award.reward = readCounts<ZAWARDPROPINFO>(json["goods"], "prop_id", "prop_num");
}

// The values are kept as the text in which they arrive, including `amount`; `sdkchannel` alone is
// read as a number. Code that wants to calculate with the amount has to convert it first.
struct KavrelGetOrderCommand {
  static constexpr Endpoint endpoint{Get, "/kavrel/getorder/v3", Confidential};
  static void parseResult(JsonObject json, KavrelGetOrderResult& out) {
    out.productname = json.text("productname");
    out.productdesc = json.text("productdesc");
    out.applicationid = json.text("applicationid");
    out.requestid = json.text("requestid");
    out.amount = json.text("amount");
    out.merchantid = json.text("merchantid");
    out.servicecatalog = json.text("servicecatalog");
    out.merchantname = json.text("merchantname");
    out.sdkchannel = json.code("sdkchannel");
    out.url = json.text("url");
    out.currency = json.text("currency");
    out.country = json.text("country");
    out.urlver = json.text("urlver");
    out.extreserved = json.text("extreserved");
    out.sign = json.text("sign");
  }
};

struct AliGetOrderCommand {
  static constexpr Endpoint endpoint{Get, "/alipay/getorder", Confidential};
  static void parseResult(JsonObject json, AliGetOrderResult& out) {
    out.orderinfo = json.text("orderinfo");
    out.sign = json.text("sign");
  }
};

// Unlike the text fields around it, `timestamp` is read as a number, so whoever passes it on as
// text has to format it.
struct WeChatGetOrderCommand {
  static constexpr Endpoint endpoint{Get, "/wechat/getorder", Confidential};
  static void parseResult(JsonObject json, WeChatGetOrderResult& out) {
    out.partnerid = json.text("partnerid");
    out.noncestr = json.text("noncestr");
    out.package = json.text("package");
    out.prepayid = json.text("prepayid");
    out.timestamp = json.code("timestamp");
    out.sign = json.text("sign");
  }
};

// Here the price is read as a numeric amount, not as text like the `amount` of the Kavrel order.
struct PpGetOrderCommand {
  static constexpr Endpoint endpoint{Get, "/pp/getorder", Confidential};
  static void parseResult(JsonObject json, PpGetOrderResult& out) {
    out.orderid = json.text("orderid");
    out.notifyurl = json.text("notifyurl");
    out.totalfee = json.amount("totalfee");
  }
};

// Uses the free function through a constant pointer, which `send` calls just like a static method.
struct PurchaseDeliverCommand {
  static constexpr Endpoint endpoint{Post, "/purchase/deliver"};
  static constexpr auto parseResult = parseDeliverResult;
};

struct GetDiscountCommand {
  static constexpr Endpoint endpoint{Get, "/purchase/discount"};
  static void parseResult(JsonObject json, GetDiscountResult& out) {
    // Turns the list into pairs of payment method and discount. The discount is read as a real
    // number, so fractions survive. An empty list leaves `discounts` without entries.
    for (const JsonObject& entry : json["list"].elements())
      out.discounts.emplace(PayType{entry.code("method")}, entry.real("discount"));
  }
};

// The offer is read from "fcCfg" whatever the status says, so check `status` before showing it.
struct CheckFirstChargeCommand {
  static constexpr Endpoint endpoint{Get, "/firstcharge/check"};
  static void parseResult(JsonObject json, CheckFirstChargeResult& out) {
    out.status = json.code("status");
    out.offer = readOfferGoods(json["fcCfg"]);
  }
};

}  // namespace

// Asks for an order and delivers its data to `done`; starting the payment with it is left to the
// caller. The keys are written in lower case, unlike the parameter names.
bool WebManager::doKavrelGetOrder(Text productId, Text appId, Text payId, WebCallback<KavrelGetOrderResult> done) {
  return send<KavrelGetOrderCommand>({{"productid", productId}, {"appid", appId}, {"payid", payId}}, done);
}

bool WebManager::doAliGetOrder(Text productId, WebCallback<AliGetOrderResult> done) {
  return send<AliGetOrderCommand>({{"productid", productId}}, done);
}

// Takes the app id from the caller, whereas doWeChatLogin reads it from the settings.
bool WebManager::doWeChatGetOrder(Text productId, Text appId, WebCallback<WeChatGetOrderResult> done) {
  return send<WeChatGetOrderCommand>({{"productid", productId}, {"appid", appId}}, done);
}

bool WebManager::doPpGetOrder(Text productId, WebCallback<PpGetOrderResult> done) {
  return send<PpGetOrderCommand>({{"productid", productId}}, done);
}

// Names no order in its variables. The caller learns from `orders` in the result which ones the
// reply concerns, and should be ready for several or none.
bool WebManager::doPurchaseDeliver(WebCallback<DeliverResult> done) { return send<PurchaseDeliverCommand>({}, done); }

bool WebManager::doGetDiscounts(WebCallback<GetDiscountResult> done) { return send<GetDiscountCommand>({}, done); }

bool WebManager::doCheckFirstCharge(WebCallback<CheckFirstChargeResult> done) {
  return send<CheckFirstChargeCommand>({}, done);
}
