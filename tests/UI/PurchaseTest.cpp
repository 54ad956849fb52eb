/*
 * Drives a coin purchase widget with simulated touches and checks its count, hints and callbacks.
 * The fixture's open() puts a widget at fixed places and wires its callbacks to `raised` and
 * `bought`, which keep gathering for a whole test. Expected hints are worked out from the config
 * tables, so they follow the packages listed there. The last two tests open no widget: they call
 * buyWithCoins() and membersOnlyRefusal() and look at the events sent, the texts returned and the
 * models.
 */
#include <fmt/format.h>

#include "Models/Config/PropTable.h"
#include "Models/Config/ShopTables.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/PropIds.h"
#include "UI/Purchase/CoinPurchase.h"
#include "UI/ToolkitTest.h"

using namespace engine;

namespace {

class CoinPurchaseTest : public ToolkitTest {
 protected:
  // Callers clear the scene before opening another widget, so that lookups by picture or text meet
  // just one. Callbacks given in `options` are overwritten here.
  CoinPurchase* open(CoinPurchase::Options options) {
    options.stepperAt = {640, 300};
    options.hintAt = {640, 150};
    options.priceAt = {640, 220};
    options.payTypeAt = {900, 220};
    // One letter for each report, so that a single string shows both the kind of step and the
    // order.
    options.onRaised = [this](bool held) { raised += held ? "h" : "t"; };
    options.onBuy = [this](int count) { bought.push_back(count); };
    return place(create<CoinPurchase>(std::move(options))).in(scene);
  }
  // Looked up on each call, because reopening replaces the icons. A widget must be open, as the
  // result of find() is used at once.
  Point plus() const { return find("common/icon_add.png")->box.center(); }
  Point minus() const { return find("common/icon_sub.png")->box.center(); }

  std::string raised;
  std::vector<int> bought;
};

TEST_F(CoinPurchaseTest, TapsAndHoldsStepWithinTheirLimits) {
  struct Case {
    const char* what;
    CoinPurchase::Options options;
    bool up;
    int taps;
    float held;
    int expected;
  };
  // The held totals are one single step plus one of ten: 294 + 1 + 10 = 305, and 16 - 1 - 10 = 5.
  // With `heldToMost` the same hold ends at 300 instead of 305. In the upgrade case the tap gives
  // 10 and the hold stops at 11.
  const Case cases[] = {
      {"held plus passes the most by tens", {.count = 294, .most = 300}, true, 0, 1.2f, 305},
      {"taps stop at the most", {.count = 299, .most = 300}, true, 3, 0, 300},
      {"held plus may stop at the most", {.count = 294, .most = 300, .heldToMost = true}, true, 0, 1.2f, 300},
      {"a year upgrade stops at eleven", {.count = 9, .most = 11, .heldByOne = true}, true, 1, 1.2f, 11},
      {"held minus steps by ten, then falls to one", {.count = 16, .most = 300}, false, 0, 0.7f, 5},
      {"held minus from below twelve falls to one", {.count = 16, .most = 300}, false, 0, 1.2f, 1},
      {"minus never passes one", {.count = 2, .most = 300}, false, 3, 0, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    scene->removeChildren();
    CoinPurchase* purchase = open(test.options);
    const Point button = test.up ? plus() : minus();
    for (int tap = 0; tap < test.taps; ++tap) this->tap(button);
    // A drag that ends where it began is a hold. Cases without one skip it, since it would be a
    // further press.
    if (test.held > 0) drag(button, button, test.held);
    EXPECT_EQ(purchase->count(), test.expected);
    EXPECT_TRUE(shows(fmt::format("{}", test.expected)));
  }
}

TEST_F(CoinPurchaseTest, TheHintNamesThePackageThatCoversTheLackOrWhatRemainsLacking) {
  const std::int64_t largest = config::getLargestZemLo().amount;
  // The package offered to a player who has 10 coins and faces a price of 30.
  const std::int64_t covering = config::getInviteZemLo(10, 30).amount;
  open({.cost = 30, .coins = 10});
  EXPECT_TRUE(shows("星柚币不足，推荐购买" + std::to_string(covering) + "星柚币，购买后剩余" +
                    std::to_string(10 + covering - 30) + "星柚币"));
  scene->removeChildren();
  // The lack is largest + 100 - 10 = largest + 90, more than the largest package gives, so the
  // hint states the lack and offers that package.
  open({.cost = largest + 100, .coins = 10});
  EXPECT_TRUE(shows("星柚币不足，需要补充" + std::to_string(largest + 90) + "星柚币，推荐购买" +
                    std::to_string(largest) + "星柚币"));
  scene->removeChildren();
  // Coins equal to the price are enough: the hint appears only below it.
  open({.cost = 30, .coins = 30});
  EXPECT_FALSE(shows("星柚币不足"));
  tap("common/btn_blue_m_new.png");
  EXPECT_EQ(bought, std::vector<int>{1});
  EXPECT_EQ(raised, "");
  tap(plus());
  drag(plus(), plus(), 0.6f);
  // The tap gives the first "t". The hold gives "th", a single step before the held one.
  EXPECT_EQ(raised, "tth");
}

TEST_F(CoinPurchaseTest, CoinsAndPricesOffTheWireThatAreAbsurdStillGiveATrueHint) {
  const std::int64_t largest = config::getLargestZemLo().amount;
  const struct {
    const char* coins;
    const char* cost;
    std::string hint;
  } cases[] = {
      // No coins at all: the package that covers the price, and what is left after it.
      {"-9223372036854775808", "30",
       fmt::format("星柚币不足，推荐购买{}星柚币，购买后剩余{}星柚币", config::getInviteZemLo(0, 30).amount,
                   config::getInviteZemLo(0, 30).amount - 30)},
      // A fortune lacks nothing, and a price past every purse is lacking all but the coins.
      {"9223372036854775807", "30", ""},
      {"100", "9223372036854775807",
       fmt::format("星柚币不足，需要补充{}星柚币，推荐购买{}星柚币", wire::MOST_AMOUNT - 100, largest)},
  };
  for (const auto& [coins, cost, hint] : cases) {
    SCOPED_TRACE(fmt::format("{} coins for {}", coins, cost));
    // As the dialogs have them: the player's coins and the shop's price, read off the wire.
    const auto user = parseReply(fmt::format(R"({{"coin":{}}})", coins));
    const auto item = parseReply(fmt::format(R"({{"cost":{}}})", cost));
    CoinPurchase* purchase =
        open({.cost = JsonObject(*item).amount("cost"), .coins = static_cast<std::int64_t>(readUserInfo(*user).coin)});
    // Without an expected hint, the words that open both kinds of hint must be absent.
    if (hint.empty()) {
      EXPECT_FALSE(shows("星柚币不足"));
    } else {
      EXPECT_TRUE(shows(hint));
    }
    // A total that overflowed its signed type could show up as a negative number.
    EXPECT_GE(purchase->total(), 0);
    scene->removeChildren();
  }
}

TEST_F(CoinPurchaseTest, AnOrderThatTheCoinsDoNotCoverBuysTheCoveringPackageFirst) {
  std::vector<std::string> orders;
  ear.addEventListener(EVT_BUY_PROPS, [&](const ShopOrder& order) {
    orders.push_back(fmt::format("buy {} {}", order.itemId, order.num));
  });
  ear.addEventListener(EVT_AUTO_BUY_PROP, [&](const ShopOrder& order) {
    orders.push_back(fmt::format("auto {} {}", order.itemId, order.num));
  });
  // 25 coins do not cover 30, so the covering package is noted in the shop model and the order
  // goes out as the automatic kind.
  buyWithCoins("pm_horn", 3, 25, 30);
  EXPECT_EQ(models().getShopModel()->getChargeCoinInfo().goods, config::getInviteZemLo(25, 30).goods);
  // Cleared so that the check after the next order shows what that order left, not the package
  // from the first.
  models().getShopModel()->setChargeCoinInfo({});
  buyWithCoins("pm_horn", 3, 30, 30);
  EXPECT_EQ(models().getShopModel()->getChargeCoinInfo().goods, GoodsName::None);
  EXPECT_EQ(orders, (std::vector<std::string>{"auto pm_horn 3", "buy pm_horn 3"}));
}

TEST_F(CoinPurchaseTest, OnlyAMemberWhoseMembershipRunsMayBuyAMembersProp) {
  const VIPPropConfig reserved = config::getVIPPropConfig().front();
  VIPModel* vip = models().getVIPModel();
  // Relies on the fresh model, in which no membership has been set yet.
  EXPECT_EQ(membersOnlyRefusal(reserved.id), reserved.notMemberText);
  // A level without a running type counts as an expired membership, which has a text of its own.
  vip->setVIPInfo({.viplevel = 2, .viptype = VipType::None});
  EXPECT_EQ(membersOnlyRefusal(reserved.id), reserved.expiredText);
  vip->setVIPInfo({.viplevel = 2, .viptype = VipType::Month});
  EXPECT_EQ(membersOnlyRefusal(reserved.id), "");
  // Back to no membership, so that the last check depends on the prop alone.
  vip->setVIPInfo({});
  EXPECT_EQ(membersOnlyRefusal(PropId::Horn), "");
}

}  // namespace
