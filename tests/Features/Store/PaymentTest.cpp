#include <gmock/gmock.h>

#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/UserModel.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

class Purchase : public support::OnlineTest {
 protected:
  /// Logs in with the kits answering or silent, and writes down the calls into the payment kits.
  void logIn(bool kitsAnswer = true) {
    launchLoggedIn({.prepare = [this, kitsAnswer] {
      settings().kitsAnswer = kitsAnswer;
      java::observeCalls([this](const java::Method& method, const ValueList&) {
        if (std::string_view(method.name) == "doSdkPay") kitCalls.push_back(method.classPath);
      });
    }});
  }
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }

  std::vector<std::string> kitCalls;
};

TEST_F(Purchase, AnOrderGoesToTheKitAndItsDeliveryToTheBalance) {
  logIn();
  const std::int64_t before = beans();
  Payment::getInstance()->pay(GoodsName::Beans100K);
  until([&] { return beans() == before + 100'000; }, "the new balance");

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

TEST_F(Purchase, WithoutAKitNothingIsBoughtAndNoOverlayStays) {
  logIn(false);
  const std::int64_t before = beans();
  const auto deliveries = webServer.calls("/purchase/deliver").size();
  Payment::getInstance()->pay(GoodsName::Coins1K);
  until([&] { return !webServer.calls("/kavrel/getorder/v3").empty(); }, "the order");
  wait(2);
  EXPECT_FALSE(waits());
  EXPECT_EQ(webServer.calls("/purchase/deliver").size(), deliveries);
  EXPECT_EQ(beans(), before);
}

}  // namespace
