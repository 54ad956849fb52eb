/*
 * Takes a purchase from the tap to the delivery. Payment checks whether the player's real name is
 * needed first, then PaymentPlatformAndroid claims the purchase, shows the waiting overlay and
 * requests an order from the web server. The order's answer starts the matching kit. When a kit
 * reports back, deliver asks the server what was credited, and only that answer raises
 * NTF_DELIVER_SUCCESS. The purchase state is shared, so each path that claims it must also end it,
 * or begin would refuse the next one.
 */
#include "Features/Store/Payment/Payment.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/SdkUtil.h"
#include "Core/EventWrapper.h"
#include "Core/ScreenRequests.h"
#include "Models/Account/RealNameModel.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/ShopModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Web/Payment.h"
#include "UI/Purchase/PurchaseUnderWay.h"
#include "UI/WebRequest.h"

namespace {

constexpr char ORDER_FAILED[] = "生成订单失败，请稍后再试。";

/// The overlay of the payment ends with the order's answer. A refused order is toasted; no answer and a lost
/// login open the error dialog, as they do for every request. A failed order ends the purchase; one that is taken
/// waits for the kit.
template <class Pay>
auto orderRequest(Pay pay) {
  return request({.hide = HideOverlay::Always,
                  .lostLogin = LostLogin::CommonErrorCode,
                  .onFailure = purchase::ended,
                  .onRefusal = [](const WebResult&) { showToast(ORDER_FAILED); }},
                 [pay = std::move(pay)](const auto& order) {
                   purchase::goOn();
                   pay(order);
                 });
}

/// The source of the analytics pay report.
int sourceOf(PayType type) {
  switch (type) {
    case PayType::Alipay:
      return 30;
    case PayType::Pp:
      return 32;
    case PayType::WeChat:
      return 31;
    case PayType::Kavrel:
      break;
  }
  return 1;
}

void payWithKavrel(const KavrelGetOrderResult& order) {
  // The fields are passed by position; their order must match the kit's parameters.
  KvSdkUtil::doSdkPay({order.productname, order.productdesc, order.applicationid, order.requestid, order.amount,
                       order.merchantid, order.servicecatalog, order.merchantname, order.sdkchannel, order.url,
                       order.currency, order.country, order.urlver, order.extreserved, order.sign});
}

// The signed parts of an order are not written to the log.
void payWithAlipay(const AliGetOrderResult& order) {
  engine::log("PaymentPlatformAndroid::doAliSdkPay >>> ({} bytes)", order.orderinfo.size());
  AliSdkUtil::doSdkPay(order.orderinfo, order.sign);
}

void payWithWeChat(const WeChatGetOrderResult& order) {
  engine::log("PaymentPlatformAndroid::doWeChatSdkPay >>> partnerid={}, package={}, prepayid={}, timestamp={}",
              order.partnerid, order.package, order.prepayid, order.timestamp);
  WeChatSdkUtil::doSdkPay(order.partnerid, order.noncestr, order.package, order.prepayid, order.timestamp, order.sign);
}

}  // namespace

Payment* Payment::getInstance() { return &engine::shared<Payment>(); }

// More than a question: when it returns true, it has stored the goods and opened the real-name
// dialog, and the caller must stop. A name that is already stored lets the purchase pass without
// asking again.
bool Payment::waitsForRealName(GoodsName name) {
  RemoteModel* remote = models().getRemoteModel();
  if (remote->getRealNameGoodsName() != GoodsName::None || !AppProtection::getInstance()->isShowRealNameOnBuy() ||
      models().getRealNameModel()->isRealName()) {
    return false;
  }
  // Stored before the event, so that the dialog's side can already read which goods are waiting.
  remote->setRealNameGoodsName(name);
  dispatchEvent(NTF_OPEN_REAL_NAME_DIALOG);
  return true;
}

void Payment::pay(GoodsName name) {
  engine::log("Payment::pay --- name={}", static_cast<int>(name));
  if (!waitsForRealName(name)) PaymentPlatformAndroid::getInstance()->startPay(name);
}

void Payment::quickPay(GoodsName name, PayType type) {
  engine::log("Payment::quickPay --- name={} type={}", static_cast<int>(name), static_cast<int>(type));
  if (waitsForRealName(name)) return;
  // Set after the real-name check, so a purchase that is held back leaves the time unchanged.
  models().getShopModel()->setPayTime();
  PaymentPlatformAndroid* platform = PaymentPlatformAndroid::getInstance();
  // Without a choice of ways to pay, the type is dropped and the Kavrel order is used.
  AppProtection::getInstance()->isShowMorePayType() ? platform->startPay(name, type) : platform->startPay(name);
}

void Payment::check() {
  engine::log("Payment::check");
  PaymentPlatformAndroid::getInstance()->checkDeliver();
}

PaymentPlatformAndroid* PaymentPlatformAndroid::getInstance() { return &engine::shared<PaymentPlatformAndroid>(); }

bool PaymentPlatformAndroid::begin(GoodsName name) {
  // On a refusal goods_ stays as it is, since it still belongs to the purchase under way.
  if (!purchase::begin()) return false;
  goods_ = getGoodsInfo(name);
  showWaiting();
  return true;
}

void PaymentPlatformAndroid::startPay(GoodsName name) {
  if (!begin(name)) return;
  webManager().doKavrelGetOrder(goods_.productId, KvSdkUtil::doSdkGetAppId(), KvSdkUtil::doSdkGetPayId(),
                                orderRequest(payWithKavrel));
}

void PaymentPlatformAndroid::startPay(GoodsName name, PayType type) {
  if (!begin(name)) return;
  const std::string& product = goods_.productId;
  // The purchase and the overlay are already open here, so unknown goods have to close both rather
  // than simply return.
  if (goods_.goodsName == GoodsName::None) return finishPay();
  switch (type) {
    case PayType::Alipay:
      webManager().doAliGetOrder(product, orderRequest(payWithAlipay));
      return;
    case PayType::WeChat:
      webManager().doWeChatGetOrder(product, settings().wxAppId, orderRequest(payWithWeChat));
      return;
    case PayType::Pp:
      engine::log("PaymentPlatformAndroid::doGetPpOrder");
      webManager().doPpGetOrder(product, orderRequest([](const PpGetOrderResult& order) {
                                  engine::log("PaymentPlatformAndroid::doPpSdkPay >>> orderid={}", order.orderid);
                                  purchase::end();
                                }));
      return;
    case PayType::Kavrel:
      break;
  }
  // Reached by a type that has no order request in this overload; it undoes what begin has opened.
  finishPay();
}

// The flag is captured by value because the answer arrives after the call has returned. Failure
// and success both end the purchase, so a lost connection does not block the next one.
void PaymentPlatformAndroid::checkDeliver(bool endsPurchase) {
  const RequestOptions options{.silent = true, .onFailure = [endsPurchase](const WebResult&) {
                                 if (endsPurchase) purchase::end();
                               }};
  webManager().doPurchaseDeliver(request(options, [endsPurchase](const DeliverResult& result) {
    if (endsPurchase) purchase::end();
    for (const ZZPAYMENTORDER& order : result.orders) {
      // One event per answer: the first order marked as delivered now is reported and the loop
      // ends. Without such an order nothing is sent.
      if (order.status == ZZPAYMENTORDER::DeliveredNow) return dispatchEvent(NTF_DELIVER_SUCCESS, order.product_type);
    }
  }));
}

void PaymentPlatformAndroid::deliver(const std::string&, const std::string&, PayType type) {
  hideWaiting();
  // The purchase ends once the server has told what it delivered.
  purchase::goOn();
  // The state is read now: if no purchase is under way when the kit reports, the answer ends none.
  checkDeliver(purchase::underWay());
  // BuyVIPObtainDialog reads this later to decide whether to offer another way to pay.
  models().getLocalStorageModel()->setPayType(type);
  // Without goods from this run there is no price to report.
  if (goods_.goodsName == GoodsName::None) return;
  // Prices are in hundredths of a yuan: 650 gives 6.5. Dividing by 100.0 keeps the fraction.
  const double yuan = goods_.price / 100.0;
  umeng::MobClickCpp::pay(yuan, sourceOf(type), goods_.name, 1, yuan);
}

void PaymentPlatformAndroid::finishPay() {
  hideWaiting();
  purchase::ended({});
}
