/*
 * Drives the membership windows through a running client: the gift bag, the level dialog, the
 * privileges table, the trial page, the entrance button, the members-only prompt and the user
 * centre's page. A test puts a state in place either on the server side, through account and
 * webServer before the login, or straight in the client's models after it. It then opens a window
 * by event or mediator, waits with until, and compares what is shown, which orders went out and
 * which events followed. The fixtures build on MembershipWindows, so the helpers for the bag and
 * for the purchase dialog serve them all. Many expected figures depend on the configuration and
 * the clock that the test environment supplies.
 */
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Store/Membership/GrowthBar.h"
#include "Features/Store/Membership/UserVIPLayer.h"
#include "Features/Store/Membership/VIPExpLayer.h"
#include "Features/Store/Membership/VIPPackageLayer.h"
#include "Features/Store/Membership/VIPPrivilegeInShopDialog.h"
#include "Features/Store/Membership/VipEnterance.h"
#include "Features/Store/Membership/VipLevelLayer.h"
#include "Features/Store/Purchase/FirstBuyVIPDialog.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Records/PropOffer.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Dialogs/ModalLayer.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared ground of the fixtures below. It knows two ways to make a member: becomeMember changes
// the account the server answers for, while vip()->setVIPInfo overwrites only what the client
// believes. Use the first when the server has to agree, as when a bag is really awarded, and the
// second for a quick change of what is shown.
class MembershipWindows : public support::OnlineTest {
 protected:
  VIPModel* vip() const { return models().getVIPModel(); }
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  // Called before launchLoggedIn in the tests here, so that the login already brings the
  // membership. Type 2 is the month membership in the cases further down.
  void becomeMember(int level) {
    account.setMembership({.type = 2, .level = level, .growth = 2000, .end = "2024-06-20 12:00:00", .bought = true});
  }
  VIPPackageLayer* bag() const { return top<VIPPackageLayer>(); }
  /// The membership's purchase, which the offers open.
  void closePurchase() {
    // Waiting for the dialog first makes this a check too: an offer that opens no purchase fails
    // here. The second wait lets the next step start from a window that is really gone.
    until([&] { return top<FirstBuyVIPDialog>() != nullptr; }, "the membership purchase");
    wait(0.5f);
    back();
    until([&] { return top<FirstBuyVIPDialog>() == nullptr; }, "the purchase closed");
  }
  // Opens the bag with or without a level in the event. The choice depends on whether a level was
  // given, not on its value, so a level of 0 would still be sent along.
  void openBag(std::optional<int> level = {}) {
    level ? dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG, *level) : dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG);
    until([&] { return bag() != nullptr; }, "the gift bag");
    wait(0.5f);
  }
};

// The level 3 bag holds 6000 beans, and that is also the amount by which the balance must grow.
// After taking it the bag stays open with its button disabled, and a reopened bag must remember
// that.
TEST_F(MembershipWindows, AMemberTakesTheBagOfHisLevelOnce) {
  becomeMember(3);
  launchLoggedIn();
  openBag();
  EXPECT_EQ(bag()->shownLevel(), 3);
  EXPECT_TRUE(shows("每周三可领取大礼包"));
  EXPECT_TRUE(shows("x6000"));
  EXPECT_TRUE(shows("x3"));
  EXPECT_TRUE(models().getLocalStorageModel()->getShowedVIPPacket());
  gallery("membership-gift-bag-member");

  const std::int64_t before = beans();
  tap("领 取");
  until([&] { return beans() == before + 6000; }, "the beans of the bag");
  wait(1);
  // An assertion rather than an expectation, because the next line uses the pointer.
  ASSERT_NE(bag(), nullptr);
  EXPECT_FALSE(bag()->takeButton()->isEnabled());

  // Until the props have been shown, the player closes the bag himself.
  support::EventLog events;
  // Watched only from here on, so that the queue events of the login are not counted. The one
  // event expected below comes from closing the bag.
  events.watch(EVT_AUTO_START_VIEWS);
  back();
  wait(1);
  EXPECT_EQ(bag(), nullptr);
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_START_VIEWS"));

  // Opened again, it is taken already.
  openBag();
  EXPECT_FALSE(bag()->takeButton()->isEnabled());
}

// Which bag is shown: a level asked for wins if it exists, otherwise the player's own level,
// otherwise the highest, 7. So a level 3 player asking for 9 gets 3, and a player without a level
// gets 7. A member may not take another level's bag, as with 5 for a level 3 member, while a
// non-member's button stays enabled because it leads to the offer of a membership.
TEST_F(MembershipWindows, TheShownLevelAndWhetherItCanBeTaken) {
  struct Case {
    int myLevel;
    std::optional<int> asked;
    bool fromPrivileges;
    int shown;
    bool takes;
    std::string heading;
  };
  const Case cases[] = {
      {3, 5, true, 5, false, "5级会员每周三可领取大礼包"},   {3, 9, false, 3, true, "每周三可领取大礼包"},
      {0, {}, false, 7, true, "每周三会员大礼包最多可领取"}, {0, 9, false, 7, true, "每周三可领取大礼包"},
      {0, 2, true, 2, true, "2级会员每周三可领取大礼包"},
  };
  launchLoggedIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading + " " + std::to_string(c.myLevel));
    // A level of 0 goes with type 0, which makes the player a non-member; the other levels count
    // as a month membership.
    vip()->setVIPInfo({.viplevel = c.myLevel, .viptype = c.myLevel ? 2 : 0});
    // Set before the bag is opened, since it decides whether the heading names the level. Opening
    // uses the flag up: it is expected to be false again below, or the next bag would carry the
    // wrong heading.
    models().getRemoteModel()->setFromPrivilege(c.fromPrivileges);
    openBag(c.asked);
    EXPECT_EQ(bag()->shownLevel(), c.shown);
    EXPECT_EQ(bag()->takeButton()->isEnabled(), c.takes);
    EXPECT_TRUE(shows(c.heading));
    EXPECT_FALSE(models().getRemoteModel()->getFromPrivilege());
    // The bag has to be gone before the next case. Otherwise openBag would find the old one at
    // once and the checks would read the previous level.
    closeWindow(VIPPackageLayer::MEDIATOR);
    wait(1);
  }
}

// For a non-member the take button asks for a membership instead of an award. The prompt can be
// answered by its button or dismissed with back; only the button sends an order, and the bag is
// still there after both.
TEST_F(MembershipWindows, ANonMemberIsOfferedTheMonthMembership) {
  launchLoggedIn();
  openBag();
  gallery("membership-gift-bag-non-member");
  support::EventLog events;
  // The formatter turns the order into text, so a single string checks both the prop and the
  // number: 3001 is the month membership, bought once.
  events.watchData(NTF_SHOW_BUY_VIP,
                   [](const PropOffer& order) { return fmt::format("{} {}", order.propId, order.num); });
  tap("领 取");
  until("开通会员");
  gallery("membership-to-be-member");

  // A tap outside is no answer.
  tap(engine::Point{10, 10});
  wait(1);
  EXPECT_TRUE(shows("开通会员"));
  tap("开通会员");
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BUY_VIP 3001 1"));
  EXPECT_FALSE(shows("开通会员"));
  closePurchase();
  EXPECT_NE(bag(), nullptr);

  // Back closes the prompt and buys nothing.
  tap("领 取");
  until("开通会员");
  back();
  wait(1);
  EXPECT_FALSE(shows("开通会员"));
  // take hands over what was logged since the last take and empties the log, so the order checked
  // above does not count here.
  EXPECT_THAT(events.take(), IsEmpty());
  EXPECT_NE(bag(), nullptr);
}

TEST_F(MembershipWindows, OnTheMembersDayTheQueueOpensTheBagForAMember) {
  becomeMember(2);
  // Changed before the login, so that the configuration the client loads there already says that
  // today is the members' day.
  webServer.amend("/vip/config", {{"isindays", true}});
  launchLoggedIn();
  dispatchEvent(EVT_AUTO_START_VIEWS);
  until([&] { return bag() != nullptr; }, "the gift bag");
  EXPECT_EQ(bag()->shownLevel(), 2);
}

}  // namespace

namespace {

// Fixture for the level dialog. The mode sent with the event says where the dialog was opened
// from, and the heading depends on it.
class LevelDialog : public MembershipWindows {
 protected:
  VipLevelLayer* dialog() const { return top<VipLevelLayer>(); }
  void open(int mode) {
    dispatchEvent(NTF_SHOW_VIP_LEVEL_DIALOG, mode);
    until([&] { return dialog() != nullptr; }, "the level dialog");
    wait(0.5f);
  }
};

// The kind of membership follows from several fields together: type 0 with no level is a
// non-member, type 0 with a level is a lapsed one, type 2 is a month and type 1 with the year flag
// is a year. It decides the daily change of growth (+10, +15 or -5), the offer, and whether the
// level is marked on the line. The lapsed player has a level but gets no marker.
TEST_F(LevelDialog, EachPlayerSeesHisGrowthAndTheMembershipThatWouldSpeedItUp) {
  struct Case {
    std::string name;
    ZZVIPINFO info;
    std::string change;
    std::string offer;
    bool marker;
  };
  const Case cases[] = {
      {"non-member", {}, "好遗憾，您还不是会员。", "开通月会员", false},
      {"month", {.viplevel = 2, .vippoint = 900, .viptype = 2}, "您目前的每日成长值+10", "开通年费会员", true},
      {"year", {.viplevel = 9, .vippoint = 20000, .viptype = 1, .yearflag = 1}, "您目前的每日成长值+15", "", true},
      {"lapsed", {.viplevel = 3, .vippoint = 2000, .viptype = 0}, "您目前每日成长值-5", "开通月会员", false},
  };
  launchLoggedIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vip()->setVIPInfo(c.info);
    open(VipLevelLayer::FROM_SHOP);
    gallery("membership-level-" + c.name);
    EXPECT_TRUE(shows("会员等级"));
    EXPECT_TRUE(shows(c.change));
    // With no offer both sides are false, and the short circuit keeps shows from being asked for
    // an empty text. With an offer the line demands that it is shown.
    EXPECT_EQ(!c.offer.empty() && shows(c.offer), !c.offer.empty());
    EXPECT_EQ(dialog()->marker() != nullptr, c.marker);
    closeWindow(VipLevelLayer::MEDIATOR);
    wait(0.5f);
  }
  // A level beyond the line's is marked at its end.
  vip()->setVIPInfo(cases[2].info);
  // The year member of the table has level 9, while the configuration ends at 7. The marker then
  // sits at the end of the line, and the bar gives the bare growth, as there is no next level to
  // count towards.
  open(VipLevelLayer::FROM_USER_CENTRE);
  EXPECT_TRUE(shows("我的成长值"));
  EXPECT_EQ(dialog()->marker()->position(), (engine::Point{823.5f, 375}));
  EXPECT_EQ(dialog()->growthBar()->text(), "20000");
}

// Below a minimum the fill keeps the width of its picture, and at zero growth it is hidden
// altogether. Between those it follows the share of the growth needed for the next level, which is
// 600 at level 1.
TEST_F(LevelDialog, TheFillIsNeverNarrowerThanItsPictureAndEmptyWithoutGrowth) {
  launchLoggedIn();
  vip()->setVIPInfo({.viplevel = 1, .vippoint = 30, .viptype = 2});
  // Mode 3 is neither the shop nor the user centre, and the shop's heading must not appear for it.
  open(3);
  EXPECT_FALSE(shows("会员等级"));
  const GrowthBar* bar = dialog()->growthBar();
  EXPECT_EQ(bar->text(), "30/600");
  EXPECT_TRUE(bar->isFillShown());
  // Whole-number arithmetic gives 395 * 30 / 600 = 19, the strict share. The fill must be wider
  // than that because of its minimum.
  EXPECT_GT(bar->fillWidth(), 395 * 30 / 600);
  vip()->setVIPInfo({.viplevel = 1, .vippoint = 300, .viptype = 2});
  // The model was changed directly, so the bar is told to read it again; the same goes for the
  // change to zero below.
  dialog()->growthBar()->update();
  // Half of 395 is 197.5, and the bar is expected to use the whole part, 197.
  EXPECT_FLOAT_EQ(bar->fillWidth(), 197);
  vip()->setVIPInfo({.viplevel = 1, .vippoint = 0, .viptype = 2});
  dialog()->growthBar()->update();
  EXPECT_FALSE(bar->isFillShown());
}

// A month member is offered the year, 3002, and a non-member the month, 3001. The first tap is
// also checked to close the dialog, and closing it with back must send no order.
TEST_F(LevelDialog, ItsButtonOffersTheMembershipAndCloses) {
  launchLoggedIn();
  support::EventLog events;
  events.watchData(NTF_SHOW_BUY_VIP,
                   [](const PropOffer& order) { return fmt::format("{} {}", order.propId, order.num); });
  vip()->setVIPInfo({.viplevel = 2, .vippoint = 900, .viptype = 2});
  open(VipLevelLayer::FROM_SHOP);
  tap("开通年费会员");
  wait(0.5f);
  EXPECT_EQ(dialog(), nullptr);
  closePurchase();
  vip()->setVIPInfo({});
  open(VipLevelLayer::FROM_SHOP);
  tap("开通月会员");
  wait(0.5f);
  closePurchase();
  // Taken only after both rounds, so this checks the order of the two purchases as well as their
  // content.
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BUY_VIP 3002 1", "NTF_SHOW_BUY_VIP 3001 1"));
  open(VipLevelLayer::FROM_SHOP);
  back();
  wait(0.5f);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_THAT(events.take(), IsEmpty());
}

}  // namespace

namespace {

// Fixture for the table of privileges by level, which is opened through its mediator instead of an
// event.
class PrivilegesTable : public MembershipWindows {
 protected:
  VIPPrivilegeInShopDialog* table() const { return top<VIPPrivilegeInShopDialog>(); }
  void open() {
    openWindow(VIPPrivilegeInShopDialog::MEDIATOR);
    until([&] { return table() != nullptr; }, "the privileges table");
    wait(0.5f);
  }
};

// The figures are asked from static functions, by row and then level, so most checks need no
// window. The configuration is bent first to show that the texts follow it, including levels that
// lack a privilege or a bag.
TEST_F(PrivilegesTable, TheFiguresOfEachLevelComeFromTheConfiguration) {
  launchLoggedIn();
  // A copy: the changes below reach the client only with setVIPConfigInfo, which has to come
  // before the window opens.
  ZZVIPCONFIGINFO config = vip()->getVIPConfigInfo();
  std::erase_if(config.detail[4],
                [](const ZZPRIVILEGEINFO& p) { return p.privilegeid == PrivilegeId::RoomFeeDiscount; });
  // Level 2 gets an amount of its own, which must turn up as 9000豆 in the table. Level 6 loses its
  // bag on the next line, and 0豆 is expected among the texts.
  config.giftbags[2].money = 9000;
  config.giftbags.erase(6);
  vip()->setVIPConfigInfo(config);
  using D = VIPPrivilegeInShopDialog;
  EXPECT_EQ(D::figure(5, 3), "8折");  // 85 shows whole tenths
  // Level 4 lost its room fee discount above, and the figure falls back to zero instead of an
  // empty cell.
  EXPECT_EQ(D::figure(5, 4), "0折");
  EXPECT_EQ(D::figure(6, 2), "4%");
  EXPECT_EQ(D::figure(7, 1), "+500豆");
  EXPECT_EQ(D::figure(8, 7), "+5000豆");
  EXPECT_EQ(D::figure(15, 7), "7次");
  EXPECT_EQ(D::figure(16, 1), "20局");
  EXPECT_EQ(D::figure(0, 1), "");
  // Levels run from 1 to 7 here, so 0 and 8 lie just outside on either side and both give -1.
  EXPECT_EQ(D::getVIPGiftTag(0), -1);
  EXPECT_EQ(D::getVIPGiftTag(8), -1);

  open();
  gallery("membership-privileges");
  for (const char* text : {"会员特权", "7级", "9000豆", "1万豆", "0豆", "2万豆"}) EXPECT_TRUE(shows(text)) << text;
}

// Walks through the table: the tip opens and closes, the last row can be reached, and a bag icon
// opens the bag of that level. The table stays beneath the bag and is closed last.
TEST_F(PrivilegesTable, ItScrollsToItsLastRowShowsItsTipAndOpensAnyLevelsBag) {
  launchLoggedIn();
  open();
  tap("common/icon_exclamation.png");
  wait(0.5f);
  EXPECT_TRUE(table()->isTipShown());
  gallery("membership-privileges-tip");
  // The tap that closes the tip must not also close the table behind it, hence the two checks that
  // follow.
  tap(engine::Point{640, 60});
  wait(0.3f);
  EXPECT_FALSE(table()->isTipShown());
  EXPECT_NE(table(), nullptr);

  // Two drags are used to reach the end of the list; the row 查看录像 proves that it was reached. The
  // opposite pair further down brings the list back before a bag icon is tapped.
  drag({640, 150}, {640, 650});
  drag({640, 150}, {640, 650});
  wait(1);
  until("查看录像");
  gallery("membership-privileges-end");
  drag({640, 500}, {640, 50});
  drag({640, 500}, {640, 50});
  wait(1);

  // The player is no member, yet sees the bag of level 6, because the tapped icon names the level.
  // The heading names it too, as for any bag opened from the privileges.
  tap("vip/icon_bag_6.png");
  until([&] { return bag() != nullptr; }, "the gift bag");
  wait(0.5f);
  EXPECT_EQ(bag()->shownLevel(), 6);
  EXPECT_TRUE(shows("6级会员每周三可领取大礼包"));
  gallery("membership-gift-bag-from-privileges");
  EXPECT_NE(table(), nullptr);
  closeWindow(VIPPackageLayer::MEDIATOR);
  wait(0.5f);
  back();
  wait(0.5f);
  EXPECT_EQ(table(), nullptr);
}

}  // namespace

namespace {

// Fixture for the page where a non-member tries privileges for a day. page() is null while the
// page is closed, so card() may only be called after open().
class TrialPage : public MembershipWindows {
 protected:
  VIPExpLayer* page() const { return top<VIPExpLayer>(); }
  void open() {
    dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 1);
    until([&] { return page() != nullptr; }, "the trial page");
    wait(0.5f);
  }
  // Finds a card by the id of its privilege and gives null when the page has none such. The card
  // belongs to the page, so the pointer must not outlive it.
  PrivilegeCard* card(int id) const {
    for (PrivilegeCard* item : page()->items())
      if (item->getPrivilegeId() == id) return item;
    return nullptr;
  }
};

// At most two privileges are chosen at a time, and a third pushes out the one chosen longest ago.
// Starting from 16 and 11, a tap on 12 leaves 11 and 12, and a tap on 8 leaves 12 and 8. These two
// must then go to the server in that order and be the ones marked as held.
TEST_F(TrialPage, TwoPrivilegesAreChosenTheNewestWinningAndTakenForTheDay) {
  launchLoggedIn();
  open();
  gallery("membership-trial-offered");
  EXPECT_TRUE(shows("亲爱的玩家，恭喜您获得免费体验会员特权资格，快去选择吧！"));
  EXPECT_TRUE(shows("10元成为月会员解锁特权"));
  EXPECT_TRUE(shows("喇叭x1"));
  ASSERT_EQ(page()->items().size(), 10);
  EXPECT_EQ(page()->items().back()->getPrivilegeId(), MORE_PRIVILEGES);
  // The first two choosable cards are chosen to begin with.
  EXPECT_THAT(page()->selected(), ElementsAre(16, 11));
  tap(card(12));
  wait(0.5f);
  EXPECT_THAT(page()->selected(), ElementsAre(11, 12));
  EXPECT_FALSE(card(16)->isChecked());
  EXPECT_TRUE(card(12)->isPanelShown());
  tap(card(8));
  wait(0.5f);
  EXPECT_THAT(page()->selected(), ElementsAre(12, 8));

  tap("领取特权");
  until("领取成功（当天生效）");
  until("您已领取特权（当天有效），点击下方图标查看特权详情");
  gallery("membership-trial-taken");
  EXPECT_FALSE(page()->confirmButton()->isEnabled());
  EXPECT_TRUE(card(12)->isChecked());
  EXPECT_TRUE(card(8)->isChecked());
  EXPECT_FALSE(card(11)->isChecked());
  EXPECT_TRUE(vip()->isPrivilegeIdValid(8));
  std::vector<std::string> ids;
  const std::vector<support::WebCall> rewards = webServer.calls("/vip/exper/reward");
  ASSERT_FALSE(rewards.empty());
  // Only the values are collected, so the names of the parameters do not matter. Since the list
  // must match exactly, the request may carry nothing besides the two ids.
  for (const auto& [name, id] : rewards.front().parameters) ids.push_back(id);
  EXPECT_THAT(ids, ElementsAre("12", "8"));
}

TEST_F(TrialPage, WithoutTheRightToTryCardsOnlyExplain) {
  // The server withholds the right to try. Nothing is chosen in advance then, and a tap only opens
  // a card's explanation without checking it.
  webServer.amend("/vip/exper/info", {{"canget", 0}});
  launchLoggedIn();
  open();
  gallery("membership-trial-not-today");
  EXPECT_TRUE(shows("亲爱的玩家，点击下方图标查看特权详情，周三会员日可以免费领取特权哦~"));
  EXPECT_THAT(page()->selected(), IsEmpty());
  tap(card(16));
  wait(0.5f);
  EXPECT_FALSE(card(16)->isChecked());
  EXPECT_TRUE(card(16)->isPanelShown());
  EXPECT_FALSE(page()->confirmButton()->isEnabled());
  // The card of more privileges opens the table.
  tap(card(MORE_PRIVILEGES));
  until([&] { return top<VIPPrivilegeInShopDialog>() != nullptr; }, "the privileges table");
}

// The offer and its bonus horn are taken from the month membership's entry in the shop. With the
// entry gone both lines must vanish, while the extra beans, which come from the membership
// configuration, remain.
TEST_F(TrialPage, WithoutTheMonthMembershipInTheShopThereIsNoOfferAndNoBonus) {
  launchLoggedIn();
  // Edited as a copy and put back before the page opens, since the page is not told of later
  // changes here.
  ZZSHOPCONFIG shop = models().getShopModel()->getShopInfo();
  std::erase_if(shop.content, [](const ZZSHOPITEMINFO& item) { return item.buypropid == PropId::MonthVip; });
  models().getShopModel()->setShopInfo(shop);
  open();
  EXPECT_FALSE(shows("10元成为月会员解锁特权"));
  EXPECT_FALSE(shows("喇叭x1"));
  // The page adds up four weeks of extra beans for the month.
  EXPECT_TRUE(shows(config::getCalculateMoney(4 * vip()->getWeekExtraMoney())));
}

// The page can end in two ways. Becoming a member closes it by itself, while the player's own back
// also sends the queue of automatic windows on.
TEST_F(TrialPage, BecomingAMemberClosesIt) {
  launchLoggedIn();
  open();
  support::EventLog events;
  events.watchData(NTF_SHOW_BUY_VIP, [](const PropOffer& order) { return order.propId; });
  events.watch(EVT_AUTO_START_VIEWS);
  tap("成为会员");
  wait(0.5f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BUY_VIP 3001"));
  closePurchase();
  account.change([](support::Person& player) { player.coins = 5000; });
  // A real purchase against the server, which is why the account was given coins just before. Its
  // answer makes the player a member, and that closes the page.
  dispatchEvent(EVT_BUY_PROPS, ShopOrder{.itemId = "pm_vip_mon", .num = 1});
  until([&] { return page() == nullptr; }, "the page closed");

  // Closed by the player, the queue goes on.
  vip()->setVIPInfo({});
  open();
  back();
  wait(0.5f);
  EXPECT_EQ(page(), nullptr);
  // The log covers everything since the take above, the purchase included. A single event
  // therefore means that only the closing by hand moved the queue.
  EXPECT_THAT(events.take(), ElementsAre("EVT_AUTO_START_VIEWS"));
}

}  // namespace

namespace {

TEST_F(TrialPage, OnTheMembersDayTheQueueOpensItForANonMember) {
  webServer.amend("/vip/config", {{"isindays", true}});
  launchLoggedIn();
  // The welcome gift's answer lets the login's pass go on, and it reaches the bag once the activities have
  // answered, if the members' day was known by then.
  until([this] { return !webServer.calls("/get/welcome/gift/cfg").empty(); }, "the welcome gift's load");
  wait(1);
  // The login may have opened the bag already. The queue is started by hand only when it has not,
  // so that it is not run twice.
  if (!bag()) dispatchEvent(EVT_AUTO_START_VIEWS);
  // The gift bag comes first, and its closing lets the queue go on.
  until([&] { return bag() != nullptr; }, "the gift bag");
  wait(0.5f);
  back();
  until([&] { return page() != nullptr; }, "the trial page");
}

}  // namespace

namespace {

using MembershipEntrances = MembershipWindows;

// Checks both faces of the entrance: joining for a player who never was a member and renewing for
// a lapsed one. A tap must order the month membership, ask the user info window to close and
// report the action, in that order for the first two.
TEST_F(MembershipEntrances, TheEntranceOffersTheMonthMembershipToJoinOrRenew) {
  launchLoggedIn();
  support::EventLog events;
  events.watchData(NTF_SHOW_BUY_VIP,
                   [](const PropOffer& order) { return fmt::format("{} {}", order.propId, order.num); });
  events.watch(NTF_EXP_CLOSE_USER_INFO);
  support::EventLog reports;
  reports.watchData(EVT_REPORT_ACTION);
  // The entrance is no window of its own but an add-on, so the test creates it, puts it into the
  // scene and removes it at the end.
  RefPtr<engine::Node> entrance = registry().createAddOn(VipEnterance::NAME);
  ASSERT_NE(entrance, nullptr);
  engine::place(entrance).at(600, 300).in(engine::director().scene());
  EXPECT_TRUE(shows("button/btn_be_vip.png"));
  EXPECT_GT(entrance->width(), 0);
  tap("button/btn_be_vip.png");
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BUY_VIP 3001 1", "NTF_EXP_CLOSE_USER_INFO"));
  // Other actions may be reported as well, so only the presence of this one is asked.
  EXPECT_THAT(reports.take(), testing::Contains("EVT_REPORT_ACTION 1114"));
  closePurchase();

  // A lapsed membership keeps its level, and is renewed.
  vip()->setVIPInfo({.viplevel = 2, .viptype = 0});
  // The model was set directly, and the entrance is told to choose its picture anew.
  static_cast<VipEnterance*>(entrance.get())->updateVipEnterance();
  EXPECT_TRUE(shows("button/btn_renew_vip.png"));
  EXPECT_FALSE(shows("button/btn_be_vip.png"));
  entrance->remove();
}

// Three ways out of the prompt: a tap outside, back, and the button. Only the last may send an
// order, so the log is checked once after the first two and again after the third.
TEST_F(MembershipEntrances, TheMembersOnlyPromptOffersTheMonthMembershipAndClosesEveryWay) {
  launchLoggedIn();
  // Registered for this test alone. It has to come before openWindow, and the removal at the end
  // leaves the view as it was found.
  AppView::getInstance()->registerMediator(OpenVipMediator::NAME);
  support::EventLog events;
  events.watchData(NTF_SHOW_BUY_VIP, [](const PropOffer& order) { return order.propId; });
  const auto open = [&] {
    openWindow(OpenVipMediator::NAME);
    until("购买提示");
    wait(0.5f);
  };
  open();
  gallery("membership-members-only");
  tap(engine::Point{10, 10});
  untilGone("购买提示");
  open();
  back();
  untilGone("购买提示");
  EXPECT_THAT(events.take(), IsEmpty());
  open();
  tap("开通会员");
  untilGone("购买提示");
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_BUY_VIP 3001"));
  AppView::getInstance()->removeMediator(OpenVipMediator::NAME);
}

}  // namespace

namespace {

// Fixture for the page that normally lives inside the user centre. It is built without that
// window, on a modal layer standing in for it, so show() and TearDown have to clean up what no
// mediator closes.
class UserCentrePage : public MembershipWindows {
 protected:
  UserVIPLayer* show() {
    // A second show() replaces the first. Without this the old page would stay underneath and its
    // texts could still satisfy the checks of the next case.
    if (shield_) shield_->remove();
    // As the user centre holds it: over the hall, which it keeps from the touches.
    shield_ = engine::place(create<util::ModalLayer>(engine::Color::Clear)).in(engine::director().scene());
    engine::Node* body = engine::place(engine::group(util::WindowUtil::sizeDesign))
                             .anchor(engine::Anchor::TopLeft)
                             .scale(fitScale())
                             .at(device().zeroXAdp, device().height)
                             .in(shield_);
    // The reference keeps the new node alive until it has been placed in the body. The plain
    // pointer returned afterwards is good only until the layer is removed, by the next show() or
    // by TearDown.
    RefPtr<engine::Node> page = registry().createAddOn(UserVIPLayer::NAME);
    engine::place(page).in(body);
    wait(0.5f);
    return static_cast<UserVIPLayer*>(page.get());
  }
  void TearDown() override {
    // Done before the base class tears down, while the scene can still give up the layer.
    if (shield_) shield_->remove();
    MembershipWindows::TearDown();
  }
  std::vector<int> order() const {
    std::vector<int> ids;
    for (const PrivilegeCardInfo& info : UserVIPLayer::cards()) ids.push_back(info.id);
    return ids;
  }

  // Weak because the scene owns the layer. If the layer goes away with its scene, the tests for
  // null above simply find nothing to remove.
  WeakRef<engine::Node> shield_;
};

// The same four kinds of player as in the level dialog, this time with the end dates that the page
// prints. The page is built anew for each one, so it reads the model just set.
TEST_F(UserCentrePage, EachKindOfPlayerSeesHisStateAndWhatToDoNext) {
  struct Case {
    std::string name;
    ZZVIPINFO info;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"non-member", {}, {"好遗憾，您还不是会员，无法尊享以下特权！", "开通会员", "会员特权", "0/600"}},
      {"month",
       {.viplevel = 2, .vippoint = 900, .viptype = 2, .vipendtime = "2024-07-03 12:00:00"},
       {"您是尊贵的", "会员到期：", "2024-07-03 12:00:00", "一键年会员", "续费会员", "我的成长值", "天后升级"}},
      {"year",
       {.viplevel = 3,
        .vippoint = 2000,
        .viptype = 1,
        .yearflag = 1,
        .vipendtime = "2025-06-03 12:00:00",
        .yearvipendtime = "2025-06-03 12:00:00"},
       {"年会员到期：", "会员到期：", "升级会员", "至尊紫名"}},
      {"lapsed",
       {.viplevel = 3, .vippoint = 2000, .viptype = 0},
       {"您的会员特权已到期，无法尊享以下特权", "您的会员成长值将每日减少5点", "天后降级", "开通会员"}},
  };
  launchLoggedIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vip()->setVIPInfo(c.info);
    show();
    gallery("membership-user-centre-" + c.name);
    for (const std::string& text : c.texts) EXPECT_TRUE(shows(text)) << text;
  }
}

// The cards are computed by a static function from the models, so no page has to be shown. With a
// level they give that level's figures, and the wording drops 最多 (at most).
TEST_F(UserCentrePage, TheCardsShowTheFiguresOfTheLevelAndTheHeldPrivilegesFirst) {
  launchLoggedIn();
  auto find = [](int id) {
    for (const PrivilegeCardInfo& info : UserVIPLayer::cards())
      if (info.id == id) return info;
    // An unknown id gives an empty card, which then fails the comparison of its texts.
    return PrivilegeCardInfo{};
  };
  // Without a level, the figures are those of the highest.
  EXPECT_EQ(find(PrivilegeId::MoreBeansPerPurchase).firstLine, "每次购买豆额外最多");
  EXPECT_EQ(find(PrivilegeId::MoreBeansPerPurchase).secondLine, "+15%豆");
  EXPECT_EQ(find(PrivilegeId::MoreBeansPerSignIn).secondLine, "+4000豆");
  EXPECT_EQ(find(PrivilegeId::MoreRelief).secondLine, "5000豆");
  EXPECT_EQ(find(PrivilegeId::GiftBag).name, "专属会员礼包");
  EXPECT_EQ(order().front(), PrivilegeId::GiftBag);
  vip()->setVIPInfo({.viplevel = 2, .viptype = 2});
  EXPECT_EQ(find(PrivilegeId::MoreBeansPerPurchase).firstLine, "每次购买豆额外");
  EXPECT_EQ(find(PrivilegeId::MoreBeansPerSignIn).secondLine, "+1000豆");
  EXPECT_EQ(find(PrivilegeId::ColouredNick).image, "vip/icon_privilege_redname.png");

  // Two privileges held on trial move to the front in the order they were set, ahead of the gift
  // bag that led the list before. The card for more privileges stays last.
  vip()->setMyPrivilegesInfo({{.id = 16, .timeleft = 100}, {.id = 11, .timeleft = 100}});
  const std::vector<int> ids = order();
  EXPECT_EQ(ids.size(), 17);
  EXPECT_EQ(ids[0], PrivilegeId::VoidSuitMarks);
  EXPECT_EQ(ids[1], PrivilegeId::ColouredNick);
  EXPECT_EQ(ids[2], PrivilegeId::GiftBag);
  EXPECT_EQ(ids.back(), MORE_PRIVILEGES);
}

// Follows each way out of the page: the table, a card's own explanation, the gift bag and the
// level dialog.
TEST_F(UserCentrePage, ItsButtonsAndCardsLeadOn) {
  launchLoggedIn();
  UserVIPLayer* page = show();
  tap("会员特权");
  until([&] { return top<VIPPrivilegeInShopDialog>() != nullptr; }, "the privileges table");
  wait(0.5f);
  back();
  wait(0.5f);

  // The gift bag's card opens the bag; another card explains itself.
  PrivilegeCard* giftBag = nullptr;
  PrivilegeCard* sign = nullptr;
  for (PrivilegeCard* cell : page->cells()) {
    if (cell->getPrivilegeId() == PrivilegeId::GiftBag) giftBag = cell;
    if (cell->getPrivilegeId() == PrivilegeId::MoreBeansPerSignIn) sign = cell;
  }
  ASSERT_NE(sign, nullptr);
  tap(sign);
  wait(0.5f);
  EXPECT_TRUE(sign->isPanelShown());
  gallery("membership-user-centre-card");
  ASSERT_NE(giftBag, nullptr);
  tap(giftBag);
  until([&] { return bag() != nullptr; }, "the gift bag");
  wait(0.5f);
  back();
  wait(0.5f);

  vip()->setVIPInfo({.viplevel = 2, .vippoint = 900, .viptype = 2, .vipendtime = "2024-07-03 12:00:00"});
  // The page is already open, so the changed membership reaches it through this event and not by
  // building it again.
  dispatchEvent(NTF_MY_INFO_UPDATE);
  wait(0.5f);
  tap("我的成长值");
  until("您目前的每日成长值+10");
}

// The order behind the one-tap button for three kinds of player. The last value tells a year made
// up from what the player has from an ordinary purchase of a year.
TEST_F(UserCentrePage, OneTapToAYearAsksForWhatAYearLacks) {
  launchLoggedIn();
  // Hides the fixture's order(), which lists cards; here it describes the purchase as prop, number
  // and whether it completes a year.
  const auto order = [] {
    const PropOffer asked = UserVIPLayer::levelChangeOrder();
    return fmt::format("{} {} {}", asked.propId, asked.num, asked.yearUpgrade());
  };
  vip()->setVIPInfo({.viplevel = 2, .vippoint = 700, .viptype = 1, .yearflag = 1});
  EXPECT_EQ(order(), "3002 6 true");  // (1800 - 700) / 200, rounded up
  // Ends in 100 days: nine months more make a year.
  vip()->setVIPInfo({.viplevel = 2, .viptype = 2, .vipendtime = "2024-09-11 12:00:00"});
  // A hundred days are left of 365, so 265 are lacking. Eight months of 30 days would give only
  // 240, nine give 270.
  EXPECT_EQ(order(), "3001 9 true");
  vip()->setVIPInfo({.viplevel = 2, .viptype = 0});
  EXPECT_EQ(order(), "3002 1 false");
}

}  // namespace

namespace {

using OddMemberships = UserCentrePage;

// Crosses three configurations with three memberships that do not fit them, and opens the windows
// and the page for every pair. The point is that nothing breaks and values stay in range, so the
// checks are loose on purpose.
TEST_F(OddMemberships, StrangeStatesAndConfigurationsShowNothingFalse) {
  launchLoggedIn();
  const ZZVIPCONFIGINFO seven = vip()->getVIPConfigInfo();
  ZZVIPCONFIGINFO three = seven;
  three.vippoint.resize(3);
  three.detail.clear();
  three.giftbags.clear();
  three.firstbuyreward.clear();
  three.renewalfee.clear();
  ZZVIPCONFIGINFO nine = seven;
  nine.vippoint.insert(nine.vippoint.end(), {30000, 50000});
  // A level above every configuration with an end that is no date, a negative level, and a type
  // that no other case uses with an empty end.
  const ZZVIPINFO states[] = {
      {.viplevel = 9, .vippoint = 99999, .viptype = 2, .vipendtime = "不是日期"},
      {.viplevel = -1, .viptype = 1, .yearflag = 1},
      {.viplevel = 3, .viptype = 5, .vipendtime = ""},
  };
  // A configuration without levels is what a damaged reply can leave.
  for (const ZZVIPCONFIGINFO& config : {three, nine, ZZVIPCONFIGINFO{}}) {
    vip()->setVIPConfigInfo(config);
    for (const ZZVIPINFO& state : states) {
      SCOPED_TRACE(fmt::format("{} levels, level {} type {}", config.vippoint.size(), state.viplevel, state.viptype));
      vip()->setVIPInfo(state);
      dispatchEvent(NTF_SHOW_VIP_LEVEL_DIALOG, 1);
      until([&] { return top<VipLevelLayer>() != nullptr; }, "the level dialog");
      // The marker may be missing, for instance without a membership; when it is there it must lie
      // on the line, whatever the level.
      if (VipLevelLayer* levels = top<VipLevelLayer>(); levels->marker()) {
        const engine::Point at = levels->marker()->position();
        EXPECT_TRUE(at.x >= 134 && at.x <= 824) << at.x;
      }
      closeWindow(VipLevelLayer::MEDIATOR);
      openBag();
      EXPECT_GE(bag()->shownLevel(), 0);
      closeWindow(VIPPackageLayer::MEDIATOR);
      openWindow(VIPPrivilegeInShopDialog::MEDIATOR);
      until([&] { return top<VIPPrivilegeInShopDialog>() != nullptr; }, "the privileges table");
      closeWindow(VIPPrivilegeInShopDialog::MEDIATOR);
      show();
      EXPECT_FALSE(UserVIPLayer::cards().empty());
      // However little the configuration says, the order must never ask for nothing or for a
      // negative number.
      EXPECT_GE(UserVIPLayer::levelChangeOrder().num, 1);
      wait(0.2f);
    }
  }
}

// The page must leave with the scene, and an answer that comes in afterwards must not bring it
// back over the table.
TEST_F(TrialPage, ItGoesWithTheNavigationAndALateOfferOpensNothing) {
  launchLoggedIn();
  open();
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  until([&] { return page() == nullptr; }, "the page gone with the navigation");
  wait(2);
  dispatchEvent(NTF_VIP_EXP_OPTIONS_FINISH);
  wait(0.5f);
  EXPECT_EQ(page(), nullptr);
}

TEST_F(MembershipWindows, ABagClosedWhileItsAwardIsOnItsWayChangesOnlyTheAward) {
  becomeMember(3);
  launchLoggedIn();
  openBag();
  webServer.misbehave(support::WebFault::Stall, "/vip/award");
  const std::int64_t before = beans();
  // Sent directly instead of by a tap, so that the bag can be closed while the server still holds
  // the answer back.
  dispatchEvent(EVT_GET_VIP_AWARD_INFO);
  closeWindow(VIPPackageLayer::MEDIATOR);
  wait(0.5f);
  EXPECT_EQ(bag(), nullptr);
  webServer.behave();
  // The award arrives only after the server behaves again. It must still credit the 6000 beans,
  // but neither reopen the bag nor leave the waiting overlay behind.
  until([&] { return vip()->getHaveAward(); }, "the award");
  wait(0.5f);
  EXPECT_EQ(beans(), before + 6000);
  EXPECT_EQ(bag(), nullptr);
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
}

}  // namespace
