// The exchange of coupons and beans for prizes.
#include "Net/Web/Api/Operation.h"
#include "Records/Web/Exchange.h"

namespace {

// Does not read lefttime, which therefore keeps its default wherever this reader is used alone.
// Designated initializers have to follow the order of the record's fields, so a field moved there
// must move here too.
EXCHANGEINFOCONFIG readGoods(JsonObject json) {
  return {
      .counttotal = json.count("counttotal"),
      .countleft = json.count("countleft"),
      .pricetype = json.code("pricetype"),
      .extra = json.real("extra"),
      .pricevalue = json.amount("pricevalue"),
      .iconid = json.code("iconid"),
      .icontype = json.code("icontype"),
      .iconurl = json.text("iconurl"),
      .goodsid = json.text("goodsid"),
      .goodsdesc = json.text("goodsdesc"),
      .goodsname1 = json.text("goodsname1"),
      .type = json.code("type"),
  };
}

// Used for ticketlist of the exchange info; the other lists of goods go through readGoods and have
// no time left.
EXCHANGEINFOCONFIG readTimedGoods(JsonObject json) {
  EXCHANGEINFOCONFIG goods = readGoods(json);
  goods.lefttime = json.seconds("lefttime");
  return goods;
}

// Each element is an object with this one key, and the list becomes plain strings: two objects
// holding "a" and "b" give "a", "b".
std::string readRefillTime(JsonObject json) { return json.text("feerefreshtime"); }

EXCHANGEFEEPLAYERRESULT readWinner(JsonObject json) {
  return {
      .nick = json.text("nick"),
      .time = json.text("time"),
      .name = json.text("name"),
  };
}

// Reads an order from the top level of a reply, shared by all the commands that place one. It
// leaves money unset, since only one of them has a use for it.
EXCHANGETICKETRESULT readOrder(JsonObject json) {
  return {
      .orderid = json.text("orderid"),
      .type = json.code("type"),
      .status = json.code("status"),
      .ticket = json.count("ticket"),
      .name = json.text("name"),
  };
}

EXCHANGEREWARDVO readPastOrder(JsonObject json) {
  return {
      .orderid = json.text("orderid"),
      .freshtime = json.text("freshtime"),
      .name = json.text("name"),
      .status = json.code("status"),
      .type = json.code("type"),
  };
}

struct ExchangeInfoCommand {
  static constexpr Endpoint endpoint{Get, "/ticket/cfg"};
  static void parseResult(JsonObject json, ExchangeInfoResult& out) {
    out.ticketlist = json["ticketlist"].list(readTimedGoods);
    out.moneylist = json["moneylist"].list(readGoods);
    out.tickettimelist = json["tickettimelist"].list(readRefillTime);
    out.feeuserlist = json["feeuserlist"].list(readWinner);
  }
};

struct ExchangeTicketMoneyCommand {
  static constexpr Endpoint endpoint{Post, "/ticket/money/deliver", Once};
  static void parseResult(JsonObject json, ExchangeTicketMoneyResult& out) {
    out.order = readOrder(json);
    // Has to follow the line above, which replaces the whole order and would wipe the money.
    out.order.money = json.amount("money");
  }
};

// Shares its result type with ExchangeTicketMoneyCommand, but fills other parts: here ticketlist
// is set and order.money is not, there it is the other way round.
struct ExchangeTicketPropCommand {
  static constexpr Endpoint endpoint{Post, "/ticket/prop/deliver", Once};
  static void parseResult(JsonObject json, ExchangeTicketMoneyResult& out) {
    out.order = readOrder(json);
    out.ticketlist = json["ticketlist"].list(readGoods);
  }
};

// Inherits parseResult and hides the endpoint of its base, so a change to the prop parser changes
// this command as well. This is the request that carries mobile, and the one in these commands
// marked Confidential. Once has to be repeated, because nothing of the base's endpoint is merged
// in.
struct ExchangeTicketFeeCommand : ExchangeTicketPropCommand {
  static constexpr Endpoint endpoint{Post, "/ticket/fee/deliver", Confidential | Once};
};

struct ExchangeMoneyPropCommand {
  static constexpr Endpoint endpoint{Post, "/money/exchange", Once};
  static void parseResult(JsonObject json, ExchangeMoneyPropResult& out) {
    out.propid = json.code("propid");
    out.propnum = json.quantity("propnum");
    // The money goes to the result itself and is read as a bigAmount; order.money stays unset,
    // unlike after ExchangeTicketMoneyCommand.
    out.money = json.bigAmount("money");
    out.order = readOrder(json);
    out.moneyexchangelist = json["moneyexchangelist"].list(readGoods);
  }
};

struct ExchangeRewardInfoCommand {
  static constexpr Endpoint endpoint{Get, "/exchange/record"};
  static void parseResult(JsonObject json, ExchangeRewardInfoResult& out) {
    // The page is read back from the reply, so a callback can tell which page the records belong
    // to without remembering what it asked for.
    out.page = json.count("page");
    out.totalpage = json.count("totalpage");
    out.records = json["records"].list(readPastOrder);
  }
};

}  // namespace

bool WebManager::doGetExchangeFeeInfo(WebCallback<ExchangeInfoResult> done) {
  return send<ExchangeInfoCommand>({}, done);
}

bool WebManager::doExchangeTicketMoney(int num, WebCallback<ExchangeTicketMoneyResult> done) {
  return send<ExchangeTicketMoneyCommand>({{"num", num}}, done);
}

// Three texts in a row: swapping two of them still compiles, so callers have to mind the order.
bool WebManager::doExchangeTicketFee(Text goodsid, Text mobile, Text orderid,
                                     WebCallback<ExchangeTicketMoneyResult> done) {
  return send<ExchangeTicketFeeCommand>({{"goodsid", goodsid}, {"mobile", mobile}, {"orderid", orderid}}, done);
}

bool WebManager::doExchangeTicketProp(Text goodsid, WebCallback<ExchangeTicketMoneyResult> done) {
  return send<ExchangeTicketPropCommand>({{"goodsid", goodsid}}, done);
}

bool WebManager::doExchangeMoneyProp(Text goodsid, int num, WebCallback<ExchangeMoneyPropResult> done) {
  return send<ExchangeMoneyPropCommand>({{"goodsid", goodsid}, {"num", num}}, done);
}

bool WebManager::doGetExchangeRewardInfo(int page, WebCallback<ExchangeRewardInfoResult> done) {
  return send<ExchangeRewardInfoCommand>({{"page", page}}, done);
}
