// The offline table's extras: the view-cards prop with its guide and its shop, and the invitation to play online.
#include <gmock/gmock.h>

#include <functional>

#include "Core/AppView.h"
#include "Game/Offline/Views/GuideToOnlineLayer.h"
#include "Game/Offline/Views/OfflinePropShowDialog.h"
#include "Journeys/OfflineJourney.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Support/EventLog.h"
#include "Table/Layers/GameLayer.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "Table/Widgets/Seat/Role.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char GUIDE[] = "bg/bg_view_card_guid.png", VIEW_CARDS[] = "game/btn_see_deck.png";
constexpr int VIEW_CARDS_PROP = ZZOFFLINEPROP::ViewCards;

class OfflineTableExtras : public OfflineJourney {
 protected:
  static OfflineModel& offline() { return *models().getOfflineModel(); }
  static bool viewing() { return models().getRemoteModel()->getInViewCard(); }
  static int viewCardsLeft() { return offline().getProp(VIEW_CARDS_PROP).count; }
  /// With none left, the day's share is had already, so that the shop sells the prop.
  static void setViewCards(int count) {
    // addProp() takes a difference, not a total: with 2 held, asking for 0 adds -2.
    offline().addProp(VIEW_CARDS_PROP, count - viewCardsLeft());
    // The day is stored as the day of the year by the engine's clock, the clock that the harness
    // runs on.
    if (count == 0) models().getLocalStorageModel()->setOfflineShareDay(engine::clock().localTime().tm_yday);
  }

  /// At the table, with the deal running and the guide that comes with it tapped away.
  void startWithoutGuide() {
    // The guide has to be waited for before it can be tapped away. A failed ASSERT in here ends
    // only this helper, not the test that called it.
    startHand(CLASSIC);
    until(GUIDE);
    wait(0.5);
    gallery("offline_view_cards_guide");
    tap(engine::Point(100, 400));
    wait(0.2);
    ASSERT_FALSE(shows(GUIDE));
  }

  /// With no prop left, taps it, which opens its shop; gives where the shop's plus stands.
  engine::Point openTheShop() {
    // The count must be zero first, or the tap would start a view instead of opening the shop.
    // Callers use the returned point to hold the plus, by a drag that starts and ends there.
    setViewCards(0);
    tap(VIEW_CARDS);
    wait(0.5);
    return find("common/icon_add.png")->box.center();
  }

  /// How many pictures of the other seats' hands on view cover the target.
  std::ptrdiff_t handsOnViewCovering(std::string_view target) {
    const GameLayer* table = top<GameLayer>();
    // Climbs from a picture through its parents until it meets the deck of one of the three other
    // seats. The player's own cards therefore do not count.
    const auto inHandOnView = [table](const engine::Node* node) {
      for (; node; node = node->parent()) {
        for (ViewSeat seat : {ViewSeat::Right, ViewSeat::Partner, ViewSeat::Left}) {
          if (node == table->roleAt(seat)->getDeck()) return true;
        }
      }
      return false;
    };
    const std::optional<support::Sight> shown = find(target);
    if (!shown) ADD_FAILURE() << target << " is not in sight";
    // Keeps the empty optional from being read below. The -1 also fails the callers' comparison
    // with 0, so a missing target cannot pass for an uncovered one.
    if (!shown) return -1;
    return std::ranges::count_if(
        list(), [&](const support::Sight& card) { return inHandOnView(card.node) && card.box.intersects(shown->box); });
  }

  void acceptInvitation() {
    dispatchEvent(NTF_SHOW_OFFLINE_TO_ONLINE);
    until("新的征程");
    tap("新的征程");
  }

  // Stays empty until a test names the events it wants. Each take() hands over what has gathered
  // and starts afresh.
  support::EventLog events;
};

TEST_F(OfflineTableExtras, TheViewLastsThirtySecondsAndWithoutPropsTheShopOpensInstead) {
  startWithoutGuide();
  setViewCards(2);
  tap(VIEW_CARDS);
  EXPECT_TRUE(viewing());
  // The prop is spent as the view begins, not when it ends.
  EXPECT_EQ(viewCardsLeft(), 1);
  // The two checks stand at 29.5 and 30.5 seconds, on either side of the end.
  wait(29.5);
  EXPECT_TRUE(viewing());
  wait(1);
  EXPECT_FALSE(viewing());

  setViewCards(0);
  tap(VIEW_CARDS);
  wait(0.5);
  EXPECT_TRUE(top<OfflinePropShowDialog>());
  EXPECT_FALSE(viewing());
  EXPECT_EQ(viewCardsLeft(), 0);
}

TEST_F(OfflineTableExtras, TheHandsOnViewWhileDeclaringLeaveTheButtonsAndTheClockFree) {
  startHand(CLASSIC);
  // Declared before the listener that writes to it, so that it is destroyed after it.
  bool dealt = false;
  EventWrapper ears;
  ears.addEventListener(NTF_DEAL_END, [&] { dealt = true; });
  until([&] { return dealt; }, "the end of the deal");
  setViewCards(1);
  tap(VIEW_CARDS);
  wait(0.5);
  ASSERT_TRUE(viewing());
  // Declaring must still be going on after the half second, or the buttons checked below would not
  // be the ones of that phase.
  ASSERT_EQ(hand().getProcess(), PROCESS::Main);
  gallery("offline_view_cards");

  for (const char* free : {"不 叫", "game/icon_clock.png", "yuanjian/chongxinfapai"}) {
    EXPECT_EQ(handsOnViewCovering(free), 0) << "pictures of the hands on view cover " << free;
  }
}

TEST_F(OfflineTableExtras, TheCountToPickForALongLeadStepsAsideForTheHandsOnView) {
  constexpr char COUNT[] = "common/bg_gray_blue.png";
  startWithoutGuide();
  player->playUntil([&] { return hand().getProcess() == PROCESS::Follow && shows(COUNT); }, "a long lead to follow");
  // A copy of the box, so it keeps the old place when the count moves.
  const engine::Rect before = find(COUNT)->box;
  setViewCards(1);
  tap(VIEW_CARDS);
  wait(0.5);
  ASSERT_TRUE(viewing());
  ASSERT_TRUE(shows(COUNT));
  EXPECT_NE(find(COUNT)->box.center(), before.center());
  EXPECT_EQ(handsOnViewCovering(COUNT), 0) << "the hands on view cover the count";
  EXPECT_EQ(handsOnViewCovering("出 牌"), 0) << "the hands on view cover the play button";
}

TEST_F(OfflineTableExtras, FromTheFirstLeadTheDealAgainButtonWaitsOverTheLeftHeadWhileTheHandsAreOnView) {
  constexpr char DEAL_AGAIN[] = "yuanjian/chongxinfapai";
  startWithoutGuide();
  // All three conditions are needed: the lead has been reached, the deal-again button is in sight,
  // and the play button shows that it is the player's turn.
  player->playUntil(
      [&] { return hand().getProcess() >= PROCESS::Lead && shows(DEAL_AGAIN) && player->button("出 牌"); },
      "the own turn in the first trick");
  const engine::Point home = find(DEAL_AGAIN)->box.center();
  setViewCards(1);
  tap(VIEW_CARDS);
  wait(0.5);
  ASSERT_TRUE(viewing());
  // It must have moved to a greater y than it had before the view, as well as being clear of the
  // cards.
  EXPECT_GT(find(DEAL_AGAIN)->box.center().y, home.y);
  EXPECT_EQ(handsOnViewCovering(DEAL_AGAIN), 0) << "the hands on view cover the deal-again button";
  EXPECT_EQ(handsOnViewCovering("提 示"), 0) << "the hands on view cover the hint button";
}

TEST_F(OfflineTableExtras, HoldingPlusCountsOnByTensAndTheOrderGoesOutByWhatTheCoinsCover) {
  events.watchData(EVT_AUTO_BUY_PROP, [](const ShopOrder& order) { return order.num; });
  events.watchData(EVT_BUY_PROPS, [](const ShopOrder& order) { return order.num; });
  startWithoutGuide();
  const engine::Point plus = openTheShop();
  // A drag from a point to itself is a press held for that time. The 12 fits a count that opens at
  // 1, gains 1 by the press and 10 by the hold.
  drag(plus, plus, 0.7);
  gallery("offline_prop_shop");
  EXPECT_TRUE(shows("12"));
  EXPECT_TRUE(shows("星柚币不足，需要补充") || shows("星柚币不足，推荐购买"));
  tap("common/btn_blue_m_new.png");
  wait(0.5);
  EXPECT_FALSE(top<OfflinePropShowDialog>());
  tapWhenThere("确 定");  // No shop answers here.

  const ZZOFFLINEBUY price = offline().getBuy(offline().getProp(VIEW_CARDS_PROP).productId);
  UserModel* users = models().getUserModel();
  users->addUser(users->getMyUserId());
  // Gives the purse exactly the price's costCount, which covers the one prop that the reopened
  // shop starts with. The count held is still zero, so the tap below opens the shop and not a
  // view.
  users->updateMyCoin(static_cast<std::uint64_t>(price.costCount));
  tap(VIEW_CARDS);
  wait(0.5);
  EXPECT_FALSE(shows("星柚币不足，需要补充") || shows("星柚币不足，推荐购买") || shows("切换支付方式"));
  tap("common/btn_blue_m_new.png");
  // The first order, beyond the coins, goes out as the automatic purchase of 12; the second, which
  // they cover, as a plain purchase of 1.
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_BUY_PROP 12", "EVT_BUY_PROPS 1"));
}

TEST_F(OfflineTableExtras, HoldingPlusStopsAtThreeHundred) {
  startWithoutGuide();
  const engine::Point plus = openTheShop();
  // Far longer than the limit needs. Counting 2, 12, 22 and on by tens, the step after 292 would
  // give 302, and must stop at 300.
  drag(plus, plus, 20);
  EXPECT_TRUE(shows("300"));
  tap(plus);
  EXPECT_TRUE(shows("300"));
  EXPECT_FALSE(shows("302"));
}

TEST_F(OfflineTableExtras, TheWindowsCloseByTheirButtonsTheBackKeyOrATouchOutside) {
  // Not startWithoutGuide(), because closing the guide by the back key is part of what is tested.
  startHand(CLASSIC);
  until(GUIDE);
  back();
  EXPECT_FALSE(shows(GUIDE));

  events.watchData(VIEW_CLICK_BUTTON,
                   [](const ButtonClick& click) { return fmt::format("{} {}", click.name, click.type); });
  // std::function gives the two lambdas, which differ in type, one common type for the list.
  for (const auto& close :
       {std::function([this] { tap("button/btn_close_yellow.png"); }), std::function([this] { back(); })}) {
    dispatchEvent(NTF_SHOW_OFFLINE_TO_ONLINE);
    until("新的征程");
    close();
    EXPECT_FALSE(top<GuideToOnlineLayer>());
  }
  // One report for each way of closing: the back key sends the same click as the cross.
  EXPECT_THAT(events.take(),
              ElementsAre("VIEW_CLICK_BUTTON GuideToOnlineLayer 0", "VIEW_CLICK_BUTTON GuideToOnlineLayer 0"));

  // The price, a hundred coins apiece, tells the count. Held, the minus steps by ten, never below one.
  const engine::Point plus = openTheShop();
  // The hold brings the count to 12 and the three taps to 15, hence 1500.
  drag(plus, plus, 0.6);
  for (int taps = 0; taps < 3; ++taps) tap(plus);
  EXPECT_TRUE(shows("1500"));
  const engine::Point minus = find("common/icon_sub.png")->box.center();
  drag(minus, minus, 0.1);
  EXPECT_TRUE(shows("1400"));
  // From 14 the press takes one and the hold tens: 13, 3, and then 1 instead of a figure below it.
  drag(minus, minus, 1.1);
  EXPECT_TRUE(shows("100") && !shows("400"));
  tap(engine::Point(20, 20));
  wait(0.5);
  EXPECT_FALSE(top<OfflinePropShowDialog>());
}

TEST_F(OfflineTableExtras, LeavingEndsTheViewAndClosesItsWindowsAndItsTimerSparesTheNextTable) {
  startWithoutGuide();
  setViewCards(5);
  tap(VIEW_CARDS);
  // Leaves about twenty seconds of the first view to run, so that its timer would still be pending
  // when the next table is up.
  wait(10);
  setViewCards(0);
  dispatchEvent(EVT_OFFLINE_VIEW_CARDS);  // The button cools down while the view lasts.
  dispatchEvent(NTF_SHOW_OFFLINE_TO_ONLINE);
  wait(0.5);
  ASSERT_TRUE(top<OfflinePropShowDialog>() && top<GuideToOnlineLayer>());

  dispatchEvent(EVT_EXIT_GAME_OFFLINE);
  // The player belongs to the table being left; sitDown() makes a new one for the next.
  player.reset();
  until(CLASSIC);
  EXPECT_FALSE(viewing());
  EXPECT_FALSE(top<OfflinePropShowDialog>() || top<GuideToOnlineLayer>());

  // The view that starts at the next table lasts its own thirty seconds.
  wait(1);
  sitDown(CLASSIC);
  tap("开始游戏");
  setViewCards(5);
  until(VIEW_CARDS);
  tap(VIEW_CARDS);
  // The first view began at least 12 seconds before this one, so its timer, had it survived, would
  // have ended this view within 18 seconds. At 25 the view must still last, and at 31 it must be
  // over.
  wait(25);
  EXPECT_TRUE(viewing());
  wait(6);
  EXPECT_FALSE(viewing());
}

TEST_F(OfflineTableExtras, AcceptingTheInvitationLeavesTheOfflineHandBeforeLookingForARoom) {
  startWithoutGuide();
  events.watch(EVT_EXIT_GAME_OFFLINE, EVT_QUICK_ENTER);
  events.watchData(NTF_SHOW_FEEDBACK_DIALOG);

  // Offline there is no room to go to: the player is told so, and the hand goes on.
  dispatchEvent(NTF_SHOW_OFFLINE_TO_ONLINE);
  until("新的征程");
  wait(0.5);
  gallery("offline_invitation");
  tap("新的征程");
  // Neither leaving nor looking for a room is logged, though both are watched: the dialog alone
  // answers the tap.
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_FEEDBACK_DIALOG 0"));
  EXPECT_EQ(models().getLocalStorageModel()->getOfflineToOnlineNum(), 2);
  EXPECT_FALSE(top<GuideToOnlineLayer>());
  EXPECT_TRUE(AppView::getInstance()->getMediator("OfflineGameMediator"));
  tap("暂时不");

  // Only the model's flag changes, and that is enough for the same tap to take the other way.
  models().getRemoteModel()->setOnline(true);
  acceptInvitation();
  // The order counts: the offline table is left first, and only then is a room looked for.
  EXPECT_THAT(events.take(), ElementsAre("EVT_EXIT_GAME_OFFLINE", "EVT_QUICK_ENTER"));
  // The log was emptied just above, so whatever it holds after the thirty seconds would come from
  // a timer of the hand that was left.
  events.watch(NTF_DEAL_BEGIN, NTF_MAIN_END, NTF_COVER_END, NTF_PLAY, NTF_FOLLOW);
  wait(30);
  EXPECT_THAT(events.take(), IsEmpty()) << "the offline hand went on";
}

}  // namespace
