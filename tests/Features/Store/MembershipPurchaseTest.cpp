/*
 * Sells memberships through the two dialogs that offer them and checks what reaches the player,
 * the server and the event log. NTF_SHOW_BUY_VIP opens the purchase dialog, where taps set the
 * count and place the order; VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG opens the gift pack, which sends
 * EVT_BUY_PROPS. Each test logs in first, since the dialogs draw on the shop and the membership
 * configuration held in the models. Tests that need other gifts change a copy of that
 * configuration and set it before they open the dialog.
 */
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/Store/Purchase/BuyVIPObtainDialog.h"
#include "Features/Store/Purchase/FirstBuyVIPDialog.h"
#include "Models/AppModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropOffer.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/Purchase/CoinPurchase.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class MembershipPurchase : public support::OnlineTest {
 protected:
  VIPModel* vip() const { return models().getVIPModel(); }
  // Looked up anew at each call and null while no such dialog is open, so the tests don't hold a
  // pointer to one that has closed.
  FirstBuyVIPDialog* dialog() const { return top<FirstBuyVIPDialog>(); }
  // Only for requests that must open a dialog. With one already open the wait passes at once, and
  // so a request that should be turned down is dispatched directly instead.
  void ask(PropOffer request) {
    dispatchEvent(NTF_SHOW_BUY_VIP, request);
    until([&] { return dialog() != nullptr; }, "the membership purchase");
    wait(0.5f);
  }
  /// Logged in, with the login's toast gone from the middle of the screen, where the dialog is.
  void launchQuietly() {
    launchLoggedIn();
    untilGone("凯岚账号登录成功！");
  }
  /// The texts of the gift pack in sight.
  std::vector<std::string> packTexts() const {
    std::vector<std::string> texts;
    for (const support::Sight& sight : list()) {
      for (const engine::Node* node = sight.node; node; node = node->parent()) {
        // Climbs from each sight towards the root and keeps its text only if the gift pack is
        // among its ancestors; words of the screen behind are left out. With no pack open nothing
        // matches and the list is empty.
        if (node != top<BuyVIPObtainDialog>()) continue;
        if (sight.isText) texts.push_back(sight.name);
        break;
      }
    }
    return texts;
  }
  void close() {
    back();
    until([&] { return dialog() == nullptr; }, "the dialog closed");
  }
};

TEST_F(MembershipPurchase, AMonthBoughtWithCoinsToppedUpEndsInAMembership) {
  launchQuietly();
  support::EventLog events;
  events.watchData(EVT_REPORT_ACTION);
  ask({.propId = 3001, .num = 1});
  gallery("membership-purchase-first");
  EXPECT_TRUE(shows("首充会员礼包"));
  EXPECT_TRUE(shows("游戏豆x10000"));
  EXPECT_TRUE(shows("喇叭x1"));
  EXPECT_TRUE(shows("每周可多领取游戏豆"));
  // 600 coins do not cover 1000.
  EXPECT_TRUE(dialog()->purchase()->lacksCoins());
  tap("common/icon_add.png");
  wait(0.3f);
  EXPECT_EQ(dialog()->purchase()->count(), 2);
  // Two taps down from 2 would reach 0, but the count stops at 1.
  tap("common/icon_sub.png");
  tap("common/icon_sub.png");
  wait(0.3f);
  EXPECT_EQ(dialog()->purchase()->count(), 1);
  // The opening and the three taps leave just these two reports. Taking them also empties the log.
  EXPECT_THAT(events.take(), ElementsAre("EVT_REPORT_ACTION 1160", "EVT_REPORT_ACTION 1163"));

  tap("common/btn_blue_m_new.png");
  until([&] { return vip()->getMyVIPValid(); }, "the membership");
  // No back() was sent: the dialog has closed by itself by the time the membership is valid.
  EXPECT_EQ(dialog(), nullptr);
  // The product is named to the server ahead of the top-up, and at(0) throws if that call was
  // never made.
  EXPECT_EQ(webServer.calls("/shop/willbuy/setprop").at(0)["productid"], "pm_vip_mon");
  // Exactly one order, although the coins had to be topped up on the way.
  EXPECT_EQ(webServer.calls("/shop/buy").size(), 1);
  EXPECT_EQ(vip()->getMyVIPType(), VipType::Month);
  EXPECT_FALSE(vip()->getIsFirstBuy());
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());

  // Now it is a renewal, with the renewal's gifts.
  ask({.propId = 3001, .num = 1});
  // The same request now gives another title and 5000 beans instead of 10000, because the first
  // purchase is over.
  EXPECT_TRUE(shows("购买会员"));
  EXPECT_TRUE(shows("游戏豆x5000"));
}

TEST_F(MembershipPurchase, TheTimeThatAYearLacksIsOfferedUpToElevenMonths) {
  launchQuietly();
  ask({.propId = 3001, .num = 9, .ghostYearVip = true});
  gallery("membership-purchase-year-upgrade");
  EXPECT_TRUE(shows("您只需再购买9个月会员即可成为尊贵的年会员"));
  // Four taps from 9 would give 13; the count stops at 11. The loop's variable hides the method
  // tap, hence this->.
  for (int tap = 0; tap < 4; ++tap) this->tap("common/icon_add.png");
  wait(0.3f);
  EXPECT_EQ(dialog()->purchase()->count(), 11);
  close();

  // A yearly member of level 3, for whom the year card's text promises level 4.
  vip()->setVIPInfo({.viplevel = 3, .viptype = 1, .yearflag = 1});
  ask({.propId = 3002, .num = 2, .ghostYearVip = true});
  gallery("membership-purchase-year-card");
  EXPECT_TRUE(shows("您只需再购买2年会员即可成为尊贵的4级年会员"));
  EXPECT_TRUE(shows("shop/shop_vip_ribbon.png"));
  // The ribbon runs along the card's lower edge, below the card's own words.
  const auto ribbon = find("shop/shop_vip_ribbon.png"), card = find("props/icon_prop_vip_year.png");
  // Both results are dereferenced next, so a missing picture has to end the test.
  ASSERT_TRUE(ribbon && card);
  // The ribbon's centre must lie below the card's lowest tenth: for a card from y = 200 that is
  // 100 high, below 210.
  EXPECT_LT(ribbon->box.center().y, card->box.y + card->box.height * 0.1f);
  for (int tap = 0; tap < 12; ++tap) this->tap("common/icon_add.png");
  wait(0.3f);
  // 2 + 12 taps: the limit of eleven that holds for months doesn't apply to years.
  EXPECT_EQ(dialog()->purchase()->count(), 14);
  // Even the largest coin package leaves coins lacking.
  EXPECT_TRUE(shows("星柚币不足，需要补充"));
  gallery("membership-purchase-year-card-lacking");
}

TEST_F(MembershipPurchase, ManyGiftsScrollInTheirBox) {
  launchQuietly();
  ZZVIPCONFIGINFO config = vip()->getVIPConfigInfo();
  // Replaces the month's gifts of the first purchase with six, set before the dialog is asked for.
  config.firstbuyreward["pm_vip_mon"] = {{.id = 800, .num = 10000}, {.id = 1010, .num = 1}, {.id = 1009, .num = 2},
                                         {.id = 1006, .num = 3},    {.id = 1008, .num = 1}, {.id = 1007, .num = 1}};
  vip()->setVIPConfigInfo(config);
  ask({.propId = 3001, .num = 1});
  gallery("membership-purchase-many-gifts");
  EXPECT_EQ(dialog()->gifts().size(), 6);
  EXPECT_TRUE(shows("游戏豆x10000"));
}

TEST_F(MembershipPurchase, OneDialogAtATimeNoneForACardTheShopLacksAndAgainAfterASweep) {
  launchLoggedIn();
  support::EventLog events;
  events.watchData(EVT_REPORT_ACTION);
  ask({.propId = 3001, .num = 1});
  // Sent while the month's dialog is open. Half a second later the month must still be the one in
  // sight.
  dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = 3002, .num = 1});
  wait(0.5f);
  EXPECT_TRUE(shows("月会员"));
  EXPECT_FALSE(shows("年会员"));
  close();
  // One opening and one closing: the request that was turned down left no report of its own.
  EXPECT_THAT(events.take(), ElementsAre("EVT_REPORT_ACTION 1160", "EVT_REPORT_ACTION 1161"));

  dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = 3003, .num = 1});
  // That nothing opens can't be waited for as an event, so a fixed time passes before the check.
  wait(0.5f);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_THAT(events.take(), IsEmpty());

  // A change of scene sweeps the dialog away; the next request opens it again.
  ask({.propId = 3001, .num = 1});
  changeScene(SCENE_TYPE::Home, ROOMTYPE::Offline);
  until([&] { return dialog() == nullptr; }, "the dialog swept away");
  wait(2);
  // The wait inside ask is the check: it fails if the sweep left the dialog marked as open.
  ask({.propId = 3001, .num = 1});
}

TEST_F(MembershipPurchase, TheGiftPackSellsAMonthForItsPrice) {
  launchLoggedIn();
  const auto memberships = models().getShopModel()->getShopInfo(SHOP_TYPE::Membership);
  ASSERT_EQ(memberships.size(), 3);
  ZZSHOPITEMINFO pack = memberships[0];
  support::EventLog events;
  // Logs the order by its product alone, which gives the text "EVT_BUY_PROPS pm_vip_mon".
  events.watchData(EVT_BUY_PROPS, [](const ShopOrder& order) { return order.itemId; });
  events.watchData(EVT_REPORT_ACTION);
  dispatchEvent(VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG, pack);
  until([&] { return top<BuyVIPObtainDialog>() != nullptr; }, "the gift pack");
  wait(0.5f);
  gallery("membership-gift-pack");
  // The sums on the badges follow from the configuration: 4 weeks of 2000 beans make 8000, and 500
  // a day over 30 days make 15000, written 1.5万.
  EXPECT_EQ(BuyVIPObtainDialog::firstPurchaseBeans(), 10000);
  // Amounts below ten thousand are written out; from there in 万, their thousands kept.
  EXPECT_THAT(packTexts(), IsSupersetOf({"即买即得", "1万", "每周2000豆共4次", "8000", "每日多送500豆", "1.5万"}));
  // The server's account and the client's model each keep their own count of coins, so both are
  // raised, well above the 1000 that a month costs.
  account.change([](support::Person& player) { player.coins = 5000; });
  models().getUserModel()->updateMyCoin(5000);
  tap("common/btn_yellow_m_new.png");
  until([&] { return top<BuyVIPObtainDialog>() == nullptr; }, "the gift pack closed");
  EXPECT_THAT(events.take(), ElementsAre("EVT_REPORT_ACTION 1160", "EVT_REPORT_ACTION 1162", "EVT_BUY_PROPS pm_vip_mon",
                                         "EVT_REPORT_ACTION 1162"));

  // Without gifts of the first purchase the first badge shows none.
  ZZVIPCONFIGINFO config = vip()->getVIPConfigInfo();
  config.firstbuyreward.clear();
  vip()->setVIPConfigInfo(config);
  EXPECT_EQ(BuyVIPObtainDialog::firstPurchaseBeans(), 0);
  // A larger weekly bag is written in 万 throughout.
  config.giftbags[1].money = 50000;
  vip()->setVIPConfigInfo(config);
  dispatchEvent(VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG, pack);
  until([&] { return top<BuyVIPObtainDialog>() != nullptr; }, "the gift pack again");
  wait(0.5f);
  EXPECT_THAT(packTexts(), IsSupersetOf({"0", "每周5万豆共4次", "20万"}));
}

}  // namespace
