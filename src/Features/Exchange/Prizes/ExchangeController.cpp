/*
 * Turns exchange events into web requests and writes the answers into the exchange, props and user
 * models before telling the windows through further events. The catalogue loads in two ways, one
 * visible and one silent, which end in different completion events. Every order passes the shared
 * purchase guard: begin() must succeed before the request goes out, and the answer or the failure
 * handler releases it again. The balances change from the server's reply, not when the order is
 * sent.
 */
#include "Features/Exchange/Prizes/ExchangeController.h"

#include <algorithm>

#include "Core/ScreenRequests.h"
#include "Core/Util/Validation.h"
#include "Models/AppModel.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/ExchangeEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/PropIds.h"
#include "UI/Purchase/PurchaseUnderWay.h"
#include "UI/WebRequest.h"

namespace {

// These values arrive as nType in the order records, so they must match the numbers the dialogs
// put there.
enum GoodsKind { Beans = 0, PhoneFee = 1, Goods = 2 };

/// The phone-fee goods has just been taken by others: the catalogue is fetched again.
constexpr int FEE_SOLD_OUT = 1057;

/// Every exchange shows the overlay and toasts the server's reason for a refusal.
const RequestOptions EXCHANGE{.overlay = true};
/// An exchange is a purchase: one at a time.
const RequestOptions BUYING{.overlay = true, .onFailure = purchase::ended};

/// An exchange's answer ends the purchase before it is taken.
template <class Take>
auto exchanged(Take take) {
  // The wrapper is generic because the ticket exchanges and the bean exchange answer with
  // different result types. It moves the handler into itself, since the answer comes after the
  // ordering method has returned. Ending the purchase first means the guard is already free when
  // the handler dispatches its events.
  return [take = std::move(take)](const auto& result) {
    purchase::end();
    take(result);
  };
}

ExchangeModel* exchange() { return models().getExchangeModel(); }

// Both catalogue requests end here, so the four lists are replaced together and come from the same
// reply.
void takeCatalogue(const ExchangeInfoResult& result) {
  exchange()->setExchangeFeeInfo(result.ticketlist);
  exchange()->setExchangeMoneyInfo(result.moneylist);
  exchange()->setFeeRefreshTimeInfo(result.tickettimelist);
  exchange()->setObtainFeePlayerInfo(result.feeuserlist);
}

/// What every exchange does first: the result is kept and the records take its status.
void keepOrder(const EXCHANGETICKETRESULT& order) {
  // Runs before any event is dispatched, so a window that reacts to the announcement can already
  // read this order from the model.
  exchange()->setAddExchangeResult(order);
  exchange()->updateExchangeRecordInfo(order);
}

/// A reply may name a negative number of tickets; none is spent then.
void spendTickets(int tickets) {
  // With -3 in the reply, max(0, -3) gives 0 and the held count stays; without the clamp a
  // decrease by -3 would be asked for.
  models().getPropsModel()->decreasePropNum(PropId::ExchangeCoupon, std::max(0, tickets));
}

// Call this last in a handler: it tells the windows to read models that must be up to date by
// then.
void announceExchange() {
  dispatchEvent(NTF_OPEN_EXCHANE_SUCCESS_WINDOW);
  dispatchEvent(NTF_MYEXCHANGE_INFO_UPDATE);
}

/// What the phone-fee and goods exchanges share.
void tookTicketGoods(const ExchangeTicketMoneyResult& result, bool props) {
  // An empty ticketlist means the reply brought no new catalogue, so the one held is kept rather
  // than wiped. The props flag is true for goods, where the bag may have changed and is fetched
  // again, and false for phone fees, where the lowered ticket count is enough.
  keepOrder(result.order);
  if (!result.ticketlist.empty()) exchange()->setExchangeFeeInfo(result.ticketlist);
  spendTickets(result.order.ticket);
  if (props) dispatchEvent(EVT_GET_PROPS_INFO, true);
  announceExchange();
  dispatchEvent(NTF_MY_FEE_INFO_UPDATE);
}

}  // namespace

ExchangeController::ExchangeController() : Controller("ExchangeController") {
  route(EVT_GET_EXCHANG_FEE_INFO, &ExchangeController::onGetFeeInfo);
  route(EVT_GET_EXCHANG_REWARD_INFO, &ExchangeController::doGetExchangeRewardInfo);
  route(EVT_EXCHANG_TICKET, &ExchangeController::onExchangeTicket);
  route(EVT_EXCHANG_MONEY, &ExchangeController::onExchangeMoney);
  route(EVT_GET_EXCHANG_FEE_COUNT, &ExchangeController::doGetExchangeFeeCount);
}

/// The fee goes to the number as typed, and the tickets with it: only a mainland mobile number is taken.
bool ExchangeController::validateTelNum(const std::string& text) {
  const bool digits = text.size() == MOBILE_LENGTH && std::ranges::all_of(text, IsNumeric);
  // The first matching reason wins, so the order runs from the plainest mistake to the subtlest.
  // An empty text would also fail the digit test, but is reported as empty. "12345" passes the
  // first two tests and gets the eleven-digit message, and a text of the right length made of
  // digits can still be refused by IsValidMobile.
  const char* refusal = text.empty()            ? "手机号不能为空！"
                        : HasSpecialChars(text) ? "手机号不能包含空格或特殊字符"
                        : !digits               ? "手机号为11位纯数字"
                        : !IsValidMobile(text)  ? "手机号格式不正确"
                                                : nullptr;
  if (refusal) dispatchEvent(NTF_MOBILE_NUM_VALIDATE_FAILED, std::string(refusal));
  return !refusal;
}

// A page outside 0 to Records falls back to 0, which keeps the cast to the enum within its range.
// The page is stored before the request starts, so it is already set when the begin and complete
// events reach the window.
void ExchangeController::onGetFeeInfo(int page) {
  if (page < 0 || page > static_cast<int>(EXCHANGESHOWTYPE::Records)) page = 0;
  exchange()->setShowType(static_cast<EXCHANGESHOWTYPE>(page));
  doGetExchangeFeeInfo();
}

// Which fields count depends on nType: beans use nNum alone, a phone fee uses goodsid, mobile and
// orderid, and goods use goodsid alone. An unknown type is dropped without a message.
void ExchangeController::onExchangeTicket(const TicketExchange& order) {
  switch (order.nType) {
    case Beans:
      return doExchangeTicketMoney(order.nNum);
    case PhoneFee:
      // An earlier order is delivered again to the number that it was made for.
      if (order.orderid.empty() && !validateTelNum(order.mobile)) return;
      // Sent after the number has passed, so a refused number leaves the window open for
      // correction.
      dispatchEvent(NTF_CLOSE_EXCHANGE_FEE_WINDOW);
      return doExchangeTicketFee(order.goodsid, order.mobile, order.orderid);
    case Goods:
      return doExchangeTicketProp(order.goodsid);
    default:
      return;
  }
}

// Beans buy goods and nothing else here, one piece an order; other types are ignored.
void ExchangeController::onExchangeMoney(const MoneyExchange& order) {
  if (order.nType == Goods) doExchangeMoneyProp(order.goodsid, 1);
}

// The catalogue is replaced and the complete event sent from the result handler; a refusal shows a
// fixed toast and leaves the held lists as they were.
void ExchangeController::doGetExchangeFeeInfo() {
  engine::log("ExchangeController >>> 获取兑换配置信息");
  const RequestOptions options{.overlay = true,
                               .begin = NTF_GET_EXCHANG_FEE_INFO_BEGIN,
                               .onRefusal = [](const WebResult&) { showToast("获取兑换配置信息失败"); }};
  webManager().doGetExchangeFeeInfo(request(options, [](const ExchangeInfoResult& result) {
    takeCatalogue(result);
    dispatchEvent(NTF_GET_EXCHANG_FEE_INFO_COMPLETE);
  }));
}

// Makes the same web call as doGetExchangeFeeInfo, but silently and without touching the chosen
// page. The separate completion event lets listeners tell a background refresh from one the player
// asked for.
void ExchangeController::doGetExchangeFeeCount() {
  webManager().doGetExchangeFeeInfo(request({.silent = true}, [](const ExchangeInfoResult& result) {
    takeCatalogue(result);
    dispatchEvent(NTF_GET_EXCHANG_FEE_COUNT_COMPLETE);
  }));
}

void ExchangeController::doGetExchangeRewardInfo(int page) {
  webManager().doGetExchangeRewardInfo(page, request(EXCHANGE, [](const ExchangeRewardInfoResult& result) {
                                         exchange()->setRecordExchangeInfo(result.records);
                                         dispatchEvent(NTF_MY_FEE_INFO_UPDATE);
                                       }));
}

void ExchangeController::doExchangeTicketMoney(int num) {
  // While another purchase runs, the order is dropped before any request is made. Each of the
  // exchange methods starts with this test.
  if (!purchase::begin()) return;
  webManager().doExchangeTicketMoney(num, request(BUYING, exchanged([](const ExchangeTicketMoneyResult& result) {
                                                    keepOrder(result.order);
                                                    spendTickets(result.order.ticket);
                                                    UserModel* users = models().getUserModel();
                                                    // Here the reply's money is the amount gained, not
                                                    // the new balance: 5000 beans held and 500 in the
                                                    // order give 5500. A negative amount counts as 0, so
                                                    // the balance can't fall through this path.
                                                    const std::int64_t credited = std::max(0, result.order.money);
                                                    users->updateMyMoney(users->getMyGameInfo().money + credited);
                                                    dispatchEvent(NTF_MY_INFO_UPDATE);
                                                    announceExchange();
                                                  })));
}

void ExchangeController::doExchangeTicketFee(const std::string& goodsid, const std::string& mobile,
                                             const std::string& orderid) {
  if (!purchase::begin()) return;
  // The refusal handler toasts the reason itself and adds one case: on FEE_SOLD_OUT it asks for
  // the catalogue again with page 0, which also resets the page shown.
  const RequestOptions options{.overlay = true, .onFailure = purchase::ended, .onRefusal = [](const WebResult& result) {
                                 showToast(result.reason);
                                 if (result.code == FEE_SOLD_OUT) dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
                               }};
  webManager().doExchangeTicketFee(
      goodsid, mobile, orderid,
      request(options, exchanged([](const ExchangeTicketMoneyResult& result) { tookTicketGoods(result, false); })));
}

void ExchangeController::doExchangeTicketProp(const std::string& goodsid) {
  if (!purchase::begin()) return;
  webManager().doExchangeTicketProp(
      goodsid,
      request(BUYING, exchanged([](const ExchangeTicketMoneyResult& result) { tookTicketGoods(result, true); })));
}

void ExchangeController::doExchangeMoneyProp(const std::string& goodsid, int num) {
  if (!purchase::begin()) return;
  webManager().doExchangeMoneyProp(goodsid, num, request(BUYING, exchanged([](const ExchangeMoneyPropResult& result) {
                                                           keepOrder(result.order);
                                                           // Unlike the ticket exchange for beans, this reply
                                                           // carries the whole new balance, so it is set and
                                                           // not added. Zero is a valid balance; a negative
                                                           // value leaves the old one in place.
                                                           if (result.money >= 0)
                                                             models().getUserModel()->updateMyMoney(result.money);
                                                           dispatchEvent(NTF_MY_INFO_UPDATE);
                                                           // Props are added when the count is positive, so a
                                                           // reply without any leaves the bag's numbers alone.
                                                           if (result.propnum > 0)
                                                             models().getPropsModel()->increasePropNum(result.propid,
                                                                                                       result.propnum);
                                                           // As with the tickets, an empty list keeps the
                                                           // catalogue already held.
                                                           if (!result.moneyexchangelist.empty())
                                                             exchange()->setExchangeMoneyInfo(result.moneyexchangelist);
                                                           // The local count was raised above so it is right at
                                                           // once; this then asks for the full props list.
                                                           dispatchEvent(EVT_GET_PROPS_INFO, true);
                                                           announceExchange();
                                                           dispatchEvent(NTF_MY_FEE_INFO_UPDATE);
                                                         })));
}
