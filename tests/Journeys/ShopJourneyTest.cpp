// The shop and its purchase dialogs, by taps, against the stand-in servers, on each screen.
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/Store/Purchase/ConfirmPurchase.h"
#include "Features/Store/Purchase/MoneyNotEnough.h"
#include "Features/Store/Purchase/PropShowDialog.h"
#include "Features/Store/Shop/ShopLayer.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char CART[] = "home/icon_shop_car.png", PRICE_BUTTON[] = "common/btn_blue_m_new.png";

// Each test runs once for every screen size, which logIn() hands to the launch as the window's
// size.
class ShopJourney : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  // The counter of payment calls is set up first and the test's own preparation runs after it,
  // both as part of the launch. What a test needs in place at login, such as a bean balance or the
  // first-charge offer, therefore goes into prepare.
  void logIn(std::function<void()> prepare = {}) {
    launchLoggedIn({.size = GetParam(), .prepare = [this, prepare] {
                      java::observeCalls([this](const java::Method& method, const ValueList&) {
                        if (std::string_view(method.name) == "doSdkPay") ++kitCalls;
                      });
                      if (prepare) prepare();
                    }});
    wait(2);
  }
  void openShop() {
    tapWhenThere(CART);
    until([this] { return top<ShopLayer>() != nullptr; }, "the shop");
    wait(0.5);
  }
  /// Until the web server has answered everything and no overlay is left.
  void settle(float seconds = 3) {
    // The fixed wait has to come first: right after a tap the overlay may not be up yet, and the
    // check for no overlay would pass too early.
    wait(seconds);
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
  }
  // Both balances are read from the game's own user model, so they show what the game has taken
  // in, not what the server's account holds.
  std::int64_t coins() const { return static_cast<std::int64_t>(models().getUserModel()->getMyUserInfo().coin); }
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  // One entry for each order asked for, in the order of asking, so a doubled order shows as a
  // repeated id.
  std::vector<std::string> productsOrdered() const {
    std::vector<std::string> products;
    for (const support::WebCall& call : webServer.calls("/kavrel/getorder/v3")) products.push_back(call["productid"]);
    return products;
  }
  // Purchases paid with coins go to /shop/buy, apart from the orders that the payment kit settles.
  std::vector<std::string> itemsSold() const {
    std::vector<std::string> items;
    for (const support::WebCall& call : webServer.calls("/shop/buy")) items.push_back(call["productid"]);
    return items;
  }

  // Counts the calls of doSdkPay on the Java side. An order that the server refuses must leave it
  // as it was.
  int kitCalls = 0;
};

TEST_P(ShopJourney, BeansAndCoinsArePaidForDeliveredAndShownInTheTopBar) {
  logIn();
  openShop();
  gallery("shop_beans");
  for (const char* tab : {"星柚币", "道 具", "会 员", "游戏豆"}) {
    tap(tab);
    // The membership's notice climbs into its line in a second.
    wait(1.2);
    gallery(fmt::format("shop_tab_{}", tab));
  }
  // Two quick taps make one order: the order is held until both have been made.
  webServer.misbehave(support::WebFault::Stall, "/kavrel/getorder/v3");
  tap("10万豆");
  // The second tap has to fall while the first order is still unanswered, so the test waits until
  // the server is really holding it.
  until([this] { return webServer.isStalling(); }, "the order under way");
  tap("10万豆");
  webServer.misbehave(support::WebFault::None, "/kavrel/getorder/v3");
  settle();
  EXPECT_THAT(productsOrdered(), ElementsAre("pelmarhd_dou10"));
  EXPECT_EQ(kitCalls, 1);
  EXPECT_FALSE(webServer.calls("/purchase/deliver").empty());
  // The 20,000 beans at the start and the 100,000 bought.
  EXPECT_EQ(beans(), 120'000);
  EXPECT_TRUE(shows("12万")) << "the new balance in the top bar";

  // A refused order is told, calls no kit and leaves no overlay.
  webServer.amend("/kavrel/getorder/v3", Value{{"code", 3}, {"reason", "不卖"}});
  tap("20万豆");
  settle(1);
  EXPECT_TRUE(shows("生成订单失败，请稍后再试。"));
  // Still the one call of the purchase before.
  EXPECT_EQ(kitCalls, 1);
  // Ends the refusal, as the coins bought next need an order that is granted.
  webServer.behave();

  tap("星柚币");
  wait(0.5);
  tap("3000星柚币");
  settle();
  // The 600 coins at the start and the 3,000 bought.
  EXPECT_EQ(coins(), 3'600);
  EXPECT_EQ(webServer.calls("/shop/willbuy/getprop").size(), 1) << "it looks for a prop waiting for these coins";
  // No prop was waiting for these coins, so the lookup must not lead to a purchase.
  EXPECT_THAT(itemsSold(), IsEmpty());
}

TEST_P(ShopJourney, PropsAreBoughtAtOnceAfterAQuestionOrAfterTheCoinsTheyLack) {
  logIn();
  openShop();
  tap("道 具");
  wait(0.5);
  gallery("shop_props");
  tap("小喇叭");
  settle();
  EXPECT_THAT(itemsSold(), ElementsAre("pm_horn"));
  // The horn costs 100 of the 600 coins.
  EXPECT_EQ(coins(), 500);

  // Beyond the coins: the dialog with its hint, then the coins, their delivery and the prop.
  tap("负分清零擦");
  until([this] { return top<PropShowDialog>() != nullptr; }, "the prop dialog");
  wait(0.5);
  EXPECT_TRUE(shows("星柚币不足，推荐购买"));
  gallery("purchase_prop_beyond_coins");
  tap(PRICE_BUTTON);
  until("立即使用");
  wait(1);
  const auto setProp = webServer.calls("/shop/willbuy/setprop");
  // The entry is read by its index below, so the test must stop here if there is none.
  ASSERT_EQ(setProp.size(), 1);
  EXPECT_EQ(setProp[0]["productid"], "pm_score");
  EXPECT_THAT(productsOrdered(), ElementsAre("pelmarhd_coin10"));
  EXPECT_EQ(webServer.calls("/shop/willbuy/getprop").size(), 1);
  EXPECT_THAT(itemsSold(), ElementsAre("pm_horn", "pm_score")) << "exactly one purchase of the prop";
  // 500 before and 500 after: the coins ordered are just the price of the prop, and they are spent
  // on it.
  EXPECT_EQ(coins(), 500);
  gallery("purchase_use_now_journey");
  tap("暂不使用");
  wait(0.5);

  // A dear prop that the coins cover asks first.
  tap("星柚币");
  wait(0.5);
  tap("3000星柚币");
  settle();
  tap("道 具");
  wait(0.5);
  // With 3,500 coins the same prop is now covered, so a question comes up in place of the dialog
  // that recommends coins.
  tap("负分清零擦");
  until("提 醒");
  wait(0.5);
  gallery("shop_confirmation");
  tap("购 买");
  until("立即使用");
  // The list runs on from the start of the test: the second "pm_score" is this purchase.
  EXPECT_THAT(itemsSold(), ElementsAre("pm_horn", "pm_score", "pm_score"));
  tap("立即使用");
  wait(0.5);
  EXPECT_FALSE(shows("立即使用"));

  // The kick card is for members.
  tap("踢人卡");
  until([this] { return top<PropShowDialog>() != nullptr; }, "the month card's dialog");
  EXPECT_TRUE(shows("很抱歉您不是会员无法购买，开通会员享受踢人特权。"));
  EXPECT_TRUE(shows("月会员"));
  EXPECT_EQ(itemsSold().size(), 3);
}

TEST_P(ShopJourney, ARefusedRoomOpensTheQuickPurchaseWhoseClosingRetriesOnlyWithEnoughBeans) {
  // 500 beans are too few for the novice room, so the tap on it brings up the quick purchase.
  logIn([this] { account.setBeans(500); });
  tapWhenThere("home/btn_room_classic_new.png");
  tapWhenThere("新手场");
  until([this] { return top<MoneyNotEnoughDialog>() != nullptr; }, "the quick purchase");
  wait(0.5);
  gallery("purchase_not_enough_beans");
  // The goods first on offer are kept, to be compared after the button has been pressed seven
  // times.
  const GoodsName first = top<MoneyNotEnoughDialog>()->package().goods;
  for (int step = 0; step < 7; ++step) tap("button/btn_exchange_chargecount.png");
  EXPECT_EQ(top<MoneyNotEnoughDialog>()->package().goods, first) << "seven steps come round";
  tap("button/btn_close_yellow.png");
  wait(1);
  EXPECT_FALSE(top<MoneyNotEnoughDialog>());
  EXPECT_FALSE(shows("准 备")) << "too few beans for any room";

  tapWhenThere("新手场");
  until("快速购买");
  wait(0.5);
  tap("快速购买");
  settle();
  // 500 beans and the 50,000 of the package.
  EXPECT_EQ(beans(), 50'500);
  EXPECT_FALSE(top<MoneyNotEnoughDialog>());

  tapWhenThere("高级场");
  until([this] { return top<MoneyNotEnoughDialog>() != nullptr; }, "the quick purchase");
  wait(0.5);
  tap("button/btn_close_yellow.png");
  // 50,500 beans do not open the advanced room, but they are enough for another, so closing the
  // dialog this time leads to a table.
  until("准 备");
}

TEST_P(ShopJourney, TheFirstChargeOfferIsBoughtOnceAndItsRewardCredited) {
  logIn([this] { webServer.offerFirstCharge(); });
  dispatchEvent(EVT_AUTO_START_VIEWS);
  until([this] { return top<ConfirmPurchaseDialog>() != nullptr; }, "the first-charge offer");
  wait(1);
  gallery("first_charge_journey");
  // The package is what the offer lists: so many beans, and two horns.
  ASSERT_TRUE(shows("x70000") && shows("x2")) << describe();
  const std::int64_t before = beans();
  // Reads the server's account afresh at each call, so the count can be compared before and after
  // the purchase and with the game's own bag.
  const auto horns = [this] { return account.player().hold(PropId::Horn).num; };
  const int hornsBefore = horns();
  tap("common/btn_soon_getaward.png");
  settle(5);
  EXPECT_FALSE(top<ConfirmPurchaseDialog>());
  EXPECT_THAT(productsOrdered(), ElementsAre("pelmarhd_dou5"));
  EXPECT_EQ(beans(), before + 70'000) << "the beans that the offer lists, and no more";
  EXPECT_EQ(account.player().beans, beans()) << "as the server paid them";
  EXPECT_EQ(horns(), hornsBefore + 2) << "and the horns that it lists, in the bag";
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::Horn), horns()) << "as the bag shows them";
  dispatchEvent(EVT_AUTO_START_VIEWS);
  wait(2);
  EXPECT_FALSE(top<ConfirmPurchaseDialog>()) << "the offer does not come back";
}

// The offer is for a player who has never paid: bought anything else first, it is gone from the home and the queue.
TEST_P(ShopJourney, AnotherPurchaseFirstEndsTheFirstChargeOffer) {
  logIn([this] { webServer.offerFirstCharge(); });
  // The hall may have shown the offer by itself after the login, so Back is pressed only if it is
  // there.
  if (top<ConfirmPurchaseDialog>()) back();
  until([this] { return top<ConfirmPurchaseDialog>() == nullptr; }, "the offer closed");
  // Closing the offer does not use it up: its button stays on the home until something is bought.
  until("home/btn_first_purchase.png");
  openShop();
  tap("10万豆");
  settle();
  EXPECT_THAT(productsOrdered(), ElementsAre("pelmarhd_dou10"));
  // 20,000 and 100,000; the offer's 70,000 on top would make 190,000.
  EXPECT_EQ(beans(), 120'000) << "the beans bought, and no reward of the offer";
  EXPECT_FALSE(models().getRemoteModel()->hasFirstChargeChance());
  back();
  until([this] { return top<ShopLayer>() == nullptr; }, "the home");
  wait(1);
  EXPECT_FALSE(shows("home/btn_first_purchase.png"));
  dispatchEvent(EVT_AUTO_START_VIEWS);
  wait(2);
  EXPECT_FALSE(top<ConfirmPurchaseDialog>());
}

TEST_P(ShopJourney, TheHomesFirstPurchaseButtonOpensTheOffer) {
  logIn([this] { webServer.offerFirstCharge(); });
  until("home/btn_first_purchase.png");
  // The hall's pop-ups may have offered it already: once closed, the button brings it back.
  wait(1);
  if (top<ConfirmPurchaseDialog>()) back();
  until([this] { return top<ConfirmPurchaseDialog>() == nullptr; }, "the offer closed");
  tap("home/btn_first_purchase.png");
  until([this] { return top<ConfirmPurchaseDialog>() != nullptr; }, "the first-charge offer");
}

// The scene change removes the dialog without its own close button being used. Opening it a second
// time shows that nothing of the first one stands in the way.
TEST_P(ShopJourney, APurchaseDialogThatASceneChangeSweptAwayOpensAgain) {
  logIn();
  openShop();
  tap("道 具");
  wait(0.5);
  tap("负分清零擦");
  until([this] { return top<PropShowDialog>() != nullptr; }, "the prop dialog");
  changeScene(SCENE_TYPE::Home, ROOMTYPE::Online);
  wait(2);
  EXPECT_FALSE(top<PropShowDialog>());
  openShop();
  tap("道 具");
  wait(0.5);
  tap("负分清零擦");
  until([this] { return top<PropShowDialog>() != nullptr; }, "the prop dialog, again");
}

TEST_P(ShopJourney, AtTheTableThePlusOfTheBeansOpensTheQuickPurchaseInPlaceOfTheShop) {
  logIn();
  tapWhenThere("home/btn_room_classic_new.png");
  tapWhenThere("新手场");
  until("准 备");
  tapWhenThere("common/btn_charge_new_room.png");
  until([this] { return top<MoneyNotEnoughDialog>() != nullptr; }, "the quick purchase");
  wait(0.5);
  gallery("purchase_at_the_table");
  EXPECT_FALSE(top<ShopLayer>());
  // The package offered at this table, the same 50,000 beans that the quick purchase delivers in
  // the home.
  EXPECT_TRUE(shows("游戏豆x50000"));
  tap("button/btn_close_yellow.png");
  wait(0.5);
  EXPECT_FALSE(top<MoneyNotEnoughDialog>());
  EXPECT_TRUE(shows("准 备"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopJourney, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
