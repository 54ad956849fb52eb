/*
 * Checks the shop from its opening to its closing: the tabs and their reports, the way a tapped
 * prop takes, the offers for beans, the membership cards and the ways out. The tests put goods,
 * coins, offers or membership settings into the models, open a tab and compare the cells, the
 * captions and the logged events with them. Goods must be in the model before the tab is opened;
 * where a test changes a model under an open page, it has the tab rebuilt before it looks. The
 * last part runs once for each screen size and measures the cards' faces from the pixels of their
 * picture.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "Core/AppView.h"
#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Store/Shop/BuyConfirmation.h"
#include "Features/Store/Shop/ShopItem.h"
#include "Features/Store/Shop/ShopLayer.h"
#include "Features/Store/Shop/ShopVipNode.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/OnlineOnly.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes a shop item with the fields these tests need. Unless told otherwise it gives horns, so
// that made-up goods still lead to a known prop.
ZZSHOPITEMINFO prop(std::string id, std::string name, int cost, int propId = PropId::Horn) {
  return {.type = SHOP_TYPE::Props, .id = std::move(id), .name = std::move(name), .cost = cost, .buypropid = propId};
}

class Shop : public support::OnlineTest {
 protected:
  void SetUp() override {
    launchLoggedIn();
    events.watchData(EVT_REPORT_ACTION, [](int action) { return action; });
  }
  // Null when no shop is open, which the tests use as the sign that it has closed.
  ShopLayer* shop() const { return top<ShopLayer>(); }
  void open(SHOP_TYPE tab) {
    openShop(tab);
    wait(0.5);
  }
  void setCoins(std::uint64_t coins) {
    support::arrangeModel([coins] { models().getUserModel()->updateMyCoin(coins); });
  }
  // Replaces the goods and puts the rest of the shop's settings back as they were. The goods take
  // the place of the hall's list and are not added to it.
  void sell(std::vector<ZZSHOPITEMINFO> items) {
    ZZSHOPCONFIG config = models().getShopModel()->getShopInfo();
    config.content = std::move(items);
    models().getShopModel()->setShopInfo(config);
  }
  /// The report ids among the lines.
  std::vector<std::string> reports() {
    std::vector<std::string> kept;
    // The prefix and its space are 18 characters, so "EVT_REPORT_ACTION 1170" is kept as "1170".
    for (std::string& line : events.take())
      if (line.starts_with("EVT_REPORT_ACTION")) kept.push_back(line.substr(18));
    return kept;
  }

  support::EventLog events;
};

TEST_F(Shop, EachTabShowsItsGoodsAndAnUnknownTabOnlyClosesTheShop) {
  const struct {
    SHOP_TYPE tab;
    const char* shown;
    const char* report;
  } tabs[] = {{SHOP_TYPE::Beans, "10万豆", "1172"},
              {SHOP_TYPE::Coins, "3000星柚币", "1173"},
              {SHOP_TYPE::Props, "小喇叭", "1174"}};
  // Opens on the tab that the table leaves out, so each tap in the loop is a real change of tab.
  open(SHOP_TYPE::Membership);
  ASSERT_TRUE(shop());
  // Opening logs 1170 and then the report of the tab shown; a later change of tab logs the tab's
  // report alone.
  EXPECT_THAT(reports(), ElementsAre("1170", "1175"));
  for (const auto& tab : tabs) {
    // The captions are indexed by the number of the SHOP_TYPE, so they have to stay in the order
    // of that enum.
    tap(std::vector<std::string_view>{"游戏豆", "星柚币", "道 具", "会 员"}[static_cast<int>(tab.tab)]);
    wait(0.3f);
    EXPECT_EQ(shop()->shownTab(), tab.tab);
    EXPECT_TRUE(shows(tab.shown)) << tab.shown;
    EXPECT_THAT(reports(), ElementsAre(tab.report));
  }
  // The number 5 belongs to no tab. The request still logs 1170, but no tab's report follows, just
  // the 1171 of the closing.
  dispatchEvent(NTF_OPEN_SHOP_WINDOW, ShopWindow{static_cast<SHOP_TYPE>(5), true});
  wait(0.2f);
  EXPECT_FALSE(shop());
  EXPECT_THAT(reports(), ElementsAre("1170", "1171"));
}

TEST_F(Shop, AtTheTableTheShopGivesWayToTheQuickPurchase) {
  events.watchData(NTF_GAME_MONEY_NOT_ENOUGH,
                   [](const BeansOffer& request) { return engine::writeRecord(request).toJson(); });
  // Sets the scene in the model without changing to it, which is enough for the shop to take the
  // player to be at a table.
  models().setSceneType(SCENE_TYPE::Game);
  openShop(SHOP_TYPE::Coins);
  // Asking for props at the table has no counterpart: neither a shop nor a request comes of it, so
  // the single line below belongs to the coins.
  openShop(SHOP_TYPE::Props);
  EXPECT_FALSE(shop());
  EXPECT_THAT(events.take(), ElementsAre(R"(NTF_GAME_MONEY_NOT_ENOUGH {"tip":"","title":"购 买","type":1})"));
}

TEST_F(Shop, APropIsBoughtAtOnceConfirmedFirstOrSentToItsDialogByTheCoinsHeld) {
  events.watchData(EVT_BUY_PROPS, [](const ShopOrder& order) { return order.itemId; });
  events.watchData(NTF_OPEN_BUY_CONFIRMATION_WINDOW, [](const ZZSHOPITEMINFO& item) { return item.id; });
  events.watchData(NTF_BUYPROP_BYPRODUCTID, [](const ProductOffer& order) { return order.productId; });
  events.watchData(NTF_SHOW_PROP_SHOW_DIALOG, [](const PropOffer& order) { return order.propId; });
  // One case for each way. 999 coins for a price of 999 are enough and buy at once; from a price
  // of 1000 the player is asked first. Too few coins lead to a dialog, the kiss pack by its
  // product id and the other by its prop id. The kick card goes to its dialog although 5000 coins
  // would pay for it, as the player is no member.
  const struct {
    std::uint64_t coins;
    ZZSHOPITEMINFO item;
    const char* expected;
  } cases[] = {
      {999, prop("pm_cheap", "便宜货", 999), "EVT_BUY_PROPS pm_cheap"},
      {1000, prop("pm_dear", "贵重货", 1000), "NTF_OPEN_BUY_CONFIRMATION_WINDOW pm_dear"},
      {10, prop("pm_kiss1000", "飞吻包", 20, PropId::Kiss), "NTF_BUYPROP_BYPRODUCTID pm_kiss1000"},
      {10, prop("pm_other", "别的货", 20), "NTF_SHOW_PROP_SHOW_DIALOG 1010"},
      {5000, prop("pm_kick", "踢人卡", 100, PropId::KickCard), "NTF_SHOW_PROP_SHOW_DIALOG 3001"},
  };
  for (const auto& test : cases) {
    // Goods and coins come before the opening, so the page is built from this case's single item
    // and the tap by name finds it.
    sell({test.item});
    setCoins(test.coins);
    open(SHOP_TYPE::Props);
    // Drops what the opening logged; from here on the lines are the tap's.
    events.take();
    tap(test.item.name);
    std::vector<std::string> seen;
    for (std::string& line : events.take())
      if (!line.starts_with("EVT_REPORT_ACTION")) seen.push_back(line);
    EXPECT_THAT(seen, ElementsAre(test.expected)) << test.item.name;
    // Each way leaves something else open, so all of the possible windows are closed, whichever
    // came up. One left standing could take the next case's tap.
    closeWindow(ShopLayer::MEDIATOR);
    closeWindow(PropBuyCompleteMediator::NAME);
    dispatchEvent(NTF_CLOSE_BUY_CONFIRMATION_WINDOW);
    dispatchEvent(NTF_REMOVE_PROP_SHOW_DIALOG);
    wait(0.5);
  }
  // The kick card is the last case, so its notice is looked for once the loop has closed the
  // windows.
  EXPECT_TRUE(shows("很抱歉您不是会员无法购买，开通会员享受踢人特权。"));
}

// A purchase whose answer never came may have been made all the same: it is not sent again, which would buy twice, and
// the bag and the purse are asked for again, so that they show what the player holds.
TEST_F(Shop, APurchaseWhoseAnswerWasLostAsksForTheBagAndThePurseAgain) {
  const support::Person before = account.player();
  // The server carries the order out and the answer alone is lost, as the coins in its books show
  // below.
  webServer.misbehave(support::WebFault::Cut, "/shop/buy");
  dispatchEvent(EVT_BUY_PROPS, ShopOrder{"pm_horn", 1});
  wait(3);
  support::Person books = account.player();
  EXPECT_EQ(webServer.calls("/shop/buy").size(), 1u);
  EXPECT_EQ(books.coins, before.coins - 100) << "one pack of horns was bought";
  // The game was told nothing of the purchase, so bag and purse can match the server's books only
  // if both were fetched again.
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::Horn), books.hold(PropId::Horn).num);
  EXPECT_EQ(static_cast<std::int64_t>(models().getUserModel()->getMyDisplayedInfo().coin), books.coins);
}

// A hall may send as many goods as a list of its reply holds: the page is built in a time that grows with them, not
// with their square, so that the game does not stand still for minutes while it opens.
TEST_F(Shop, AShopOfAsManyPropsAsAListHoldsOpensInSeconds) {
  constexpr int PROPS = 20000;
  std::vector<ZZSHOPITEMINFO> items;
  // Each item has its own id, name and price, so no two of the cells are alike.
  for (int index = 0; index < PROPS; ++index)
    items.push_back(prop(fmt::format("pm_{}", index), fmt::format("货{}", index), index + 1));
  sell(std::move(items));
  // A steady clock, as a change of the system's time would spoil the measure. It covers the whole
  // of open(), its wait included.
  const auto start = std::chrono::steady_clock::now();
  open(SHOP_TYPE::Props);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(shop());
  EXPECT_EQ(std::ssize(all<ShopItem>()), PROPS);
  // Built whole, at a few seconds even on a busy machine or under the sanitizers; the page that copied the hall's whole
  // shop for each of its cells took minutes.
  EXPECT_LT(seconds, 20);
}

TEST_F(Shop, BackLeadsHomeOrBackToTheUserCentreAndTheBarsBackButtonKeepsItsWay) {
  events.watch(NTF_SHOW_USERCENTER, NTF_CHANGE_SCENE);
  // The mark sends the first Back to the user centre and has to be cleared by it; otherwise the
  // second Back, after a plain opening, would go there as well.
  models().getShopModel()->setOpenShopFromUserCenter(true);
  open(SHOP_TYPE::Coins);
  back();
  EXPECT_FALSE(shop());
  EXPECT_FALSE(models().getShopModel()->getOpenShopFromUserCenter());
  open(SHOP_TYPE::Coins);
  back();
  wait(1);
  EXPECT_FALSE(shop());
  std::vector<std::string> seen;
  for (std::string& line : events.take())
    if (!line.starts_with("EVT_REPORT_ACTION")) seen.push_back(line);
  // One line for each Back, in order: first the user centre, then the change of scene.
  EXPECT_THAT(seen, ElementsAre("NTF_SHOW_USERCENTER", "NTF_CHANGE_SCENE"));
}

TEST_F(Shop, TheBeansTabShowsTheOffersThatRunAndRebuildsWhenOneEnds) {
  RewardPurchaseModel* offers = models().getRewardPurchaseModel();
  using enum REWARDPURCHASE_TYPE;
  // The offers differ in kind and time left; the product is the same for all, so it has no part in
  // which of them are shown.
  const auto offer = [](REWARDPURCHASE_TYPE type, int seconds) {
    return ZZREWARDPURCHASEINFO{.type = type, .timeleft = seconds, .productid = "pelmarhd_dou10"};
  };
  // The titles in the order in which the cells are found, so the checks cover the order of the
  // offers as well as their choice.
  const auto titles = [this] {
    std::vector<std::string> shown;
    for (const ShopDiscoutItem* cell : all<ShopDiscoutItem>()) shown.push_back(offerTitle(cell->type()));
    return shown;
  };
  // Both offers run, but they share one cell, and the streak's with 100 seconds left wins over the
  // other with 50.
  offers->setRewardPurchase({offer(WinStreak, 100), offer(LevelUp, 50)});
  open(SHOP_TYPE::Beans);
  EXPECT_THAT(titles(), ElementsAre("连胜礼包")) << "the offer that ends later";
  offers->setRewardPurchase({offer(WinStreak, 100)});
  shop()->resetShop(SHOP_TYPE::Beans);
  EXPECT_THAT(titles(), IsEmpty()) << "offers 1 and 2 take a cell only together";

  // Given as relief, broke, adventure but shown as relief, adventure, broke: the page follows an
  // order of its own. The middle one gets 2 seconds so that it ends during the test.
  offers->setRewardPurchase({offer(UnlimitedRelief, 600), offer(Broke, 2), offer(Adventure, 600)});
  shop()->resetShop(SHOP_TYPE::Beans);
  EXPECT_THAT(titles(), ElementsAre("无限救济金", "奇遇礼包", "转运礼包"));
  // Index 2 is the offer that is about to end, the last of the three cells.
  EXPECT_EQ(all<ShopDiscoutItem>()[2]->countdown(), "00:00:02");
  EXPECT_EQ(all<ShopDiscoutItem>()[0]->countdown(), "") << "the relief has no countdown";
  gallery("shop_beans_offers");
  // Longer than the 2 seconds left. No resetShop follows, so the page itself has to notice the end
  // and drop the cell.
  wait(3);
  EXPECT_THAT(titles(), ElementsAre("无限救济金", "奇遇礼包"));
}

TEST_F(Shop, ThePackagesOfBeansTellWhatAMembershipAddsToThem) {
  VIPModel* vip = models().getVIPModel();
  // The login has fetched one.
  vip->setVIPConfigInfo({});
  open(SHOP_TYPE::Beans);
  EXPECT_FALSE(shows("附送")) << "without the membership's configuration there is no bonus";
  ZZVIPCONFIGINFO config;
  config.vippoint = {0, 100, 200, 300, 400, 500, 600};
  // Each level adds five percent, level 1 giving 5 and level 7 giving 35, so the percentage in a
  // caption tells which level it was taken from.
  for (int level = 1; level <= 7; ++level)
    config.detail[level] = {{.privilegeid = PrivilegeId::MoreBeansPerPurchase, .per = level * 5}};
  vip->setVIPConfigInfo(config);
  shop()->resetShop(SHOP_TYPE::Beans);
  // A player without membership is told the most that any level adds, 7 * 5 = 35; the member of
  // level 2 below is told his own, 2 * 5 = 10.
  EXPECT_TRUE(shows("会员最多附送35%"));
  gallery("shop_beans_non_member");
  vip->setVIPInfo({.viplevel = 2, .viptype = VipType::Month});
  shop()->resetShop(SHOP_TYPE::Beans);
  EXPECT_TRUE(shows("2级会员附送10%"));
  gallery("shop_beans_member");
}

TEST_F(Shop, TheMembershipCardsOverlapAndTheirNoticeTellsWhatTheNextPurchaseBrings) {
  VIPModel* vip = models().getVIPModel();
  // The gifts are keyed by product, and the month card alone gets any. The year card is left
  // without, to show its notice with growth points and no gifts.
  ZZVIPCONFIGINFO config;
  config.datepoint = 10;
  config.yearpoint = 15;
  config.firstbuyreward = {{"pm_vip_mon", {{.id = PropId::Beans, .num = 50000}, {.id = PropId::Horn, .num = 2}}}};
  config.renewalfee = {{"pm_vip_mon", {{.id = PropId::Horn, .num = 5}}}};
  config.isfirstbuy = true;
  vip->setVIPConfigInfo(config);
  open(SHOP_TYPE::Membership);
  const ShopVipNode* page = top<ShopVipNode>();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->cards().size(), 3);
  const float width = page->cards()[0]->width();
  // The first card starts at -17 and each next one a width less 25 further on: -17 + width - 25 =
  // width - 42, then 2 * width - 67. Three cards with two overlaps make the list 3 * width - 50
  // wide.
  EXPECT_EQ(page->cards()[0]->position().x, -17);
  EXPECT_EQ(page->cards()[1]->position().x, width - 42);
  EXPECT_EQ(page->cards()[2]->position().x, 2 * width - 67);
  EXPECT_EQ(page->list()->innerSize().width, 3 * width - 50);

  // Copies of the items, as the cards they come from are rebuilt before the test ends.
  const ZZSHOPITEMINFO month = page->cards()[0]->getItemData(), year = page->cards()[2]->getItemData();
  EXPECT_EQ(membershipNotice(month), "首次购买月会员赠送：10成长值／天，游戏豆X50000、喇叭X2");
  // With no gifts for the year card the notice ends at the comma after the growth points.
  EXPECT_EQ(membershipNotice(year), "首次购买年会员赠送：15成长值／天，");
  vip->setVIPInfo({.viplevel = 2, .viptype = VipType::Month});
  // Once the player is a member the month card takes its gifts from renewalfee, and the growth
  // points are no longer named.
  EXPECT_EQ(membershipNotice(month), "再次购买月会员赠送：喇叭X5");

  // Tapping a card's icon twice shows one tip, the gifts of that card.
  for (int taps = 0; taps < 2; ++taps) {
    dispatchEvent(NTF_SHOW_SHOP_VIP_REWARD, month);
    wait(0.1f);
  }
  EXPECT_EQ(page->tipLayer()->children().size(), 1);
  gallery("shop_membership_tip");
  // Beside the cards' price buttons, which open the purchase.
  tap(engine::Point(640, 110));
  EXPECT_TRUE(page->tipLayer()->children().empty()) << "a touch takes the tip away";

  events.watchData(NTF_SHOW_BUY_VIP, [](const PropOffer& order) { return engine::writeRecord(order).toJson(); });
  events.take();
  tap(std::to_string(year.cost));
  // The membership's purchase opens on it, and reports that it has.
  EXPECT_THAT(events.take(), testing::Contains(R"(NTF_SHOW_BUY_VIP {"ghostyearvip":null,"num":1,"propid":3002})"));

  // A new membership configuration rebuilds the tab.
  const WeakRef<ShopVipNode> before = top<ShopVipNode>();
  dispatchEvent(NTF_GET_FIRSTVIP_CONFIG_COMPLETE);
  wait(0.1f);
  EXPECT_FALSE(before);
  EXPECT_TRUE(top<ShopVipNode>());
}

TEST_F(Shop, ClosingTheShopByAnyWayLeavesNoViewNorListener) {
  RewardPurchaseModel* offers = models().getRewardPurchaseModel();
  // The offer has 60 seconds left, longer than the three passes take, so a cell with a running
  // countdown is there at each closing.
  offers->setRewardPurchase({{.type = REWARDPURCHASE_TYPE::Broke, .timeleft = 60, .productid = "pelmarhd_dou10"}});
  for (int way = 0; way < 3; ++way) {
    open(SHOP_TYPE::Beans);
    ASSERT_TRUE(shop());
    // Held weakly, since a shop that is merely hidden or removed but still kept by some listener
    // would leave this reference alive.
    WeakRef<ShopLayer> page(shop());
    tap("10万豆");
    // The overlay of an order keeps the bar and the Back key from the player, but not a scene change.
    if (way < 2) wait(3);
    if (way == 0) tap("common/btn_back_room.png");
    if (way == 1) back();
    if (way == 2) changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
    wait(2);
    EXPECT_FALSE(page) << "way " << way;
    EXPECT_FALSE(top<ShopDiscoutItem>());
    if (way == 2) changeScene(SCENE_TYPE::Home, ROOMTYPE::Online);
    wait(1);
  }
}

/// The membership cards' faces on each screen: the list's edge cuts none of them, and none lies over its neighbour.
/// The cards stand as the page places them, the first 17 beyond the list's left edge and each the next 25 over it,
/// so what their picture draws keeps clear of its sides.
class ShopCardsLook : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {};

/// The columns of the picture's middle row that are drawn, from the first to past the last.
std::pair<int, int> drawnColumns(const engine::Image& picture) {
  int first = picture.width, last = 0;
  for (int x = 0; x < picture.width; ++x) {
    // Any pixel that is not fully transparent counts as drawn, so faint edges belong to the face.
    if (picture.at(x, picture.height / 2).a == 0) continue;
    first = std::min(first, x);
    last = x + 1;
  }
  return {first, last};
}

TEST_P(ShopCardsLook, TheCardsStandWholeAndApart) {
  launchLoggedIn({.size = GetParam()});
  openShop(SHOP_TYPE::Membership);
  wait(0.5);
  const ShopVipNode* page = top<ShopVipNode>();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->cards().size(), 3);
  // A file that cannot be read becomes empty data, and the check below then stops the test before
  // the picture is used.
  const std::optional<engine::Image> picture =
      engine::Image::decode(engine::files().read("shop/shop_vip_base.png").value_or(""), engine::Image::LONGEST_SIDE);
  ASSERT_TRUE(picture);
  const auto [first, last] = drawnColumns(*picture);
  const engine::Rect list = page->list()->worldBox();
  std::vector<engine::Rect> faces;
  for (const auto& card : page->cards()) {
    const engine::Rect box = card->worldBox();
    // Turns columns of the picture into units of the screen. If a picture 300 wide fills a box of
    // 150, the scale is 0.5, and columns 20 to 280 become a face that starts 10 into the box and
    // is 130 wide.
    const float scale = box.width / picture->width;
    // Left and right come from the drawn columns, but top and height from the whole box, as just
    // the middle row was measured and the checks are about the sides.
    faces.emplace_back(box.x + first * scale, box.y, (last - first) * scale, box.height);
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    SCOPED_TRACE(page->cards()[i]->getItemData().name);
    // Half a unit is allowed at each side, so that rounding in the scaled boxes does not fail the
    // test.
    EXPECT_GE(faces[i].x, list.x - 0.5f) << "the list's left edge cuts the card";
    EXPECT_LE(faces[i].right(), list.right() + 0.5f) << "the list's right edge cuts the card";
    // The first card has no neighbour on its left, and i - 1 would run below the start of the
    // list.
    if (i > 0) {
      EXPECT_LE(faces[i - 1].right(), faces[i].x + 0.5f) << "the card lies over the one before it";
    }
  }
  gallery("shop_membership_cards");
}

// Each screen size is a test of its own with its own launch, because the size is fixed when the
// game starts.
INSTANTIATE_TEST_SUITE_P(Screens, ShopCardsLook, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
