/*
 * Tests the limited-time purchase offers: the dialog that sells them, the bundle of goods it
 * shows, the hall's countdown button and the adventure gift. The account's open offers, or an
 * amended reply, feed the model; a check or an open event then shows a window, and its buy button
 * places an order that the web server records. Closing by button, by the Back key, by purchase and
 * by timeout are kept apart, because only some of them let the pop-up queue go on. Offers must be
 * set before the login or before a reload to have an effect.
 */
#include <gmock/gmock.h>

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Rewards/Offers/AdventureGift.h"
#include "Features/Rewards/Offers/RewardPurchaseItem.h"
#include "Features/Rewards/Offers/RewardPurchaseLayer.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using enum REWARDPURCHASE_TYPE;
using engine::Value;
using engine::ValueList;

// Builds one entry of the reply's dictInfo list. The product and the streak are the same in every
// record, so tests tell offers apart by type, time, price and goods, not by the product ordered.
Value offerRecord(int type, int seconds, int price, ValueList rewards) {
  return Value{{"type", type},   {"timeleft", seconds},         {"streakwin", 3}, {"productid", "pelmarhd_dou5"},
               {"price", price}, {"reward", std::move(rewards)}};
}

// The server's field is propid, whereas the model's reward entries, filled directly in the bundle
// test, call it id.
Value reward(int id, int num) { return Value{{"propid", id}, {"num", num}}; }

class Offers : public support::OnlineTest {
 protected:
  /// The offers open to the player from the next load on, with their seconds left.
  void open(std::vector<std::pair<int, int>> offers) {
    account.change([&](support::Person& player) { player.offers = std::move(offers); });
  }
  void login() {
    launchLoggedIn();
    untilGone("凯岚账号登录成功！");
  }
  /// Loads the offers again and waits for the answer.
  void reload() {
    // The server's list of calls grows from the login on, so the wait is for one more than before;
    // testing for any call would be met at once.
    const std::size_t before = webServer.calls("/rewardpurchase/info").size();
    dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, -1);
    until([&] { return webServer.calls("/rewardpurchase/info").size() > before; }, "the offers");
    // The call is counted on the server's side, so the answer still needs time to reach the model.
    wait(0.5);
  }
  RewardPurchaseLayer* dialog() const { return top<RewardPurchaseLayer>(); }
  AdventureGift* gift() const { return top<AdventureGift>(); }
  void check(REWARDPURCHASE_TYPE type) {
    dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(type));
    // The type is compared too, because the dialog of an earlier offer may still be open when the
    // check is sent.
    until([&] { return dialog() && dialog()->type() == type; }, "the offer's dialog");
    wait(0.5);
  }
  // Reads the order requests in the sequence received. An entry shows that an order was asked for,
  // not that a payment was completed.
  std::vector<std::string> productsPaid() const {
    std::vector<std::string> products;
    for (const support::WebCall& call : webServer.calls("/kavrel/getorder/v3")) products.push_back(call["productid"]);
    return products;
  }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  /// Mutated answers may have let the player buy an offer.
  void closeWindowsOfDialogs() {
    // Closes by the mediator's name, which works whether or not a dialog is open.
    dispatchEvent(NTF_CLOSE_WINDOW, std::string(RewardPurchaseLayer::MEDIATOR));
    wait(0.5);
  }
};

TEST_F(Offers, ACheckOpensTheDialogWhoseBuyPaysForTheOffersGoods) {
  open({{1, 3600}, {2, 1800}});
  login();
  // Both offers belong to the table; WinStreak has 3600 seconds left against LevelUp's 1800, so it
  // is the one advertised.
  EXPECT_EQ(models().getRewardPurchaseModel()->getShowPurchaseType(SCENE_TYPE::Home), WinStreak)
      << "the later of the table's offers";
  check(WinStreak);
  // The pattern allows for up to ten seconds lost between the check's answer and this line.
  EXPECT_THAT(dialog()->countdownText(), MatchesRegex("00:59:5[0-9]|01:00:00"));
  EXPECT_TRUE(shows("史无前例大优惠! 只给获得成功的你!"));
  EXPECT_TRUE(shows("购买5万豆，另附赠价值"));
  EXPECT_TRUE(shows("30元"));
  EXPECT_FALSE(waits());
  gallery("offer_win_streak_checked");

  tap(dialog()->buyButton());
  until([this] { return !productsPaid().empty(); }, "the order");
  EXPECT_THAT(productsPaid(), ElementsAre("pelmarhd_dou5"));
  EXPECT_TRUE(shows("礼包当天只生效一次，支付成功后将下发至邮箱，请注意领取。"));
  EXPECT_FALSE(dialog());

  // A closed offer is not sold: the check only announces the offer to advertise.
  support::EventLog events;
  events.watchData(NTF_CHANGE_REWARDPURCHASE, [](int type) { return type; });
  events.watchData(NTF_OPEN_REWARDPURCHASE_WINDOW, [](int type) { return type; });
  dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(Broke));
  until([&] { return !webServer.calls("/rewardpurchase/check").empty() && !waits(); }, "the answer");
  wait(0.5);
  const std::vector<std::string> lines = events.take();
  // Each() holds for an empty list as well, so the log must be shown to contain something first.
  EXPECT_THAT(lines, testing::Not(IsEmpty()));
  EXPECT_THAT(lines, testing::Each(testing::Eq("NTF_CHANGE_REWARDPURCHASE 1")));
}

TEST_F(Offers, TheTableOffersDialogClosesAtItsEndTheSmallOneStaysAndOnlyItsCloseLetsThePopUpsGoOn) {
  open({{2, 600}, {3, 600}, {4, 600}});
  login();
  // A check that lets the player buy starts the offer's time again from its answer.
  webServer.amend("/rewardpurchase/check", Value{{"timeleft", 3}});
  // The account gives this offer 600 seconds, but the check's answer sets 3. The half second in
  // check() and the 4 seconds below add up to 4.5, which is past the end.
  check(LevelUp);
  gallery("offer_level_up_ending");
  wait(4);
  EXPECT_FALSE(dialog()) << "closed when the offer ended";

  support::EventLog events;
  events.watch(EVT_AUTO_START_VIEWS);
  check(Small);
  gallery("offer_small_ending");
  // 5.5 seconds after the check the 3 are over: the dialog for the small purchase stays at zero
  // instead of closing like the one before it.
  wait(5);
  ASSERT_TRUE(dialog());
  EXPECT_EQ(dialog()->countdownText(), "00:00:00");
  back();
  wait(0.5);
  EXPECT_FALSE(dialog());
  EXPECT_THAT(events.take(), IsEmpty()) << "the Back key does not let the queue go on";

  // Lifts the three-second answer, so that the next dialog cannot end while it is being read.
  webServer.behave();
  check(Broke);
  EXPECT_TRUE(shows("超神路上怎能没豆？转运助力越战越勇！"));
  EXPECT_TRUE(shows("5万豆"));
  gallery("offer_broke_checked");
  // The close button sends the event that starts the next pop-up; the Back key above closed the
  // dialog without it.
  tap(dialog()->closeButton());
  wait(0.5);
  EXPECT_FALSE(dialog());
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_START_VIEWS"));

  // Types that the dialog does not sell, and a type that the server did not send, only close what is open.
  check(Broke);
  dispatchEvent(NTF_OPEN_REWARDPURCHASE_WINDOW, static_cast<int>(Adventure));
  EXPECT_FALSE(dialog());
  webServer.amend("/rewardpurchase/info", Value{{"dictInfo", ValueList{}}});
  reload();
  // This opens the window without a check, so the model alone decides, and after the reload it
  // holds no offers.
  dispatchEvent(NTF_OPEN_REWARDPURCHASE_WINDOW, static_cast<int>(Small));
  wait(0.5);
  EXPECT_FALSE(dialog()) << "the shop asks for the small purchase without knowing of one";
}

TEST_F(Offers, TheBundlePutsTheFirstPurchasesBeansFirstAndScrollsFromSixTiles) {
  login();
  RemoteModel* remote = models().getRemoteModel();
  ZZREWARDPURCHASEINFO first;
  first.reward = {{.id = 1010, .num = 1}, {.id = 800, .num = 5000}, {.id = 1013, .num = 2}};
  remote->setFirstChargeReward(first);
  // Status 1 means that the first purchase is still to be had. Set to 0 further down, it removes
  // those goods even when the caller asks for them.
  remote->setFirstChargeStatus(1);
  ZZREWARDPURCHASEINFO offer{.type = Broke};
  offer.reward = {{.id = 1009, .num = 1}, {.id = 800, .num = 80000}};

  // Writes each tile as id, count and origin, so that a single comparison covers order, amounts
  // and which goods come from the first purchase.
  const auto tilesOf = [](const ZZREWARDPURCHASEINFO& bundle, bool withFirstCharge) {
    std::vector<std::string> tiles;
    for (const ZZREWARDPURCHASEDISPLAY& tile : bundleOf(bundle, withFirstCharge)) {
      tiles.push_back(fmt::format("{}x{}{}", tile.prop.id, tile.prop.num, tile.firstCharge ? " first" : ""));
    }
    return tiles;
  };
  // Beans, id 800, lead: 5000 from the first purchase, then the offer's 80000. The other goods
  // follow in the same order of origin, 1010 and 1013 before 1009, each group as it was listed.
  EXPECT_THAT(tilesOf(offer, true),
              ElementsAre("800x5000 first", "800x80000", "1010x1 first", "1013x2 first", "1009x1"));
  EXPECT_EQ(bundleOf(offer, false).size(), 2u);
  // The small purchase shows its own items one by one, beans too, in the reply's order.
  ZZREWARDPURCHASEINFO small{.type = Small};
  // The two entries of beans stay apart and in place; sorted or merged like the other offers they
  // would come out differently.
  small.reward = {{.id = 800, .num = 10000}, {.id = 1009, .num = 1}, {.id = 800, .num = 2000}};
  EXPECT_THAT(tilesOf(small, false), ElementsAre("800x10000", "1009x1", "800x2000"));
  remote->setFirstChargeStatus(0);
  EXPECT_EQ(bundleOf(offer, true).size(), 2u) << "without the first purchase's chance";

  struct Case {
    int tiles;
    float width;
  };
  // Five tiles give a view of 790; from six on the width stays at 820 and further tiles have to be
  // scrolled to. Five, six and seven therefore test both sides of the limit.
  for (const Case& c : {Case{5, 790}, Case{6, 820}, Case{7, 820}}) {
    ValueList rewards;
    for (int i = 0; i < c.tiles; ++i) rewards.push_back(reward(1002 + i, 1));
    webServer.amend("/rewardpurchase/info", Value{{"dictInfo", ValueList{offerRecord(3, 600, 100, rewards)}}});
    reload();
    // The dialog of the previous case is still open here, so the number of tiles also shows that
    // the new offer has taken its place.
    dispatchEvent(NTF_OPEN_REWARDPURCHASE_WINDOW, static_cast<int>(Small));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->tiles().size(), static_cast<std::size_t>(c.tiles));
    EXPECT_EQ(dialog()->bundleView()->width(), c.width) << c.tiles << " tiles";
    if (c.tiles == 7) {
      wait(0.5);
      gallery("offer_seven_tiles");
    }
  }
}

TEST_F(Offers, EveryFaultOfTheServerEndsWithoutAnOverlayAndAnOpenDialogOutlivesALoad) {
  open({{1, 3600}, {2, 1800}});
  login();
  using support::WebFault;
  const Request requests[] = {
      {"/rewardpurchase/info", [] { dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, -1); }},
      {"/rewardpurchase/check", [] { dispatchEvent(EVT_CHECK_REWARDPURCHASE, 1); }},
  };
  expectEachFaultLiftsTheOverlay(requests, {WebFault::Refuse, WebFault::Cut, WebFault::Garble, WebFault::Empty});
  // Mutations run apart from the fixed faults and six times over, since a mutated answer can still
  // be a valid one and lead to a different end.
  expectEachMutationLiftsTheOverlay(requests, 6);
  // No answer left its one message.
  while (shows("确 定")) {
    tap("确 定");
    wait(0.5);
  }
  reload();
  closeWindowsOfDialogs();
  // The dialog is opened while the offer still exists; only then is the offer taken out of the
  // reply.
  check(WinStreak);

  // A load that no longer has the offer leaves the dialog as it was, and its buy pays for nothing.
  webServer.amend("/rewardpurchase/info", Value{{"dictInfo", ValueList{}}});
  reload();
  ASSERT_TRUE(dialog());
  EXPECT_TRUE(shows("30元"));
  // The dialog still shows the old price, but the model no longer has the offer, so the tap closes
  // the window without an order.
  tap(dialog()->buyButton());
  wait(1);
  EXPECT_FALSE(dialog());
  EXPECT_TRUE(productsPaid().empty());
}

TEST_F(Offers, AFrozenAccountOrALostLoginIsToldByAToastNotTheErrorDialog) {
  open({{1, 3600}});
  login();
  support::EventLog events;
  events.watch(EVT_COMMON_ERROR);
  for (const auto& [code, reason] : {std::pair{-100, "账号已冻结"}, std::pair{-101, "登录已过期"}}) {
    webServer.amend("/rewardpurchase/check", Value{{"code", code}, {"reason", reason}});
    dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(WinStreak));
    until(reason);
    EXPECT_FALSE(waits());
    // Lets the first message go before the second refusal is asked for, so that the two rounds do
    // not overlap.
    untilGone(reason);
  }
  // The log covers both refusals: neither may raise the common error, whose dialog is meant for
  // other failures.
  EXPECT_THAT(events.take(), IsEmpty());
  EXPECT_FALSE(dialog());
}

class OfferButton : public Offers {
 protected:
  // Does not own the button. The node is handed to the scene in place(), and the pointer is good
  // only while the scene keeps it.
  RewardPurchaseItem* button = nullptr;

  // Creates the button through the registry by its add-on name, as a stand-alone node in the
  // running scene. It needs the login to have happened, since the scene must exist and the type
  // usually comes from the loaded model.
  void place(int type) {
    auto node = registry().createAddOn(RewardPurchaseItem::ADD_ON, type);
    button = dynamic_cast<RewardPurchaseItem*>(node.get());
    node->setPosition({200, 400});
    engine::director().scene()->add(node);
  }
};

TEST_F(OfferButton, ItCountsDownTheBoundOfferAndTakesTheNextWhenItEnds) {
  // The stand-in sells no relief offer; these four are all that the server sends.
  open({{4, 600}});
  const ValueList rewards{reward(800, 20000)};
  webServer.amend("/rewardpurchase/info",
                  Value{{"dictInfo", ValueList{offerRecord(1, 8, 3000, rewards), offerRecord(2, 5, 3000, rewards),
                                               offerRecord(4, 600, 500, rewards), offerRecord(6, 900, 600, rewards)}}});
  login();
  place(static_cast<int>(models().getRewardPurchaseModel()->getShowPurchaseType(SCENE_TYPE::Home)));
  wait(0.5);
  EXPECT_EQ(button->tappedType(), UnlimitedRelief);
  EXPECT_FALSE(button->showsCountdown()) << "the relief offer goes without its time";
  gallery("offer_button_relief");

  button->setRewardPurchaseType(static_cast<int>(WinStreak));
  EXPECT_TRUE(button->showsCountdown()) << "shown again after the relief offer";
  // The offer had 8 seconds when it was loaded, so only the last digit can vary.
  EXPECT_THAT(button->countdownText(), MatchesRegex("00:00:0[0-9]"));
  button->setRewardPurchaseType(static_cast<int>(Adventure));  // closed: nothing changes
  EXPECT_EQ(button->tappedType(), WinStreak);
  gallery("offer_button");

  // Outlasts both table offers, which had 8 and 5 seconds, so neither can follow the other and the
  // relief offer is what remains.
  wait(9);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->tappedType(), UnlimitedRelief) << "the controller chose the next offer";
  button->setRewardPurchaseType(static_cast<int>(Broke));
  // About ten of the 600 seconds have passed, which gives something like 00:09:50. The time ran on
  // while the button showed other offers.
  EXPECT_THAT(button->countdownText(), MatchesRegex("00:09:[0-9]{2}"));

  tap(button->button());
  until([this] { return dialog() != nullptr; }, "the broke offer");
  EXPECT_EQ(dialog()->type(), Broke);

  button->setRewardPurchaseType(-1);
  EXPECT_FALSE(button->isVisible());
}

TEST_F(Offers, TheHallsPanelCountsDownTheAdvertisedOfferAndATapChecksIt) {
  open({{1, 3600}, {2, 1800}});
  login();
  // Waits for visibility as well as existence, because the button hides itself while there is no
  // offer to show.
  until([this] { return top<RewardPurchaseItem>() && top<RewardPurchaseItem>()->isVisible(); }, "the offer button");
  RewardPurchaseItem* button = top<RewardPurchaseItem>();
  EXPECT_EQ(button->tappedType(), WinStreak);
  const std::string shown = button->countdownText();
  wait(2);
  EXPECT_NE(button->countdownText(), shown);
  gallery("offer_button_hall");
  tap(button->button());
  until([this] { return dialog() != nullptr; }, "the offer's dialog");
  EXPECT_EQ(dialog()->type(), WinStreak);
}

TEST_F(Offers, TheAdventureGiftComesInThePopUpQueueAndOnlyItsCloseLetsTheQueueGoOn) {
  open({{5, 7200}});
  // Watching starts before the login because the gift comes through the pop-up queue; what the
  // login itself sends is thrown away once the gift is open.
  support::EventLog events;
  events.watch(EVT_AUTO_START_VIEWS);
  login();
  until([this] { return gift() != nullptr; }, "the adventure gift");
  wait(0.5);
  events.take();
  EXPECT_THAT(gift()->countdownText(), MatchesRegex("01:59:[0-9]{2}|02:00:00"));
  EXPECT_EQ(gift()->discountText(), "1.7折限购1次");
  EXPECT_TRUE(gift()->showsExtraBeans());
  gallery("adventure_gift_queued");
  tap(gift()->closeButton());
  wait(0.5);
  EXPECT_FALSE(gift());
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_START_VIEWS"));

  // Opens the gift directly instead of through the queue, and at once, as the assertion without a
  // wait shows.
  dispatchEvent(NTF_ADVENTURE_GITF_OPEN);
  ASSERT_TRUE(gift());
  wait(0.5);
  tap(gift()->buyButton());
  until([this] { return !productsPaid().empty(); }, "the order");
  EXPECT_THAT(productsPaid(), ElementsAre("pelmarhd_dou5"));
  EXPECT_FALSE(gift());
  EXPECT_THAT(events.take(), IsEmpty()) << "buying does not let the queue go on";

  // Without a value there is no discount to tell, and without beans no second box; at its end it closes.
  webServer.amend("/rewardpurchase/info", Value{{"dictInfo", ValueList{offerRecord(5, 2, 0, {reward(1013, 1)})}}});
  reload();
  dispatchEvent(NTF_ADVENTURE_GITF_OPEN);
  ASSERT_TRUE(gift());
  EXPECT_EQ(gift()->discountText(), "");
  EXPECT_FALSE(gift()->showsExtraBeans());
  // The gift had 2 seconds from the load, part of which went by in reload(), so four more are past
  // its end. Ending by time sends no queue event either.
  wait(4);
  EXPECT_FALSE(gift());
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(Offers, LeavingTheHallWithTheCountdownsRunningFreesTheWindowsAndNoneOfThemEndsLater) {
  open({{2, 600}, {5, 7200}});
  login();
  until([this] { return gift() != nullptr; }, "the adventure gift");
  // Shortens the countdown of the dialog to 3 seconds, so that it would run out during this test
  // if it were still alive.
  webServer.amend("/rewardpurchase/check", Value{{"timeleft", 3}});
  check(LevelUp);
  const WeakRef<AdventureGift> adventure = gift();
  const WeakRef<RewardPurchaseLayer> offer = dialog();
  // Starts with both windows open, so that only events sent while leaving the hall or after it are
  // recorded.
  support::EventLog events;
  events.watch(NTF_ADVENTURE_GITF_CLOSE);
  events.watchData(NTF_CLOSE_WINDOW);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  wait(1);
  EXPECT_FALSE(adventure) << "freed with the hall";
  EXPECT_FALSE(offer);
  // With the second before it and the half second in check(), 5.5 seconds have passed since the
  // answer, and the 3-second countdown would have ended by now.
  wait(4);
  const std::vector<std::string> sent = events.take();
  EXPECT_THAT(sent, testing::Not(testing::Contains("NTF_ADVENTURE_GITF_CLOSE")));
  // Only the offer dialog's own close line is ruled out, so another window closed by the scene
  // change does not fail the test.
  EXPECT_THAT(sent, testing::Not(testing::Contains("NTF_CLOSE_WINDOW RewardPurchaseMediator")))
      << "no countdown of a freed window ran out";
}

struct OfferLooks : Offers, testing::WithParamInterface<engine::Size> {};

TEST_P(OfferLooks, DialogsGiftAndButton) {
  open({{1, 3600}, {2, 1800}, {3, 600}, {4, 600}, {5, 7200}});
  launchLoggedIn({.size = GetParam()});
  until([this] { return gift() != nullptr; }, "the adventure gift");
  wait(0.5);
  gallery("adventure_gift");
  // The gift comes up by itself after the login and is closed first, so that it does not lie over
  // the dialogs pictured next.
  tap(gift()->closeButton());
  wait(0.5);
  for (const auto& [type, name] : {std::pair{WinStreak, "offer_win_streak"}, std::pair{LevelUp, "offer_level_up"},
                                   std::pair{Small, "offer_small"}, std::pair{Broke, "offer_broke"}}) {
    // No dialog is closed between the rounds: check() returns only when the open one has the type
    // asked for, so each picture shows its own offer.
    check(type);
    wait(1);
    gallery(name);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, OfferLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
