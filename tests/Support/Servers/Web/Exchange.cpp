// The web stand-in's prize exchange: the goods for tickets with their stock, the deliveries that spend tickets or
// beans, and the player's records with a failed phone-fee order to deliver again.
#include <fmt/format.h>

#include <algorithm>

#include "Records/PropIds.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

// TICKETS_SHORT answers a lack of tickets and NOT_AFFORDABLE a lack of beans; FEE_SOLD_OUT is
// given for any ticket goods that have run out, not only phone fees.
constexpr int NO_SUCH_GOODS = 1701, TICKETS_SHORT = 1702, NO_SUCH_ORDER = 1703, NOT_AFFORDABLE = 1402;
constexpr int FEE_SOLD_OUT = 1057;
// No order is recorded as Failed here: such a status can only come with the records first read
// from the replies.
enum OrderStatus { Submitted = 1, Credited = 3, Failed = 4 };
constexpr int BEANS_A_TICKET = 100;

int numberIn(const WebCall& call, const std::string& name) { return Value(call[name]).asInt(); }

// The pointer leads into the caller's list, so a change to the goods changes that list; it is null
// when no id matches.
Value* findGoods(ValueList& goods, const std::string& id) {
  const auto found = std::ranges::find_if(goods, [&](const Value& each) { return each["goodsid"].asString() == id; });
  return found == goods.end() ? nullptr : &*found;
}

}  // namespace

// The list is read at first use and kept, so that the stock counted down by earlier sales is not
// reset by the next call.
ValueList& Backend::ticketGoods() {
  if (ticketGoods_.empty()) ticketGoods_ = sharedReply("coupon_goods").asList();
  return ticketGoods_;
}

// A flag marks the reading, since an empty list is a valid state for a player without orders.
ValueList& Backend::records() {
  if (!recordsRead_) records_ = sharedReply("exchange_records").asList();
  recordsRead_ = true;
  return records_;
}

// Called once the payment has gone through. The order numbers count up from e2001, and the new
// entry goes to the front to keep the newest first.
void Backend::record(Work& work, const Value& goods, int status, std::int64_t tickets) {
  const std::string order = fmt::format("e{}", 2000 + ++exchanges_);
  const int kind = goods["type"].asInt();
  records().insert(records().begin(), Value{{"orderid", order},
                                            {"freshtime", "2024-06-02 09:30"},
                                            {"name", goods["goodsname1"]},
                                            {"status", status},
                                            {"type", kind}});
  work.variables.merge(ValueMap{{"$order", order}, {"$goods_name", goods["goodsname1"]}, {"$spent", tickets}});
}

// The order of steps matters: stock, then payment, then the count and the record, so a refusal
// changes neither the tickets nor the stock.
bool Backend::sellForTickets(Work& work, Value& goods, int status) {
  const std::int64_t price = goods["pricevalue"].asInt64();
  const int left = goods["countleft"].asInt();
  if (left == 0) {
    work.refuse(FEE_SOLD_OUT, "这个商品已被抢光了");
    return false;
  }
  bool paid = false;
  account_.change(cause::EXCHANGE, [&](Person& player) {
    // The price is checked and taken within the same change; `paid` carries the outcome out of the
    // lambda.
    if ((paid = player.hold(PropId::ExchangeCoupon).num >= price)) player.hold(PropId::ExchangeCoupon).num -= price;
  });
  if (!paid) {
    work.refuse(TICKETS_SHORT, "兑换券不足");
    return false;
  }
  // A stock of 1 becomes 0 and the next buyer is refused, while a negative count is never lowered
  // and so never runs out.
  if (left > 0) goods.set("countleft", left - 1);
  record(work, goods, status, price);
  // The goods are sent again after the count is lowered, so the reply shows the new stock.
  work.variables["$coupon_goods"] = ticketGoods();
  return true;
}

/// So many tickets for a hundred beans each, and the bonus of the first goods.
void Backend::exchangeForBeans(Work& work) {
  const std::int64_t tickets = numberIn(work.call, "num");
  // The beans must stand first in the list of goods, and the list must not be empty.
  const Value& beans = ticketGoods().front();
  // With an "extra" of 0.25, 5 tickets give 500 * 1.25 = 625 beans; a fraction of a bean is
  // dropped.
  const auto credit =
      static_cast<std::int64_t>(static_cast<double>(tickets * BEANS_A_TICKET) * (1 + beans["extra"].asDouble()));
  bool paid = false;
  account_.change(cause::EXCHANGE, [&](Person& player) {
    // Without the lower bound a negative number would pass the second test and add tickets to the
    // bag.
    if ((paid = tickets >= 1 && player.hold(PropId::ExchangeCoupon).num >= tickets)) {
      player.hold(PropId::ExchangeCoupon).num -= tickets;
      player.beans += credit;
    }
  });
  if (!paid) return work.refuse(TICKETS_SHORT, "兑换券不足");
  Value goods = beans;
  // The record is named after the beans credited, such as 625豆, rather than after the goods.
  goods.set("goodsname1", fmt::format("{}豆", credit));
  record(work, goods, Credited, tickets);
  work.variables["$credited"] = credit;
}

/// A new order, or a failed one delivered again; both wait for the operator.
void Backend::exchangeForFee(Work& work) {
  if (const std::string order = work.call["orderid"]; !order.empty()) {
    const auto found = std::ranges::find_if(records(), [&](const Value& each) {
      // Only a failed order matches. Once it is set to Submitted below, asking for it again is
      // refused.
      return each["orderid"].asString() == order && each["status"].asInt() == Failed;
    });
    if (found == records().end()) return work.refuse(NO_SUCH_ORDER, "订单不存在");
    found->set("status", Submitted);
    // The same order number is answered and no tickets are taken, hence the 0 spent.
    return work.variables.merge(ValueMap{{"$order", order}, {"$goods_name", (*found)["name"]}, {"$spent", 0}});
  }
  Value* goods = findGoods(ticketGoods(), work.call["goodsid"]);
  // Type 1 is sold here and type 2 by exchangeForGoods; an id of the other type is answered as if
  // it did not exist.
  if (!goods || (*goods)["type"].asInt() != 1) return work.refuse(NO_SUCH_GOODS, "商品不存在");
  // The result can be ignored, as a refusal is already written into `work`.
  sellForTickets(work, *goods, Submitted);
}

void Backend::exchangeForGoods(Work& work) {
  Value* goods = findGoods(ticketGoods(), work.call["goodsid"]);
  if (!goods || (*goods)["type"].asInt() != 2) return work.refuse(NO_SUCH_GOODS, "商品不存在");
  // The goods that the coupons bought go into the bag.
  const int prop = (*goods)["propid"].asInt();
  // The prop is put into the bag only after the tickets are paid; a propid of 0 leaves the bag
  // alone.
  if (sellForTickets(work, *goods, Credited) && prop != 0)
    account_.change(cause::EXCHANGE, [&](Person& player) { stock(player, prop, 1); });
}

void Backend::buyWithBeans(Work& work) {
  // `goods` points into this local list, which therefore has to live until the record is written.
  // No stock is counted for these goods.
  ValueList catalogue = sharedReply("bean_goods").asList();
  const Value* goods = findGoods(catalogue, work.call["goodsid"]);
  if (!goods) return work.refuse(NO_SUCH_GOODS, "商品不存在");
  // A number of 0 or less buys one, which also keeps the cost from turning negative.
  const std::int64_t count = std::max(1, numberIn(work.call, "num"));
  const std::int64_t cost = (*goods)["pricevalue"].asInt64() * count;
  const int prop = (*goods)["propid"].asInt();
  bool paid = false;
  account_.change(cause::EXCHANGE, [&](Person& player) {
    if ((paid = player.beans >= cost)) {
      player.beans -= cost;
      player.hold(prop).num += count;
    }
  });
  if (!paid) return work.refuse(NOT_AFFORDABLE, "余额不足");
  // Paid in beans, so the order reports 0 tickets spent.
  record(work, *goods, Credited, 0);
  work.variables.merge(ValueMap{{"$prop", prop}, {"$count", count}});
}

// Goes through records() so that the first request loads the list, even before any exchange.
void Backend::describeRecords(Work& work) { work.variables["$records"] = records(); }

void Backend::describeCatalogue(Work& work) { work.variables["$coupon_goods"] = ticketGoods(); }

}  // namespace support
