/*
 * Runs purchases from the tap to the credited balance against the test server. A payment with
 * money fetches an order, hands it to a payment kit, and is then delivered through a further
 * request; a purchase with coins is a single shop request whose answer is applied to the models.
 * Calls into the Java side are recorded by the fixture, web requests by the server and messages by
 * event logs, and the tests compare these records with the balance. A repeated theme is that a
 * purchase counts once, and that a failed one leaves no overlay, no kit call and no credit.
 */
#include <gmock/gmock.h>

#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/BridgeEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/ExchangeEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/OnlineOnly.h"
#include "UI/Purchase/PurchaseUnderWay.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An award as its window would list it: the beans, then each prop as id x number.
std::string awardText(const KAWARDINFO& award) {
  std::string text = std::to_string(award.money);
  for (const auto& prop : award.awardList) text += fmt::format(" {}x{}", prop.id, prop.num);
  return text;
}

// Fixture that logs in while listening to the calls into the Java side. kitCalls and payReports
// fill up as a test runs and are not emptied, so the checks see the calls since the login.
class Purchase : public support::OnlineTest {
 protected:
  /// Logs in with the kits answering or silent, and writes down the calls into the payment kits.
  void logIn(bool kitsAnswer = true) {
    // The observer is set in the prepare step, before the login itself, so no kit call can slip by
    // unrecorded.
    launchLoggedIn({.prepare = [this, kitsAnswer] {
      settings().kitsAnswer = kitsAnswer;
      java::observeCalls([this](const java::Method& method, const ValueList& arguments) {
        // Compared as text; the class path tells which kit was called, since the method has the
        // same name in all of them.
        if (std::string_view(method.name) == "doSdkPay") kitCalls.push_back(method.classPath);
        if (std::string_view(method.name) == "pay") {
          payReports.push_back(
              fmt::format("{} {} {}", arguments.at(0).asDouble(), arguments.at(1).asInt(), arguments.at(2).asString()));
        }
      });
    }});
  }
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }

  std::vector<std::string> kitCalls;
  std::vector<std::string> payReports;
};

// The whole chain with a kit that answers: one order, one call to the kit, a delivery, then the
// player's data and the shop are fetched again. The balance is awaited first, because it is the
// last link and the others can then be checked without waiting.
TEST_F(Purchase, AnOrderGoesToTheKitAndItsDeliveryToTheBalance) {
  logIn();
  const std::int64_t before = beans();
  Payment::getInstance()->pay(GoodsName::Beans100K);
  until([&] { return beans() == before + 100'000; }, "the new balance");

  // An assertion, as the next lines read the first entry.
  ASSERT_EQ(webServer.calls("/kavrel/getorder/v3").size(), 1);
  EXPECT_EQ(webServer.calls("/kavrel/getorder/v3")[0]["productid"], "pelmarhd_dou10");
  EXPECT_EQ(webServer.calls("/kavrel/getorder/v3")[0]["appid"], "stand-in-app");
  EXPECT_THAT(kitCalls, ElementsAre("com/v9v9/sdk/kv/KvSdkUtil"));
  EXPECT_FALSE(webServer.calls("/purchase/deliver").empty());
  // The delivery asks for the player by the whole id, and refreshes the coin shop.
  const auto users = webServer.calls("/userinfo");
  ASSERT_FALSE(users.empty());
  EXPECT_EQ(users.back()["u"], std::to_string(support::PLAYER.id));
  EXPECT_FALSE(webServer.calls("/shop/config").empty());
  EXPECT_EQ(models().getLocalStorageModel()->getPayType(), PayType::Kavrel);
  EXPECT_FALSE(waits());
}

// WeChat is asked for, but with no choice of ways on offer the order still goes to Kavrel. The
// report names price, way and goods, here 20, way 1 and 2000 coins.
TEST_F(Purchase, AQuickPaymentWithoutAChoiceOfWaysGoesToTheKitAndOpensTheDeliveryWindow) {
  logIn();
  ASSERT_FALSE(models().getShopModel()->isCheckDeliver());
  Payment::getInstance()->quickPay(GoodsName::Coins2K, PayType::WeChat);
  // Checked with no wait in between: the delivery window opens with the call itself, not with the
  // kit's answer.
  EXPECT_TRUE(models().getShopModel()->isCheckDeliver());
  until([&] { return !payReports.empty(); }, "the report of the payment");
  EXPECT_EQ(webServer.calls("/kavrel/getorder/v3").at(0)["productid"], "pelmarhd_coin20");
  EXPECT_TRUE(webServer.calls("/wechat/getorder").empty());
  EXPECT_THAT(payReports, ElementsAre("20 1 2000星柚币"));

  // Whichever kit reports, its way is remembered and named in the report.
  dispatchEvent(NTF_SDK_PAY_COMPLETE, PayType::Alipay);
  until([&] { return payReports.size() == 2; }, "the second report");
  // The goods are still those of the purchase above, and only the way has changed, to 30 for
  // Alipay.
  EXPECT_EQ(payReports.back(), "20 30 2000星柚币");
  EXPECT_EQ(models().getLocalStorageModel()->getPayType(), PayType::Alipay);
}

// While a purchase is under way a tap on any purchase button buys nothing and says so: a double tap on a bean package
// pays and credits once, and so do two coin purchases or two exchanges one right after the other. Once a purchase has
// ended, the next tap buys again.
TEST_F(Purchase, ADoubleTapBuysOnce) {
  logIn();
  // Enough coins and coupons for all the purchases below, so that a missing second request is due
  // to the guard and not to an empty purse.
  account.change([](support::Person& player) {
    player.coins = 5000;
    player.hold(PropId::ExchangeCoupon).num = 10;
  });
  support::EventLog toasts;
  toasts.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  openShop(SHOP_TYPE::Beans);
  wait(0.5);
  const std::int64_t before = beans();
  tap("10万豆");
  // Short enough that the first purchase is still under way when the second tap comes.
  wait(0.15f);
  tap("10万豆");
  until([&] { return beans() == before + 100'000; }, "the new balance");
  // Leaves time for a second order or credit to show itself, which the balance reached above would
  // not reveal.
  wait(2);
  EXPECT_EQ(beans(), before + 100'000);
  EXPECT_EQ(webServer.calls("/kavrel/getorder/v3").size(), 1);
  EXPECT_THAT(kitCalls, ElementsAre("com/v9v9/sdk/kv/KvSdkUtil"));
  EXPECT_THAT(toasts.take(), testing::Contains("NTF_TIP_COMMON 订单处理中，请稍候"));
  EXPECT_FALSE(purchase::underWay());
  // The other half of the rule: once the first purchase is over, the same goods can be bought
  // again. Waiting for underWay to end also keeps this purchase from blocking the first tap in the
  // table below.
  Payment::getInstance()->pay(GoodsName::Beans100K);
  until([&] { return beans() == before + 200'000 && !purchase::underWay(); }, "the next purchase");

  const struct {
    const char* path;
    std::function<void()> tap;
  } twice[] = {
      {"/shop/buy",
       [] {
         dispatchEvent(EVT_BUY_PROPS, ShopOrder{"pm_horn", 1});
       }},
      {"/ticket/money/deliver", [] { dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = 0, .nNum = 1}); }},
      {"/ticket/prop/deliver",
       [] { dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = 2, .goodsid = "t_horn"}); }},
      {"/kavrel/getorder/v3", [] { dispatchEvent(EVT_PAY_GOODS, GoodsName::Coins1K); }},
      {"/chest/shop/buy", [] { dispatchEvent(EVT_BUY_CHEST, std::string("pm_chest")); }},
      {"/buy/other/chest", [] { dispatchEvent(EVT_BUY_THREE_CHEST); }},
  };
  for (const auto& road : twice) {
    SCOPED_TRACE(road.path);
    // Counted beforehand, because the order path has been used already by the bean purchases
    // above.
    const auto sent = webServer.calls(road.path).size();
    road.tap();
    // Both taps come with no wait between them, so the guard has to be up as soon as the first one
    // returns.
    road.tap();
    wait(2);
    EXPECT_EQ(webServer.calls(road.path).size(), sent + 1);
    EXPECT_FALSE(purchase::underWay());
    EXPECT_FALSE(waits());
  }
}

// Pays by the two other ways and reads the engine's log meanwhile. The partner's number may appear
// there, but the nonce and the signature of the order may not.
TEST_F(Purchase, TheOtherWaysToPayLogNoSignedPart) {
  logIn();
  std::string log;
  // The observer writes into a local string, so it is taken off again below, before that string
  // goes out of scope.
  engine::observeLog([&](std::string_view line) { log.append(line).append("\n"); });
  PaymentPlatformAndroid::getInstance()->startPay(GoodsName::Beans50K, PayType::WeChat);
  // The first payment has to be over before the second starts, or the two would overlap.
  until([&] { return models().getLocalStorageModel()->getPayType() == PayType::WeChat && !purchase::underWay(); },
        "the WeChat payment");
  PaymentPlatformAndroid::getInstance()->startPay(GoodsName::Beans50K, PayType::Alipay);
  until([&] { return models().getLocalStorageModel()->getPayType() == PayType::Alipay; }, "the Alipay payment");
  engine::observeLog(nullptr);
  EXPECT_THAT(kitCalls, ElementsAre("com/v9v9/sdk/wechat/WeChatSdkUtil", "com/v9v9/sdk/ali/AliSdkUtil"));
  EXPECT_THAT(log, HasSubstr("PaymentPlatformAndroid::doWeChatSdkPay >>> partnerid=1900000001"));
  EXPECT_THAT(log, Not(HasSubstr("order-nonce")));
  EXPECT_THAT(log, Not(HasSubstr("order-signature")));
  EXPECT_THAT(log, HasSubstr("PaymentPlatformAndroid::doAliSdkPay >>> ("));
}

// The server refuses with a code and a reason, and the player reads the client's own sentence. The
// second of waiting afterwards gives a wrong kit call the time to show up.
TEST_F(Purchase, ARefusedOrderCallsNoKit) {
  logIn();
  webServer.amend("/kavrel/getorder/v3", {{"code", 1401}, {"reason", "商品不存在"}});
  const std::int64_t before = beans();
  Payment::getInstance()->pay(GoodsName::Beans1M);
  until("生成订单失败，请稍后再试。");
  wait(1);
  EXPECT_THAT(kitCalls, ElementsAre());
  EXPECT_FALSE(waits());
  EXPECT_EQ(beans(), before);
}

// The order is fetched, but the kit stays silent. Without its answer there must be no delivery
// request, and the waiting overlay has to go away by itself.
TEST_F(Purchase, WithoutAKitNothingIsBoughtAndNoOverlayStays) {
  logIn(false);
  const std::int64_t before = beans();
  // The login may have asked for deliveries already, so the number is compared and not expected to
  // be zero.
  const auto deliveries = webServer.calls("/purchase/deliver").size();
  Payment::getInstance()->pay(GoodsName::Coins1K);
  until([&] { return !webServer.calls("/kavrel/getorder/v3").empty(); }, "the order");
  wait(2);
  EXPECT_FALSE(waits());
  EXPECT_EQ(webServer.calls("/purchase/deliver").size(), deliveries);
  EXPECT_EQ(beans(), before);
}

// Order a has status 3 and is passed over; b and c have status 5, and only b, the first of them,
// is announced. The 0 in the second event is b's product type.
TEST_F(Purchase, OnlyTheFirstOrderDeliveredNowIsAnnounced) {
  logIn();
  support::EventLog events;
  events.watchData(NTF_DELIVER_SUCCESS);
  events.watchData(EVT_SHOW_AWARD_ACTION, [](const AwardNotice& award) { return award.message; });
  webServer.answer("/purchase/deliver", R"({"code":0,"orders":[{"orderid":"a","status":3,"product_type":9},
      {"orderid":"b","status":5,"product_type":0},{"orderid":"c","status":5,"product_type":1}]})");
  // The refreshed shop marks the end of the check, so the test waits for one more request than
  // there was before it.
  const auto shopConfigs = webServer.calls("/shop/config").size();
  Payment::getInstance()->check();
  until([&] { return webServer.calls("/shop/config").size() > shopConfigs; }, "the refreshed shop");
  EXPECT_THAT(events.take(),
              ElementsAre("EVT_SHOW_AWARD_ACTION 您的充值已经到账，感谢购买。", "NTF_DELIVER_SUCCESS 0"));
}

// The answer names one product at the top and another for each channel. The Android entry wins, so
// the goods are the 100K package and not pelmarhd_dou5. Each of the two answers credits 50000
// beans, 100000 together, but the window comes up once.
TEST_F(Purchase, ADueFirstChargeRewardIsCreditedAndShownOnce) {
  logIn();
  support::EventLog events;
  events.watchData(NTF_OPEN_CONGRADULATE_AWARD, awardText);
  events.watch(EVT_GET_VIP_INFO);
  webServer.answer("/firstcharge/check", R"({"code":0,"status":3,"fcCfg":{"desc":"首充","productid":"pelmarhd_dou5",
      "productid1":[{"channel":"ios","productid":"x"},{"channel":"android","productid":"pelmarhd_dou10"}],
      "reward":[{"propid":800,"num":50000},{"propid":3001,"num":1},{"propid":1009,"num":1},{"propid":1004,"num":2}]}})");
  const std::int64_t before = beans();
  const int roses = models().getPropsModel()->getPropNum(PropId::Rose);
  // The bag that the client fetches after each credit is the server's, which has credited the roses too.
  account.change([](support::Person& player) { player.hold(PropId::Rose).num += 4; });
  // Each answer credits the reward again; the window is shown once.
  dispatchEvent(EVT_CHECK_FIRSTCHARGE);
  wait(1);
  dispatchEvent(EVT_CHECK_FIRSTCHARGE);
  until([&] { return beans() == before + 100'000; }, "the credited beans");
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::Rose), roses + 4);
  EXPECT_EQ(models().getRemoteModel()->getFirstChargeReward().goods, GoodsName::Beans100K);
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_VIP_INFO", "EVT_GET_VIP_INFO"));
  // The window appears with a delay, so it is missing from the events taken above and is looked
  // for only now.
  wait(3.5f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPEN_CONGRADULATE_AWARD 0 800x50000 3001x1 1009x1 1004x2"));
}

// One item ordered brings three horns, so the count must come from the answer and not from the
// order. The message, the bag, the purse and the events have to agree on it.
TEST_F(Purchase, APropBoughtWithCoinsIsAddedAndAnnounced) {
  logIn();
  support::EventLog events;
  events.watch(NTF_UPDATE_HORN_COUNT);
  events.watchData(NTF_BUY_PROP_FINISH);
  const int horns = models().getPropsModel()->getPropNum(PropId::Horn);
  dispatchEvent(EVT_BUY_PROPS, ShopOrder{"pm_horn", 1});
  until("购买成功喇叭x3 剩余500星柚币");
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::Horn), horns + 3);
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, 500);
  EXPECT_THAT(events.take(), ElementsAre("NTF_UPDATE_HORN_COUNT", "NTF_BUY_PROP_FINISH 1010"));
  EXPECT_FALSE(waits());
}

// Here the beans of the answer are moved into the notice's own sum, giving 20000 and not
// 800x20000. The package is a separate award with a window of its own.
TEST_F(Purchase, AMembershipBoughtWithCoinsCreditsItsAwards) {
  logIn();
  support::EventLog events;
  events.watchData(NTF_OPEN_CONGRADULATE_AWARD, awardText);
  events.watch(NTF_BUY_VIP_FINISH, EVT_GET_PROPS_INFO);
  webServer.answer("/shop/buy", R"({"code":0,"vipinfo":{"viptype":2,"viplevel":1},
      "props":[{"propid":800,"type":1,"propnum":20000},{"propid":1009,"type":1,"propnum":1}],
      "vippackage":[{"propid":1004,"propnum":3}]})");
  const std::int64_t before = beans();
  dispatchEvent(EVT_BUY_PROPS, ShopOrder{"pm_vip_mon", 1});
  until("购买会员成功，购买成功剩余600星柚币");
  EXPECT_EQ(beans(), before + 20'000);
  EXPECT_EQ(models().getVIPModel()->getMyVIPLevel(), 1);
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_BUY_VIP_FINISH", "NTF_OPEN_CONGRADULATE_AWARD 20000 1009x1", "EVT_GET_PROPS_INFO"));
  // The membership's package follows a little later.
  wait(3.5f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPEN_CONGRADULATE_AWARD 0 1004x3"));
}

// A prop beyond the player's coins is bought in two steps. The client has the server remember the
// prop, sells the coins through the kit, and after their delivery asks what was remembered and
// buys it.
TEST_F(Purchase, APropTooDearIsBoughtOnceItsCoinsHaveArrived) {
  logIn();
  webServer.amend("/shop/willbuy/getprop", {{"productid", "pm_horn"}, {"productnum", 1}});
  // Names the coin package that will be sold first. It must be cleared once used, as checked
  // below, so that a later purchase does not start from it.
  models().getShopModel()->setChargeCoinInfo(config::getShopItemInfo(GoodsName::Coins1K));
  dispatchEvent(EVT_AUTO_BUY_PROP, ShopOrder{"pm_horn", 1});
  until([&] { return !webServer.calls("/shop/buy").empty(); }, "the prop's purchase");
  ASSERT_EQ(webServer.calls("/shop/willbuy/setprop").size(), 1);
  EXPECT_EQ(webServer.calls("/shop/willbuy/setprop")[0]["productid"], "pm_horn");
  EXPECT_EQ(webServer.calls("/kavrel/getorder/v3").at(0)["productid"], "pelmarhd_coin10");
  EXPECT_THAT(kitCalls, ElementsAre("com/v9v9/sdk/kv/KvSdkUtil"));
  EXPECT_EQ(models().getShopModel()->getChargeCoinInfo().goods, GoodsName::None);
  until("购买成功喇叭x3 剩余1500星柚币");
}

// A remembered prop of no count, or of fewer than none, is not bought: the top-up is thanked for.
TEST_F(Purchase, ARememberedPropOfNoCountIsNotBought) {
  logIn();
  account.change([](support::Person& player) { player.coins = 5000; });
  for (const int count : {0, -3}) {
    SCOPED_TRACE(count);
    webServer.amend("/shop/willbuy/getprop", {{"productid", "pm_horn"}, {"productnum", count}});
    dispatchEvent(EVT_GET_AUTOBUY_PROP_INFO);
    until("您的充值已经到账，感谢购买。");
    // The same message is expected in the next round, so it has to disappear first or that round
    // would be content with the old one.
    untilGone("您的充值已经到账，感谢购买。");
    EXPECT_THAT(webServer.calls("/shop/buy"), IsEmpty());
  }
}

// One request of the shop with the action that causes it, so that the same faults can be tried on
// all of them in a loop.
struct ShopOperation {
  const char* path;
  std::function<void()> send;
  /// Whether the player hears of a failure: the requests made behind the scenes fail quietly.
  bool told;
};

// Tries five faults on six requests. A request the player caused must give exactly one message, a
// hidden one none, and in no case may a kit be called, beans be credited or the overlay stay.
TEST_F(Purchase, EachWebFaultOnEachShopRequestGivesOneMessageAndBuysNothing) {
  logIn();
  account.change([](support::Person& player) { player.coins = 5000; });
  // A stalled request gives up quickly, so that stalling each one costs little.
  engine::http().limitTimeouts(std::chrono::milliseconds(250));
  support::EventLog messages;
  messages.watchData(EVT_COMMON_ERROR_CODE);
  // The notice is reduced to its code, so that a failure told by this event instead of the one
  // above would appear as a different entry.
  messages.watchData(EVT_COMMON_ERROR, [](const ErrorNotice& error) { return error.code; });
  messages.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  const ShopOperation operations[] = {
      {"/shop/config", [] { dispatchEvent(EVT_GET_SHOP_CONFIG_INFO, SHOP_TYPE::Coins); }, true},
      {"/shop/buy", [] { dispatchEvent(EVT_BUY_PROPS, ShopOrder{.itemId = "pm_horn", .num = 1}); }, true},
      {"/shop/willbuy/setprop", [] { dispatchEvent(EVT_AUTO_BUY_PROP, ShopOrder{.itemId = "pm_horn", .num = 1}); },
       true},
      {"/shop/willbuy/getprop", [] { dispatchEvent(EVT_GET_AUTOBUY_PROP_INFO); }, true},
      {"/kavrel/getorder/v3", [] { Payment::getInstance()->pay(GoodsName::Beans1M); }, true},
      {"/firstcharge/check", [] { dispatchEvent(EVT_CHECK_FIRSTCHARGE); }, false},
  };
  const std::int64_t beansBefore = beans();
  for (const auto fault : {support::WebFault::Refuse, support::WebFault::Stall, support::WebFault::Cut,
                           support::WebFault::Garble, support::WebFault::Empty}) {
    for (const ShopOperation& operation : operations) {
      SCOPED_TRACE(fmt::format("{} fault {}", operation.path, static_cast<int>(fault)));
      // Only the path under trial misbehaves, so a message can be traced to that request.
      webServer.misbehave(fault, operation.path);
      const auto before = webServer.calls(operation.path).size();
      operation.send();
      until([&] { return webServer.calls(operation.path).size() > before; }, "the request");
      std::vector<std::string> seen;
      if (operation.told) {
        // take empties the log at each poll, so the messages are gathered in seen; the comma then
        // makes the condition depend on whether anything has come yet.
        until([&] { return std::ranges::move(messages.take(), std::back_inserter(seen)), !seen.empty(); },
              "the message");
      }
      // Waits on after the first message, since a second one for the same failure would come later
      // and must be caught too.
      wait(2);
      webServer.behave();
      std::ranges::move(messages.take(), std::back_inserter(seen));
      if (operation.told) {
        // The matcher inside the list allows either wording, while the list itself demands a
        // single entry.
        EXPECT_THAT(seen, ElementsAre(testing::AnyOf("EVT_COMMON_ERROR_CODE -10",
                                                     "NTF_TIP_COMMON 生成订单失败，请稍后再试。")));
      } else {
        EXPECT_THAT(seen, ElementsAre());
      }
      EXPECT_FALSE(waits());
    }
  }
  EXPECT_THAT(kitCalls, ElementsAre());
  EXPECT_EQ(beans(), beansBefore);
  // A purchase whose answer was cut or spoilt may have been made: the purse then shows what the server holds.
  EXPECT_EQ(static_cast<std::int64_t>(models().getUserModel()->getMyUserInfo().coin), account.player().coins);

  // A damaged reply may read as a success or as a refusal, and says so at most once.
  for (int round = 0; round < 3; ++round) {
    for (const ShopOperation& operation : operations) {
      SCOPED_TRACE(fmt::format("{} damaged, round {}", operation.path, round));
      // The reply is altered instead of lost, so the outcome is open. That is why this part limits
      // the number of messages and does not look at the balance.
      webServer.misbehave(support::WebFault::Mutate, operation.path);
      const auto before = webServer.calls(operation.path).size();
      operation.send();
      until([&] { return webServer.calls(operation.path).size() > before; }, "the request");
      wait(2);
      webServer.behave();
      const std::vector<std::string> seen = messages.take();
      EXPECT_LE(seen.size(), 1u) << testing::PrintToString(seen);
      // An entry is the event's name, a space and its text, so one that ends in a space stands for
      // a message without words.
      for (const std::string& message : seen) EXPECT_THAT(message, Not(testing::EndsWith(" "))) << "no text";
      EXPECT_FALSE(waits());
    }
  }
}

}  // namespace
