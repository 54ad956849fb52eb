/*
 * Sends the shop's web requests and carries their answers into the models, telling the rest of the
 * program by events. A coin purchase goes from EVT_BUY_PROPS through doBuyProp() to onBuyProp(),
 * which applies membership, props and awards. When coins are lacking, doAutoBuyProp() sends the
 * wanted prop ahead and then starts the payment. doGetAutoBuyPropInfo() later asks for that prop
 * and either buys it through the same EVT_BUY_PROPS or opens the purchase dialog. A purchase that
 * has begun must be ended on success and on failure alike.
 */
#include "Features/Store/Shop/ShopController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Core/ScreenRequests.h"
#include "Features/Store/Payment/Delivered.h"
#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Credit.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Edition.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/Offline.h"
#include "Records/PropIds.h"
#include "Records/Web/Shop.h"
#include "UI/OnlineOnly.h"
#include "UI/Purchase/PurchaseUnderWay.h"
#include "UI/WebRequest.h"

namespace {

constexpr float PACKAGE_DELAY = 3.0f;

std::uint64_t myCoins() { return models().getUserModel()->getMyUserInfo().coin; }

/// Applies a prop bought without a membership, and returns its part of the message.
std::string applyProp(const ZZPROPINFO& prop) {
  std::string said;
  PropsModel* props = models().getPropsModel();
  if (prop.type == prop_kind::Counted) {
    // The number is a signed change: 3 adds three pieces, while -2 takes two away, passed on as a
    // positive 2. Zero leaves the bag as it is.
    if (prop.num > 0) props->increasePropNum(prop.id, prop.num);
    if (prop.num < 0) props->decreasePropNum(prop.id, -prop.num);
    said = fmt::format("{}x{} ", config::getPropName(prop.id), prop.num);
  } else if (prop.type == prop_kind::Timed) {
    // During a game no success window is opened, and the prop's name in the returned message has
    // to do.
    if (models().getSceneType() != SCENE_TYPE::Game) dispatchEvent(NTF_OPEN_BUY_SUCCESS_WINDOW, prop);
    said = config::getPropName(prop.id) + " ";
    props->syncPropTimeLeft(prop.id, prop.time);
  }
  // These checks stand outside the chain above, so such a prop gets the treatment of its type as
  // well as its own.
  if (prop.id == PropId::Horn) dispatchEvent(NTF_UPDATE_HORN_COUNT);
  if (prop.id == ZZOFFLINEPROP::ViewCards) {
    OfflineModel* offline = models().getOfflineModel();
    offline->setCurrentBuyProductId(offline->getProp(ZZOFFLINEPROP::ViewCards).productId);
    offline->buySuccess(true, prop.num);
  }
  // Sent once for each prop and after the bag is updated, so a listener that offers to use the
  // prop finds it there.
  dispatchEvent(NTF_BUY_PROP_FINISH, prop.id);
  return said;
}

/// How many views `count` of the offline view cards' goods give: both as a server sent them, so the product is taken
/// in 64 bits.
std::int64_t viewsBought(std::int64_t count) {
  const OfflineModel* offline = models().getOfflineModel();
  const ZZOFFLINEBUY buy = offline->getBuy(offline->getProp(ZZOFFLINEPROP::ViewCards).productId);
  const auto views = buy.props.find(ZZOFFLINEPROP::ViewCards);
  // Goods that hold no view cards count as zero views instead of failing.
  const std::int64_t each = views == buy.props.end() ? 0 : views->second;
  // Holding the count to the int range keeps the product within 64 bits as long as `each` is a
  // 32-bit number. Three pieces of 10 views give 30.
  return each * std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

ShopController::ShopController() : Controller("ShopController") {
  route(EVT_GET_SHOP_CONFIG_INFO, &ShopController::doGetShopConfig);
  route(EVT_BUY_PROPS, [this](const ShopOrder& order) { doBuyProp(order.itemId, order.num); });
  route(EVT_AUTO_BUY_PROP, [this](const ShopOrder& order) { doAutoBuyProp(order.itemId, order.num); });
  route(EVT_GET_AUTOBUY_PROP_INFO, &ShopController::doGetAutoBuyPropInfo);
}

void ShopController::doGetShopConfig(SHOP_TYPE type) {
  const RequestOptions options{.hide = HideOverlay::Always,
                               .onRefusal = [](const WebResult&) { showToast("获取商城配置信息失败"); }};
  webManager().doGetShopInfo(type, request(options, [](const ShopInfoResult& result) {
                               models().getShopModel()->setShopInfo(result.config);
                             }));
}

namespace {

/// A purchase whose answer never came may have been made: the purse and the bag are asked for again.
void onPurchaseFailed(const WebResult& result) {
  // Every failure ends the purchase first; only a missing answer goes on to the queries below.
  purchase::ended(result);
  if (result.code != WebResult::NoAnswer) return;
  dispatchEvent(EVT_UPDATE_USER, {models().getUserModel()->getMyUserId(), false});
  dispatchEvent(EVT_GET_PROPS_INFO, true);
}

}  // namespace

void ShopController::doBuyProp(const std::string& itemId, int num) {
  // An order without an item has nothing to buy and leads to the props tab instead.
  if (itemId.empty()) {
    return openShop(SHOP_TYPE::Props);
  }
  // A refused begin() drops the order, which keeps a second press from buying twice. Past this
  // point the purchase must be ended, by the answer below or by onPurchaseFailed().
  if (!purchase::begin()) return;
  webManager().doShopbuyItem(itemId, num,
                             request({.overlay = true, .onFailure = onPurchaseFailed},
                                     [alive = whileAlive(this, [this](const ShopBuyItemResult& result) {
                                        onBuyProp(result.purchase);
                                      })](const ShopBuyItemResult& result) {
                                       // Called outside the whileAlive wrapper, so the purchase
                                       // ends even if the controller is gone by then and
                                       // onBuyProp() is skipped.
                                       purchase::end();
                                       alive(result);
                                     }));
}

void ShopController::onBuyProp(const ZZBUYRESULT& purchase) {
  const bool withMembership = purchase.vipinfo.viptype != ZZBUYRESULT::MembershipUnchanged;
  std::string message;
  if (withMembership) {
    VIPModel* vip = models().getVIPModel();
    // The model is updated before the events go out, so that their listeners read the new
    // membership.
    vip->setVIPInfo(purchase.vipinfo);
    vip->setIsFirstBuy(false);
    dispatchEvent(NTF_GET_FIRSTVIP_CONFIG_COMPLETE);
    dispatchEvent(EVT_GET_TASK_LIST);
    dispatchEvent(EVT_GET_ROOM_LIST_INFO, std::string(LOGIC_VERSION));
    dispatchEvent(NTF_BUY_VIP_FINISH);
    message += "购买会员成功，";
    dispatchEvent(EVT_UPDATE_VIDEO_ABSTRACT);
  }
  if (!purchase.props.empty()) message += "购买成功";
  std::int64_t viewCardsBought = 0;
  // Props that come with a membership are not applied one by one. They are shown as an award
  // further down, and the bag is then requested anew.
  if (!withMembership) {
    for (const ZZPROPINFO& prop : purchase.props) {
      message += applyProp(prop);
      if (prop.id == ZZOFFLINEPROP::ViewCards) viewCardsBought += prop.num;
    }
  }
  const std::string coins = config::getCalculateMoney(myCoins());
  if (!message.empty()) message += fmt::format("剩余{}星柚币", coins);
  if (viewCardsBought) {
    // Replaces the whole message built so far: two pieces of goods with 5 views each read as 10
    // views, not as 2.
    message = fmt::format("购买成功!看牌x{} 剩余{}星柚币", viewsBought(viewCardsBought), coins);
    dispatchEvent(NTF_VIEW_CARDS_BUTTON_NUM);
  }
  if (!message.empty()) showToast(message);
  dispatchEvent(NTF_MY_INFO_UPDATE);

  std::vector<ZAWARDPROPINFO> props;
  if (withMembership) {
    for (const ZZPROPINFO& prop : purchase.props) props.push_back({.id = prop.id, .num = prop.num, .type = prop.type});
  }
  // The single | makes all three calls run. With || the first list holding a prop would keep the
  // later ones from being credited and shown.
  const bool anyProp = award(props, false) | award(purchase.xufei_reward, false) | award(purchase.vippackage, true);
  if (anyProp) dispatchEvent(EVT_GET_PROPS_INFO, true);
}

// Beans are credited at once even when the list is deferred; only the window waits. Beans alone
// return false, since the caller uses the result to decide whether the bag must be fetched again.
// A list of 1000 beans and one other prop credits the beans and returns true.
bool ShopController::award(const std::vector<ZAWARDPROPINFO>& list, bool deferred) {
  KAWARDINFO shown;
  for (const ZAWARDPROPINFO& entry : list) {
    if (entry.id == PropId::Beans) {
      credit::beans(entry.num);
      shown.money = entry.num;
    } else {
      shown.awardList.push_back(entry);
    }
  }
  // An empty list opens no window and leaves a package that is still waiting untouched.
  if (list.empty()) return false;
  if (!deferred) {
    dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, shown);
  } else {
    membershipPackage_ = shown;
    // A pending call is dropped first, so a newer package restarts the full delay and is shown
    // once.
    unTick(&ShopController::showMembershipPackage, this);
    tickOnce(&ShopController::showMembershipPackage, this, PACKAGE_DELAY);
  }
  return !shown.awardList.empty();
}

void ShopController::showMembershipPackage() {
  // A package without props opens no window; its beans were already credited in award().
  if (!membershipPackage_.awardList.empty()) dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, membershipPackage_);
}

void ShopController::doAutoBuyProp(const std::string& itemId, int num) {
  engine::log("ShopController::doAutoBuyProp 自动购买道具 >>> sItemID={} nNum={}", itemId, num);
  // An empty id with a count of zero asks for no payment: it runs without the overlay, and its
  // answer only resets the charge information.
  const bool paysAfterwards = !itemId.empty() || num != 0;
  const RequestOptions options{.overlay = paysAfterwards};
  webManager().doAutoBuyProp(itemId, num, request(options, [paysAfterwards](const WebResult&) {
                               ShopModel* shop = models().getShopModel();
                               if (paysAfterwards) {
                                 // Copied out before the charge information is reset at the end of
                                 // this callback.
                                 const GoodsName goods = shop->getChargeCoinInfo().goods;
                                 const PayType stored = models().getLocalStorageModel()->getPayType();
                                 stored != PayType::Kavrel ? Payment::getInstance()->quickPay(goods, stored)
                                                           : Payment::getInstance()->pay(goods);
                               }
                               shop->setChargeCoinInfo({});
                             }));
}

void ShopController::doGetAutoBuyPropInfo() {
  engine::log("ShopController::doGetAutoBuyPropInfo 购买星柚币成功后，获取要购买的道具的信息 >>>");
  webManager().doGetAutoBuyPropInfo(request({}, [](const GetAutoBuyPropInfoResult& result) {
    const ZZSHOPITEMINFO& wanted = result.item;
    // A count of none buys nothing, whichever prop was remembered.
    if (wanted.amount == 0) {
      return thankForTopUp();
    }
    const ZZSHOPITEMINFO item = models().getShopModel()->getShopPropsBySID(wanted.id);
    // Five pieces at 30 cost 150: a player with exactly 150 coins buys at once, one with 149 gets
    // the dialog. The product is taken in 64 bits so that a large amount cannot wrap and look
    // affordable.
    const std::int64_t cost = static_cast<std::int64_t>(item.cost) * wanted.amount;
    if (cost <= static_cast<std::int64_t>(myCoins())) {
      // Comes before the event, because the order leads to doBuyProp() and its purchase::begin().
      purchase::handOn();
      dispatchEvent(EVT_BUY_PROPS, {wanted.id, wanted.amount});
    } else {
      dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {item.buypropid, wanted.amount});
    }
  }));
}
