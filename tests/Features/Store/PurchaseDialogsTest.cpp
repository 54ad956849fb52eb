/*
 * Drives the purchase dialogs of a logged-in game through its own events and taps, then checks
 * what is on the screen, what was logged and how often payment was asked for. The fixture launches
 * the game, counts the payment calls that reach the Java side and logs the action reports, while
 * single tests add the events they care about to the same log. A typical test dispatches a
 * request, waits for the dialog, taps a button by its picture or caption and compares the lines
 * logged since the last look. Reading the log empties it, so the order of reads decides which step
 * a line is charged to.
 */
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Store/Purchase/ConfirmPurchase.h"
#include "Features/Store/Purchase/MoneyNotEnough.h"
#include "Features/Store/Purchase/NotEnoughPrompts.h"
#include "Features/Store/Purchase/PropShowDialog.h"
#include "Features/Store/Shop/BuyConfirmation.h"
#include "Models/AppModel.h"
#include "Models/Config/ShopTables.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Platform/Java/JavaSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/BridgeEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Records/WireRanges.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Purchase/CoinPurchase.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so the log and the payment count start empty
// every time and add up over the steps of one test.
class PurchaseDialogs : public support::OnlineTest {
 protected:
  void SetUp() override {
    // The kit's switch and the call observer are handed over as the launch's prepare step. With
    // kitsAnswer off, a test that needs the kit to finish dispatches NTF_SDK_PAY_COMPLETE itself.
    launchLoggedIn({.prepare = [this] {
      settings().kitsAnswer = false;
      java::observeCalls([this](const java::Method& method, const ValueList&) {
        // Going through string_view compares the text of the name and not a pointer. Calls of
        // other methods pass by uncounted.
        if (std::string_view(method.name) == "doSdkPay") ++kitCalls;
      });
    }});
    // The lambda's result is what the log prints after the event's name, which gives lines such as
    // "EVT_REPORT_ACTION 1310".
    events.watchData(EVT_REPORT_ACTION, [](int action) { return action; });
  }
  // Looks the dialog up afresh at each call and gives null when none is open, so it serves both as
  // the check that one opened and as the way to it. A pointer kept from an earlier call would not
  // follow a replacement.
  MoneyNotEnoughDialog* quick() const { return top<MoneyNotEnoughDialog>(); }
  /// The lines since the last look, without the orders' reports to the server.
  std::vector<std::string> seen() { return events.take(); }
  void setCoins(std::uint64_t coins) {
    support::arrangeModel([coins] { models().getUserModel()->updateMyCoin(coins); });
  }

  support::EventLog events;
  // How often doSdkPay was called since the launch; the tests compare it once, after their last
  // purchase.
  int kitCalls = 0;
};

TEST_F(PurchaseDialogs, TheQuickPurchaseOffersBeansOrCoinsAndOpensForNoOtherKind) {
  // An empty request stands for the event sent with no data at all, which must act like a request
  // for beans with a tip of its own. The reports are those of the opening alone: beans log 1310,
  // coins log nothing, and kind 5 neither opens nor logs.
  const struct {
    const char* what;
    std::optional<BeansOffer> request;
    bool opens;
    const char* quantity;
    const char* tip;
    std::vector<std::string> reports;
  } cases[] = {
      {"no data in the hall",
       std::nullopt,
       true,
       "游戏豆x50000",
       "老板，你豆不够了，补充了再来吧！",
       {"EVT_REPORT_ACTION 1310"}},
      {"beans", BeansOffer{0, "购 买", "补豆"}, true, "游戏豆x50000", "补豆", {"EVT_REPORT_ACTION 1310"}},
      {"coins", BeansOffer{1, "购 买", "补币"}, true, "星柚币x1000", "补币", {}},
      {"another kind", BeansOffer{5, "购 买", ""}, false, "", "", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The event is sent in one of two forms, and the optional is read only in the branch where it
    // holds a value.
    test.request ? dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, *test.request) : dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
    wait(0.5);
    EXPECT_EQ(quick() != nullptr, test.opens);
    EXPECT_EQ(seen(), test.reports);
    // The refused kind leaves no dialog, and the checks below would go through a null pointer.
    if (!quick()) continue;
    EXPECT_TRUE(shows(test.quantity));
    EXPECT_EQ(quick()->tipLabel()->text(), test.tip);
    dispatchEvent(NTF_CLOSE_GAME_MONEY_NOT_ENOUGH);
    // Closing logs 1311 for coins as well, although their opening logged nothing.
    EXPECT_THAT(seen(), ElementsAre("EVT_REPORT_ACTION 1311"));
  }
  // At the table the request without data has no tip.
  models().setSceneType(SCENE_TYPE::Game);
  dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
  ASSERT_TRUE(quick());
  EXPECT_EQ(quick()->tipLabel()->text(), "");
  // A second request replaces the first.
  dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
  // Finding one dialog is not enough to tell a replacement from an ignored request. The reports
  // below do: opened, closed, opened again.
  EXPECT_EQ(all<MoneyNotEnoughDialog>().size(), 1);
  EXPECT_THAT(seen(), ElementsAre("EVT_REPORT_ACTION 1310", "EVT_REPORT_ACTION 1311", "EVT_REPORT_ACTION 1310"));
}

TEST_F(PurchaseDialogs, TheNextPackageGoesRoundAndALongTipWraps) {
  // The number with each kind is how many packages its round has: seven of beans, six of coins.
  // The second pass replaces the beans' dialog, which is still open, by that of the coins.
  for (const auto& [type, count] : {std::pair{0, 7}, std::pair{1, 6}}) {
    dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, BeansOffer{type, "购 买", ""});
    wait(0.5);
    const std::string first = quick()->package().id;
    // The sorted tables have their cheapest package in front, and the dialog has to start from it.
    const ZZSHOPITEMINFO cheapest =
        type ? config::getSortZemLoShopConfig().front() : config::getSortMoneyShopConfig().front();
    EXPECT_EQ(quick()->package().goods, cheapest.goods);
    for (int step = 1; step <= count; ++step) {
      tap("button/btn_exchange_chargecount.png");
      // Compares two truths, so it fails both when the first package comes back too early and when
      // it is late. For beans, steps 1 to 6 must show other goods and step 7 the first again.
      EXPECT_EQ(quick()->package().goods == cheapest.goods, step == count) << step;
    }
  }
  // The loop ended on the coins after a full round, so the dialog stands at their cheapest package
  // once more.
  EXPECT_TRUE(shows("10.00元")) << "the price of the cheapest coins";
  quick()->updateTitleAndTip("购 买", "短短的");
  // A tip that fits on one line is centred; the longer one below is anchored at its top left and
  // kept within a width of 590.
  EXPECT_EQ(quick()->tipLabel()->anchor(), engine::Anchor::Center);
  quick()->updateTitleAndTip("购 买", "老板，这一局你的豆不够了，下一局想要赢得更多就快点补充一些游戏豆再回来吧！");
  EXPECT_EQ(quick()->tipLabel()->anchor(), engine::Anchor::TopLeft);
  EXPECT_LE(quick()->tipLabel()->width(), 590);
  gallery("purchase_not_enough_coins_wrapped");
}

TEST_F(PurchaseDialogs, ClosingRetriesTheQuickEntryOnlyAfterARefusedEntryAndWithEnoughBeans) {
  events.watch(EVT_QUICK_ENTER);
  models().setPlayType(PLAYTYPE::Classic);
  // The least beans that the classic rooms ask for. It must be above zero, or the first case, with
  // one bean less, would not be a player who has too few.
  const std::int64_t least = models().getRoomModel()->getRoomListMinMoney(PLAYTYPE::Classic);
  ASSERT_GT(least, 0);
  // Three things have to come together for a retry: an entry refused before, at least the least
  // beans, and the close button. Each of the first three cases lacks exactly one of them; the
  // third closes the dialog by buying.
  const struct {
    bool refusedEntry;
    std::int64_t beans;
    const char* close;
    bool retries;
  } cases[] = {
      {true, least - 1, "button/btn_close_yellow.png", false},
      {false, least, "button/btn_close_yellow.png", false},
      {true, least, "快速购买", false},
      // Last: the retried entry seats the player at a table, which would sweep away a later dialog.
      {true, least, "button/btn_close_yellow.png", true},
  };
  for (const auto& test : cases) {
    // Flag and beans are set anew in each pass, so no case leans on what the one before left
    // behind.
    models().getRemoteModel()->setTipInEnterRoom(test.refusedEntry);
    support::arrangeModel([&] { models().getUserModel()->updateMyMoney(test.beans); });
    dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
    wait(0.5);
    // Drops the lines of the opening, so that the count below is of what the tap brought about.
    seen();
    tap(test.close);
    wait(0.3f);
    EXPECT_FALSE(quick());
    const std::vector<std::string> lines = seen();
    EXPECT_EQ(std::ranges::count(lines, std::string("EVT_QUICK_ENTER")), test.retries ? 1 : 0) << test.close;
    wait(1);
  }
  // One of the four cases taps the purchase, so one call is due; closing by the button must add
  // none.
  EXPECT_EQ(kitCalls, 1) << "the quick purchase pays";
}

TEST_F(PurchaseDialogs, ThePropDialogOpensOnceForWhatTheShopSellsAndBuysTheLackingCoinsFirst) {
  untilGone("凯岚账号登录成功！");
  // Orders are logged as their JSON, so a comparison covers the item and the number together. Both
  // order events are watched, so that an unexpected one of either kind shows up in the lines.
  events.watchData(EVT_AUTO_BUY_PROP, [](const ShopOrder& order) { return engine::writeRecord(order).toJson(); });
  events.watchData(EVT_BUY_PROPS, [](const ShopOrder& order) { return engine::writeRecord(order).toJson(); });
  // 250 coins are 50 short of the three horns asked for below, which makes the dialog buy coins
  // before the prop.
  setCoins(250);
  // The two requests differ in their number, so the price tells which one was kept: 300 for three
  // horns, where the second request would show a single one.
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{PropId::Horn, 3});
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{PropId::Horn, 1});
  wait(0.5);
  EXPECT_EQ(all<PropShowDialog>().size(), 1);
  EXPECT_THAT(seen(), ElementsAre("EVT_REPORT_ACTION 1160")) << "the second request is ignored";
  EXPECT_TRUE(shows("300")) << "three horns at a hundred";
  gallery("purchase_prop_dialog");
  // The coins to buy are kept until the server has taken the order, and its answer then pays for them.
  webServer.misbehave(support::WebFault::Stall, "/shop/willbuy/setprop");
  tap("common/btn_blue_m_new.png");
  // Read while the server holds its answer back, since this is the moment the choice must be kept.
  // The package is the one picked for a player who holds 250 and needs 300.
  EXPECT_EQ(models().getShopModel()->getChargeCoinInfo().goods, config::getInviteZemLo(250, 300).goods);
  webServer.behave();
  wait(0.3f);
  EXPECT_FALSE(top<PropShowDialog>());
  const std::vector<std::string> lines = seen();
  // Only the first two lines are compared, the tap's report and then the order; what the payment
  // logs after them is left open.
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 2),
              ElementsAre("EVT_REPORT_ACTION 1162", R"(EVT_AUTO_BUY_PROP {"itemid":"pm_horn","num":3})"));

  // The wish for a year membership is told by the key's presence, whatever its value.
  std::string why;
  // The first request carries the key with the value 0 and must still count as an upgrade; the
  // second is the same without the key. A reader that tested the value would take both for plain
  // requests.
  for (const auto& [request, upgrade] : {std::pair{R"({"propid":3001,"num":2,"ghostyearvip":0})", true},
                                         std::pair{R"({"propid":3001,"num":2})", false}}) {
    const auto offer = engine::readRecord<PropOffer>(Value::parse(request).value_or(Value()), why);
    ASSERT_TRUE(offer) << why;
    EXPECT_EQ(offer->yearUpgrade(), upgrade) << request;
  }

  // Nothing that the shop does not sell opens a dialog.
  dispatchEvent(NTF_BUYPROP_BYPRODUCTID, ProductOffer{"pm_nothing", 1});
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{4242, 1});
  wait(0.3f);
  EXPECT_FALSE(top<PropShowDialog>());

  // The kick card, for a player who is not a member: a toast, no order, and the dialog goes.
  wait(3);
  seen();
  dispatchEvent(NTF_BUYPROP_BYPRODUCTID, ProductOffer{"pm_kick", 1});
  wait(0.5);
  tap("common/btn_blue_m_new.png");
  EXPECT_FALSE(top<PropShowDialog>());
  EXPECT_TRUE(shows("很抱歉您不是会员无法购买，开通会员享受踢人特权。"));
  // Opened, tapped, closed. With both order events watched, the exact list also proves that no
  // order went out.
  EXPECT_THAT(seen(), ElementsAre("EVT_REPORT_ACTION 1160", "EVT_REPORT_ACTION 1162", "EVT_REPORT_ACTION 1161"));
}

TEST_F(PurchaseDialogs, APurchaseDialogThatASceneChangeSweptAwayOpensAgain) {
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{PropId::Horn, 1});
  dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
  wait(0.5);
  // Weak references, because the scene change frees the dialogs and a plain pointer would be left
  // dangling when it is checked below.
  WeakRef<PropShowDialog> swept = top<PropShowDialog>();
  WeakRef<MoneyNotEnoughDialog> quickPurchase = quick();
  ASSERT_TRUE(swept && quickPurchase);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  wait(1);
  EXPECT_FALSE(swept) << "freed with its scene";
  EXPECT_FALSE(quickPurchase) << "removed with the mediator of its scene";
  // A second request is ignored while a prop dialog is open, so this one would be lost if the game
  // still counted the freed dialog as open.
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{PropId::Horn, 1});
  wait(0.5);
  EXPECT_TRUE(top<PropShowDialog>());
}

TEST_F(PurchaseDialogs, TheFirstChargeOfferPutsTheBeansFirstAndFitsItsListToTheRewards) {
  RemoteModel* remote = models().getRemoteModel();
  // Builds an offer that differs in its rewards alone, so the size of the list depends on nothing
  // else.
  const auto offer = [](std::vector<ZAWARDPROPINFO> rewards) {
    return ZZREWARDPURCHASEINFO{.goods = GoodsName::Beans50K, .reward = std::move(rewards)};
  };
  const ZAWARDPROPINFO beans{.id = PropId::Beans, .num = 70'000}, horn{.id = PropId::Horn, .num = 2},
      kick{.id = PropId::KickCard, .num = 1}, resign{.id = PropId::ResignCard, .num = 3};
  // Three cells go in a row of 102, with 18 between rows and 24 for the edges. Four rewards need
  // two rows, 2 * 102 + 18 + 24 = 246, and up to three need one, 102 + 24 = 126. With no reward
  // the content takes the full 240 of the list.
  const struct {
    std::vector<ZAWARDPROPINFO> rewards;
    float content;
    bool bounces;
  } cases[] = {
      {{horn, kick, beans, resign}, 2 * 102 + 18 + 24, true},
      {{beans, horn, kick}, 126, false},
      {{beans}, 126, false},
      {{}, 240, true},
  };
  for (const auto& test : cases) {
    remote->setFirstChargeReward(offer(test.rewards));
    dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE, std::string(ConfirmPurchaseMediator::NAME));
    wait(0.5);
    ConfirmPurchaseDialog* dialog = top<ConfirmPurchaseDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->rewards()->innerSize().height, test.content);
    // The list shrinks to its content but grows no further than 240: a content of 126 gives 126,
    // and one of 246 gives 240 and has to scroll.
    EXPECT_EQ(dialog->rewards()->height(), std::min(test.content, 240.f));
    gallery(fmt::format("purchase_first_charge_{}", test.rewards.size()));
    const std::vector<PropDiscribe*> cells = all<PropDiscribe>();
    ASSERT_EQ(cells.size(), test.rewards.size());
    if (!cells.empty()) {
      // Positions are cell centres counted from the bottom: 12 of edge and half a cell, 51, below
      // the top. With a content of 246 that is 183, and with 126 it is 63.
      EXPECT_EQ(cells[0]->position(), engine::Point(71, test.content - 12 - 51)) << "beans first";
    }
    if (cells.size() == 4) {
      // The fourth cell starts the second row, straight below the first by one cell and one gap,
      // 102 + 18 = 120, so at 63 for a content of 246.
      EXPECT_EQ(cells[3]->position(), engine::Point(71, test.content - 12 - 51 - 120));
    }
  }
  EXPECT_EQ(all<ConfirmPurchaseDialog>().size(), 1) << "a second request closes the first offer";
  // Drops the reports of the four openings; the two compared below belong to the tap.
  seen();
  tap("common/btn_soon_getaward.png");
  wait(0.5);
  EXPECT_FALSE(top<ConfirmPurchaseDialog>());
  EXPECT_THAT(seen(), ElementsAre("EVT_REPORT_ACTION 1012", "EVT_REPORT_ACTION 1011"));
  EXPECT_EQ(kitCalls, 1);
}

TEST_F(PurchaseDialogs, TheMissedWinPromptShowsTheFirstPurchaseOnlyWhileItIsOpen) {
  // Status 0 must give the plain prompt with the crying face and status 1 the offer with its price
  // and beans. Each check compares with the status, so it also demands that the other form is
  // absent.
  for (const int status : {0, 1}) {
    models().getRemoteModel()->setFirstChargeStatus(status);
    dispatchEvent(NTF_SHOW_NOT_ENOUGH);
    wait(0.5);
    ASSERT_TRUE(top<NotEnough>());
    EXPECT_EQ(shows("commontip/icon_cry.png"), status == 0);
    EXPECT_EQ(shows("5.00元 ="), status == 1);
    EXPECT_EQ(shows("50000豆") && shows("20000豆"), status == 1);
    gallery(fmt::format("purchase_missed_win_{}", status ? "offer" : "plain"));
    tap("快速购买");
    wait(0.5);
    EXPECT_FALSE(top<NotEnough>());
    // The kit closes, as it does whether the player paid or not.
    dispatchEvent(NTF_SDK_PAY_COMPLETE, PayType::Kavrel);
    wait(0.5);
  }
  // Both forms of the prompt lead to a payment, one in each pass.
  EXPECT_EQ(kitCalls, 2);
  // No game result was set in this test, and the text then falls back to zeros.
  EXPECT_EQ(NotEnough::missedWinText(), "由于你身上豆太少，这局最多只赢得0豆，少赢了0豆，好可惜啊！");
}

TEST_F(PurchaseDialogs, TheMissedWinIsTheFreePointsTimesTheBaseAndTheMultipleWithinRange) {
  constexpr int MAX = std::numeric_limits<int>::max();
  struct Case {
    int freeScore, basePoint, multiple;
    std::int64_t won, missed;
  };
  // Missed is free points times base times multiple, less what was won: 5 * 100 * 2 - 300 = 700,
  // and with the signs turned -1000 + 300 = -700. The last two rows show that the product is held
  // to MOST_BIG_AMOUNT either way before the won beans are taken off, since the difference itself
  // reaches twice that amount.
  const Case cases[] = {
      {5, 100, 2, 300, 700},
      {-5, 100, 2, -300, -700},
      {wire::MOST_SCORE, wire::MOST_COUNT, MAX, 0, wire::MOST_BIG_AMOUNT},
      {-wire::MOST_SCORE, wire::MOST_COUNT, MAX, wire::MOST_BIG_AMOUNT, -2 * wire::MOST_BIG_AMOUNT},
  };
  for (const Case& each : cases) {
    // The base is found through the current room, so the room has to be in the list under the id
    // that is then made current.
    models().getRoomModel()->setListRoomInfo({{.roomid = 77, .base_point = each.basePoint}});
    models().getRoomModel()->setCurrentRoomId(77);
    models().getGameModel()->setMultipleMain(each.multiple);
    models().getGameModel()->setGameResult(
        {.items = {{0, {.moneyPlayChange = each.won, .freeScore = each.freeScore}}}});
    EXPECT_EQ(NotEnough::missedWinText(),
              fmt::format("由于你身上豆太少，这局最多只赢得{}豆，少赢了{}豆，好可惜啊！", each.won, each.missed));
  }
}

TEST_F(PurchaseDialogs, AgreeingToBuyCoinsOpensTheirQuickPurchaseWhichNeverRetriesAnEntry) {
  events.watch(EVT_QUICK_ENTER);
  // Sets the mark of a refused entry, one of the conditions for a retry, so that closing the
  // coins' purchase is tried with it in place.
  models().getRemoteModel()->setTipInEnterRoom(true);
  openWindow(GetZemLoDialogMediator::NAME);
  wait(0.5);
  gallery("purchase_coin_prompt");
  tap(engine::Point(20, 20));
  EXPECT_TRUE(top<GetZemLoDialog>()) << "a tap outside is no answer";
  tap("买买买");
  wait(0.5);
  EXPECT_FALSE(top<GetZemLoDialog>());
  // The prompt is gone and the purchase of coins stands in its place, with an empty tip.
  ASSERT_TRUE(quick());
  EXPECT_TRUE(shows("星柚币x1000"));
  EXPECT_EQ(quick()->tipLabel()->text(), "");
  tap("button/btn_close_yellow.png");
  wait(0.3f);
  for (const std::string& line : seen()) EXPECT_NE(line, "EVT_QUICK_ENTER");
}

TEST_F(PurchaseDialogs, AnEraserJustBoughtOffersToBeUsedAndADearPropAsksFirst) {
  events.watchData(EVT_CHECK_USE_PROP, [](int prop) { return prop; });
  // Horns come first as the counterexample: finishing their purchase must offer nothing, while the
  // eraser's brings the dialog up.
  dispatchEvent(NTF_BUY_PROP_FINISH, PropId::Horn);
  wait(0.3f);
  EXPECT_FALSE(shows("使用道具"));
  dispatchEvent(NTF_BUY_PROP_FINISH, PropId::RecordEraser);
  wait(0.5);
  EXPECT_TRUE(shows("战绩清零擦"));
  gallery("purchase_use_now");
  tap("立即使用");
  wait(0.3f);
  EXPECT_FALSE(shows("使用道具"));
  EXPECT_THAT(seen(), ElementsAre("EVT_CHECK_USE_PROP 1011"));
  // The props ask their own question before the eraser is used; it is not this test's.
  dispatchEvent(VIEW_REMOVE_USE_PROP_DIALOG);
  wait(0.3f);

  // Sent straight to the confirmation window, without the shop or a look at the coins held.
  const ZZSHOPITEMINFO dear{.type = SHOP_TYPE::Props, .id = "pm_score", .name = "负分清零卡", .cost = 1000};
  dispatchEvent(NTF_OPEN_BUY_CONFIRMATION_WINDOW, dear);
  dispatchEvent(NTF_OPEN_BUY_CONFIRMATION_WINDOW, dear);
  wait(0.5);
  EXPECT_EQ(all<BaseDialog>().size(), 1) << "the second replaces the first";
  EXPECT_TRUE(shows("您将购买负分清零卡，花费1000星柚币记得要确"));
  gallery("purchase_confirmation");
  models().getVIPModel()->setIsFirstBuy(true);
  // The text is asked for directly, without a window. For a first membership it tells that the
  // gifts come by mail, and leaves the price out although a cost is given.
  EXPECT_EQ(confirmationText({.type = SHOP_TYPE::Membership, .name = "月会员", .cost = 1000}),
            "您将购买月会员，礼包道具请在邮件中领取。");
  events.watchData(EVT_BUY_PROPS, [](const ShopOrder& order) { return engine::writeRecord(order).toJson(); });
  tap("购 买");
  wait(0.3f);
  // Two requests for the window were made, yet the one confirmation must send a single order, for
  // one piece, and leave no dialog behind.
  EXPECT_THAT(seen(), ElementsAre(R"(EVT_BUY_PROPS {"itemid":"pm_score","num":1})"));
  EXPECT_EQ(all<BaseDialog>().size(), 0);
}

}  // namespace
