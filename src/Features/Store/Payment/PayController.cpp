/*
 * Connects the payment events to the payment code and refreshes the client once something has been
 * delivered. A delivery reloads the offers and the player, and asks for the first-charge state
 * while that chance is open. The answer to that is stored in RemoteModel, and a reward in it is
 * shown after a short delay.
 */
#include "Features/Store/Payment/PayController.h"

#include "Features/Store/Payment/Delivered.h"
#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/BridgeEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Web/Payment.h"
#include "UI/WebRequest.h"

namespace {

constexpr int CURRENCY_PURCHASE = 0;
constexpr int PROP_PURCHASE = 1;
constexpr float REWARD_DELAY = 3.0f;
constexpr int ALL_OFFERS = -1;
constexpr char ANDROID_CHANNEL[] = "android";

/// A reward entry of the first charge that asks for the props to be fetched again: any that is a prop.
bool fetchesProps(const ZAWARDPROPINFO& entry) {
  const credit::Booked booked = credit::prize(entry);
  return booked == credit::Booked::Prop || booked == credit::Booked::Later;
}

}  // namespace

PayController::PayController() : Controller("PayController") {
  route(NTF_DELIVER_SUCCESS, &PayController::doUpdateInfo);
  route(EVT_CHECK_DELIVER, &PayController::doCheckDeliver);
  route(EVT_CHECK_FIRSTCHARGE, &PayController::doCheckFirstCharge);
  // A kit reports only that it has closed; the delivery tells whether anything was bought.
  route(EVT_PAY_GOODS, [](GoodsName goods) { Payment::getInstance()->pay(goods); });
  route(EVT_QUICK_PAY_GOODS,
        [](const QuickPayment& payment) { Payment::getInstance()->quickPay(payment.goods, payment.payType); });
  route(NTF_SDK_PAY_COMPLETE, [](PayType type) { PaymentPlatformAndroid::getInstance()->deliver("", "", type); });
}

// Only a currency purchase is thanked for and reloads the coin shop. The rest runs for every type,
// and the last flag is true for a prop purchase alone.
void PayController::doUpdateInfo(int productType) {
  if (productType == CURRENCY_PURCHASE) {
    thankForTopUp();
    dispatchEvent(EVT_GET_SHOP_CONFIG_INFO, SHOP_TYPE::Coins);
  }
  if (models().getRemoteModel()->hasFirstChargeChance()) dispatchEvent(EVT_CHECK_FIRSTCHARGE);
  dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, ALL_OFFERS);
  // All 64 bits of the id, so that a large one still names the player.
  dispatchEvent(EVT_UPDATE_USER, {models().getUserModel()->getMyUserId(), productType == PROP_PURCHASE});
}

void PayController::doCheckDeliver() { Payment::getInstance()->check(); }

void PayController::doCheckFirstCharge() {
  // A silent request, bound to this controller's lifetime because the answer comes later.
  webManager().doCheckFirstCharge(whileAlive(
      this, request({.silent = true}, [this](const CheckFirstChargeResult& result) { onCheckFirstCharge(result); })));
}

void PayController::onCheckFirstCharge(const CheckFirstChargeResult& result) {
  RemoteModel* remote = models().getRemoteModel();
  remote->setFirstChargeStatus(result.status);
  // A copy, as its product id may be replaced below.
  ZZREWARDPURCHASEINFO offer = result.offer;
  const auto android = std::ranges::find(offer.productid1, ANDROID_CHANNEL, &ZZCHNNELIDINFO::channel);
  if (android != offer.productid1.end()) offer.productid = android->productid;
  // Looked up after the channel's id has been put in, so that the goods match the product that is
  // sold here.
  offer.goods = getGoodsInfo(offer.productid).goodsName;
  remote->setFirstChargeReward(offer);
  // Asked of the model, so the offer has to be stored first.
  if (!remote->hasFirstChargeReward()) return;

  // A second answer within the three seconds restarts the wait, and the reward is shown once.
  unTick(&PayController::delayShowReward, this);
  tickOnce(&PayController::delayShowReward, this, REWARD_DELAY);
  bool anyProp = false;
  // The call stands left of the || on purpose: credit::prize then runs for every entry. The other
  // way round, it would be skipped after the first prop.
  for (const ZAWARDPROPINFO& entry : offer.reward) anyProp = fetchesProps(entry) || anyProp;
  if (anyProp) dispatchEvent(EVT_GET_PROPS_INFO, true);
}

void PayController::delayShowReward() {
  // Reads the reward from the model when the delay is over, so it shows the one stored last.
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD,
                KAWARDINFO{.awardList = models().getRemoteModel()->getFirstChargeReward().reward});
}
