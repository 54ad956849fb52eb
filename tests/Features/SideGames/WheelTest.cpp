#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "Features/Hall/Home/UserInfoPanel.h"
#include "Features/SideGames/Wheel/BetController.h"
#include "Features/SideGames/Wheel/BetHistoryLayer.h"
#include "Features/SideGames/Wheel/BetLayer.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/UserModel.h"
#include "Platform/Java/Desktop/DesktopSide.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Servers/Web/Replies.h"
#include "UI/Numbers/MoneyCom.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char START[] = "bet/txt_start_normal.png";

class Wheel : public support::OnlineTest {
 protected:
  // The login notice has to leave the screen first, so each test begins in a hall without it.
  void SetUp() override {
    launchLoggedIn();
    untilGone("凯岚账号登录成功！");
  }
  /// From the hall's banner, until every cell has come.
  BetLayer* open() {
    tap("Ani_papale");
    until("获奖记录");
    wait(1);
    return top<BetLayer>();
  }
  // Every request to start a spin counts here, the refused ones too, so a test that is refused
  // once waits for a size of 2.
  std::vector<support::WebCall> spins() const { return webServer.calls("/bet/bet"); }
  /// What the home's own panel behind the wheel shows of the beans.
  std::string homesBeans() const {
    const UserInfoPanel* panel = top<UserInfoPanel>();
    // Several amounts can be on screen at once, so each one's parents are climbed until the panel
    // turns up. The first amount found under it is the answer, and "none" comes back when no
    // amount lies under the panel.
    for (MoneyCom* amount : all<MoneyCom>()) {
      for (const engine::Node* node = amount; node; node = node->parent())
        if (node == panel) return amount->text();
    }
    return "none";
  }
  static BetModel* wheel() { return models().getBetModel(); }

  // Keeps the events a test names with watchData, in order, until take() hands them over. Watching
  // must begin before the step that sends the event.
  support::EventLog events;
};

// One coin spin costs 100, so a multiple of 5 takes 500, and the prize of 5000 beans becomes
// 25000. The multiple travels in the request beside the type of the stake.
TEST_F(Wheel, CoinsTimesFiveSpinTheLightToTheServersPrizeAndTheWinAgreesWithTheBalances) {
  BetLayer* layer = open();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->betType(), BetType::Coins);
  EXPECT_TRUE(shows("bet/text_2_up.png") && !shows("bet/text_4_up.png")) << "the hall stakes beans, not tickets";
  gallery("wheel_hall");
  const std::uint64_t coins = models().getUserModel()->getMyUserInfo().coin;

  tap("5");
  wait(1);
  // Read after the multiple is chosen and before the start, so a later difference in the text can
  // only come from the spin.
  const std::string homeBefore = homesBeans();
  tap(START);
  until([&] { return !spins().empty(); }, "the spin");
  EXPECT_EQ(spins()[0]["type"], "3");
  EXPECT_EQ(spins()[0]["multiple"], "5");
  wait(3);
  EXPECT_TRUE(shows("啪啪以啪啪……大奖要来啦……"));
  gallery("wheel_spinning");
  until("恭喜你");
  // The light's run is measured in cells: at least four full rounds and less than six, ending on
  // the target.
  const int laps = static_cast<int>(layer->spinEnd() - layer->spinStart());
  EXPECT_GE(laps, 4 * BetLayer::CELLS);
  EXPECT_LT(laps, 6 * BetLayer::CELLS);
  EXPECT_EQ(layer->lightIndex(), layer->targetIndex());
  // The target is a position on the ring, and cells() gives the number of the prize that lies
  // there. The two need not be equal.
  EXPECT_EQ(layer->cells()[layer->targetIndex()], 5) << "the stand-in's first prize of the coins";
  EXPECT_TRUE(shows("游戏豆×25000"));
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, coins - 500);
  const std::string homeAtTheWin = homesBeans();
  EXPECT_NE(homeAtTheWin, homeBefore) << "the home behind the win shows the beans won, as the wheel's strip does";
  gallery("wheel_win");

  untilGone("恭喜你", 6);
  EXPECT_FALSE(wheel()->isBetting());
  // The beans were already counted when the win appeared, so closing it must not change the amount
  // a second time.
  EXPECT_EQ(homesBeans(), homeAtTheWin);
  tap("获奖记录");
  until("奖品说明");
  EXPECT_TRUE(top<BetHistoryLayer>());
  until([&] { return webServer.calls("/bet/record").size() == 1; }, "the records");
  until("啪得5000豆");
  wait(0.5);
  gallery("wheel_history");
  // Won coupons lead to the exchange, which takes the place of both windows.
  events.watchData(EVT_GET_EXCHANG_FEE_INFO);
  tap("立即兑换");
  until([&] { return !top<BetLayer>() && !top<BetHistoryLayer>(); }, "both windows closed");
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_EXCHANG_FEE_INFO 0"));
  until("兑换记录");
  back();
  untilGone("兑换记录");

  // With the coupons taken out of the bag, the history's button offers to play on instead of
  // leading to the exchange.
  models().getPropsModel()->decreasePropNum(PropId::ExchangeCoupon, 1000);
  open();
  tap("获奖记录");
  until("继续啪啪乐");
  tap("继续啪啪乐");
  untilGone("奖品说明");
  EXPECT_TRUE(top<BetLayer>()) << "only the history closes";
  tap("获奖记录");
  until("奖品说明");
  wait(0.5);
  tap("奖品说明");
  until("发送游戏全服消息");
  wait(0.5);  // the tab bar's highlight slides over
  gallery("wheel_prizes");
}

// The wait is checked before anything is sent, so the early tap leaves no request behind. Once the
// model's time left reaches 0 the same button sends a spin of type 1.
TEST_F(Wheel, AFreeSpinIsRefusedWhileItCountsDownAndAcceptedOnceTheCountdownHasEnded) {
  open();
  tap("bet/text_1_up.png");
  wait(1);
  tap(START);
  until("您太着急了，这啪还得再等等，试试别的吧！");
  EXPECT_THAT(spins(), IsEmpty());
  until([] { return wheel()->getLeftTime(BetType::Free) == 0; }, "the end of the wait", 8);
  wait(1);
  EXPECT_FALSE(shows("00:0")) << "the countdown gives way to the price";
  tap(START);
  until([&] { return !spins().empty(); }, "the free spin");
  EXPECT_EQ(spins()[0]["type"], "1");
  // The next free spin is hours away: the countdown shows the hours.
  until(
      [&] {
        // Either text will do, because a second may pass between the answer and the look at the
        // screen.
        for (const support::Sight& sight : list())
          if (sight.name == "04:00:00" || sight.name.starts_with("03:59:")) return true;
        return false;
      },
      "the countdown of hours", 20);
  // The same wait written in minutes: 239 minutes and 59 seconds are 3:59:59.
  EXPECT_FALSE(shows("239:59"));
}

// The cells light up one by one after a change of stakes; a start meanwhile is taken, and shows them all.
TEST_F(Wheel, AStartRightAfterAChangeOfStakesSpins) {
  open();
  tap("bet/text_2_up.png");
  // No wait stands between the two taps, since the cells would otherwise finish lighting up and
  // the case would be lost.
  tap(START);
  until([&] { return !spins().empty(); }, "the spin");
  EXPECT_EQ(spins()[0]["type"], "2");
}

// The price of 1000000000 still fits a signed 32-bit number, but ten times that, 10000000000, is
// beyond even an unsigned one, which ends at 4294967295. The product has to be worked out in a
// wider type.
TEST_F(Wheel, AStakeAsDearAsACountHoldsTimesTheLargestMultipleIsPricedWhole) {
  webServer.answer("/bet/cfg", R"({"code":0,"grades":[{"type":3,"cost":{"id":900,"num":1000000000},"interval":0,
    "lefttime":0,"awards":[1]}],"awards":[{"seq":1,"id":800,"num":200}]})");
  open();
  tap("10");
  wait(0.5);
  EXPECT_TRUE(shows("10000000000币/啪"));
}

TEST_F(Wheel, TooFewCoinsOfferTheTopUpAndSendNothing) {
  events.watchData(NTF_GAME_MONEY_NOT_ENOUGH);
  open();
  // 99 is one coin short of a single spin at 100, the closest balance that must still be turned
  // down.
  support::arrangeModel([] { models().getUserModel()->updateMyCoin(99); });
  // As the game does whenever it changes the purse, the bars hear of it.
  dispatchEvent(NTF_MY_INFO_UPDATE);
  tap(START);
  // Gives a request that should not exist the time to reach the server, so that the empty list
  // means something.
  wait(1);
  EXPECT_THAT(spins(), IsEmpty());
  EXPECT_THAT(
      events.take(),
      ElementsAre(
          R"(NTF_GAME_MONEY_NOT_ENOUGH {"tip":"老板，星柚币不够啦，补充后再来啪大奖吧！","title":"购  买","type":1})"));
}

// Two spins share one starting balance. The first is refused and costs nothing, the second is
// paid, so the end balance is 100 lower and not 200.
TEST_F(Wheel, ARefusalOrAPrizeOffTheRingLeavesTheWheelReadyAndTheBalancesRight) {
  BetLayer* layer = open();
  const std::uint64_t coins = models().getUserModel()->getMyUserInfo().coin;
  webServer.amend("/bet/bet", engine::Value{{"code", 3}, {"reason", "今天啪够了"}});
  tap(START);
  until("今天啪够了");
  EXPECT_FALSE(wheel()->isBetting());
  EXPECT_FALSE(layer->isSpinning());
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, coins) << "a refused spin takes nothing";

  // A prize that no cell shows, of a prop not held before.
  webServer.amend("/bet/bet", engine::Value{{"code", 0}, {"awards", 99}, {"getid", 1008}, {"getvalue", 3}});
  untilGone("今天啪够了");
  tap(START);
  // The refused spin was recorded as well, which makes this the second call.
  until([&] { return spins().size() == 2; }, "the second spin");
  wait(1);
  EXPECT_FALSE(layer->isSpinning()) << "no light runs, and the start button is back";
  EXPECT_FALSE(shows("啪啪以啪啪……大奖要来啦……"));
  EXPECT_EQ(models().getPropsModel()->getPropNum(1008), 3) << "the prize is in the bag at once";
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, coins - 100);
}

// The window is closed between the request and the announcement, so no light can run to its end
// and report the win. The controller's own delay has to do it and then clear the bet. The half
// second on top of the delay keeps the check from racing it.
TEST_F(Wheel, APrizeWonWithTheWindowGoneIsAnnouncedOnceByTheFallback) {
  events.watchData(NTF_HIDDEN_BET);
  dispatchEvent(EVT_GET_BET_CONFIG);
  until("获奖记录");
  wheel()->setBetMult(1);
  dispatchEvent(EVT_BET_BET, {BetType::Coins, 1});
  until([&] { return !spins().empty(); }, "the spin");
  dispatchEvent(NTF_BET_CLOSE);
  wait(BetController::ANNOUNCE_FALLBACK + 0.5f);
  // An event that arrives after the fallback must find nothing left to announce. The log below
  // would otherwise hold two entries.
  dispatchEvent(NTF_BET_ADD);
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_HIDDEN_BET 游戏豆×5000"));
  EXPECT_FALSE(wheel()->isBetting());
  EXPECT_EQ(wheel()->getBetedItemSeq(), BetModel::NONE);
}

/// The rows of a page's tables, as "cell|cell|cell".
std::set<std::string> tableRows(const std::string& page) {
  std::set<std::string> rows;
  // Matches only rows of exactly three plain cells without nested tags. A row of heading cells or
  // one with attributes is passed over.
  const std::regex row(R"(<tr><td>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td></tr>)");
  for (auto found = std::sregex_iterator(page.begin(), page.end(), row); found != std::sregex_iterator(); ++found)
    rows.insert(fmt::format("{}|{}|{}", (*found)[1].str(), (*found)[2].str(), (*found)[3].str()));
  return rows;
}

// Beans and coins are written as a number with its unit, every other prop as its name, a times
// sign and the count. The page must use the same form, as the rows are compared as text.
std::string prizeText(int id, std::int64_t num) {
  if (id == PropId::Beans) return fmt::format("{}豆", num);
  if (id == PropId::Coins) return fmt::format("{}星柚币", num);
  return fmt::format("{}×{}", config::getPropName(id), num);
}

/// What the stand-in pays, row by row as its odds' page should publish it: each grade of the wheel and each kind of
/// chest gives every prize of its list in turn, so each as often as the others.
std::set<std::string> oddsPaid() {
  // Being a set, it ignores the order of the rows and folds equal ones together, just as tableRows
  // does for the page.
  std::set<std::string> rows;
  const engine::Value& wheel = support::webOperations().at("/bet/cfg")["reply"];
  const std::map<int, std::string> grades{{1, "免费啪"}, {2, "豆子啪"}, {3, "星柚币啪"}, {4, "豆票啪"}};
  for (const engine::Value& grade : wheel["grades"].asList()) {
    const engine::ValueList& seqs = grade["awards"].asList();
    for (const engine::Value& seq : seqs) {
      for (const engine::Value& award : wheel["awards"].asList()) {
        // A grade lists only the numbers of its prizes. What each one is and how many it gives
        // stands in the wheel's common list.
        if (award["seq"] != seq) continue;
        // A whole-number division: five prizes give 20% each, while three would give 33%.
        rows.insert(fmt::format("{}|{}|{}%", grades.at(grade["type"].asInt()),
                                prizeText(award["id"].asInt(), award["num"].asInt64()), 100 / seqs.size()));
      }
    }
  }
  const engine::ValueList& prizes = support::webOperations().at("/get/chest/awardlist")["reply"]["awardlist"].asList();
  for (const engine::Value& offer : support::webOperations().at("/chest/config")["reply"]["content"].asList()) {
    // Offers of several chests at once are skipped, so the odds are those of a single chest.
    if (offer["num"].asInt() != 1) continue;
    // The VIP chest pays double from the same list, so a prize of 200 is published as 400.
    const int multiple = offer["chestid"].asInt() == PropId::VipChest ? 2 : 1;
    for (const engine::Value& prize : prizes) {
      rows.insert(fmt::format("{}|{}|{}%", offer["name"].asString(),
                              prizeText(prize["propid"].asInt(), prize["propnum"].asInt64() * multiple),
                              100 / prizes.size()));
    }
  }
  return rows;
}

TEST_F(Wheel, TheOddsLinkOpensTheStandInsPageWhichPublishesWhatTheWheelPays) {
  open();
  tap("获奖记录");
  until("概率公示");
  wait(0.5);
  tap("概率公示");
  until([] { return java::lastBrowsed().has_value(); }, "the browser");
  const std::string odds = "http://" + webServer.host() + "/odds";
  EXPECT_EQ(*java::lastBrowsed(), odds);
  const std::optional<std::string> page = support::webPage("/odds");
  ASSERT_TRUE(page) << "the stand-in serves the page that it names";
  // Equality of the sets works both ways: a prize missing from the page fails, and so does a row
  // that nothing pays.
  EXPECT_EQ(tableRows(*page), oddsPaid());

  // Each grade gives its prizes in turn, however the player goes from one grade to another.
  account.change([](support::Person& player) { player.coins = 10'000; });
  std::vector<int> won;
  events.watchData(NTF_BET_BET, [&](const BetOutcome& outcome) {
    won.push_back(outcome.seq);
    return "";
  });
  // The free spin in the middle shows that each grade keeps its own turn. With one counter for
  // all, the coin spins would fall on places 0, 1, 3, 4 and 5, and with five prizes the last would
  // repeat the first.
  for (int type : {BetType::Coins, BetType::Coins, BetType::Free, BetType::Coins, BetType::Coins, BetType::Coins}) {
    const std::size_t before = won.size();
    dispatchEvent(EVT_BET_BET, {type, 1});
    // Each answer is awaited before the next spin is sent, so the place in won matches the place
    // in the list of types.
    until([&] { return won.size() > before; }, "the spin's answer");
  }
  std::vector<int> coins;
  // Index 2 is the free spin and is left out.
  for (std::size_t k : {0u, 1u, 3u, 4u, 5u}) coins.push_back(won.at(k));
  // Sorted because the turn may begin at any prize. Only the complete round matters.
  std::ranges::sort(coins);
  EXPECT_THAT(coins, ElementsAre(5, 7, 9, 11, 12)) << "each prize of the coins' grade once in five of its spins";
}

/// How opaque a node is drawn, with what its parents hand down.
float shownAlpha(const engine::Node* node) {
  const engine::Node* parent = node->parent();
  // Opacities multiply up the tree until a parent does not cascade: a node at half opacity under a
  // cascading parent at half is drawn at a quarter.
  return node->opacity() / 255.f * (parent && parent->cascadesOpacity() ? shownAlpha(parent) : 1);
}

// Runs its test once for each screen size, which is handed to the launch before anything is laid
// out.
class WheelLooks : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  void SetUp() override {
    launchLoggedIn({.size = GetParam()});
    untilGone("凯岚账号登录成功！");
  }
  /// The sights of the board that the box touches.
  std::vector<std::string> onTheBoard(const engine::Rect& box) const {
    // The frame's picture and the things on the board share a parent, so membership is decided by
    // climbing to that node. The picture must be on screen when this is called.
    const engine::Node* board = find("bet/bg_bet.png")->node->parent();
    std::vector<std::string> touched;
    for (const support::Sight& sight : list()) {
      bool under = false;
      for (const engine::Node* node = sight.node; node && !under; node = node->parent()) under = node == board;
      if (under && sight.box.intersects(box)) touched.push_back(sight.name);
    }
    return touched;
  }
};

TEST_P(WheelLooks, TheWindowFitsTheScreenWithItsCornerClearOfTheBoardAndTheHistoryCoversIt) {
  tap("Ani_papale");
  until("获奖记录");
  wait(1);
  BetLayer* layer = top<BetLayer>();
  ASSERT_TRUE(layer);
  EXPECT_THAT(layoutFaults(layer), IsEmpty());
  EXPECT_THAT(onTheBoard(find("common/btn_close.png")->box), IsEmpty());
  // The multiples stand whole in the part of their drawer that shows beside the frame.
  const support::Sight drawer = *find("bet/bg_mult.png");
  const float frameRight = find("bet/bg_bet.png")->box.right();
  for (const support::Sight& sight : list()) {
    // The drawer's picture and its direct children are left out. Only what lies deeper is held to
    // the visible strip between the frame's right edge and the drawer's.
    if (sight.node->parent() == drawer.node || sight.node == drawer.node) continue;
    bool inDrawer = false;
    for (const engine::Node* node = sight.node; node && !inDrawer; node = node->parent())
      inDrawer = node == drawer.node;
    if (!inDrawer) continue;
    EXPECT_GE(sight.box.x, frameRight) << sight.name;
    EXPECT_LE(sight.box.right(), drawer.box.right()) << sight.name;
  }
  gallery("wheel_window");

  // At the card table the corner minimises, with a tip that says so.
  layer->enableHiddable();
  wait(0.5);
  EXPECT_EQ(std::ranges::count_if(list(), [](const support::Sight& sight) { return sight.name == "最小化"; }), 1);
  EXPECT_THAT(onTheBoard(find("bet/btn_minimize.png")->box), IsEmpty());
  EXPECT_THAT(onTheBoard(find("common/bg_arrow_orange.png")->box), IsEmpty());
  EXPECT_THAT(layoutFaults(layer), IsEmpty());
  gallery("wheel_window_minimisable");

  tap("获奖记录");
  until("啪得5000豆");
  const engine::Node* frame = find("bg/bg_pop_deep_blue_small.png")->node;
  // Guards the comparison that follows: once the window is fully opaque both values would be 1 and
  // the check would prove nothing. For that reason there is no wait after the record appears.
  ASSERT_LT(shownAlpha(frame), 1) << "still coming in";
  EXPECT_NEAR(shownAlpha(find("啪得5000豆")->node), shownAlpha(frame), 0.01) << "the records fade in with the window";
  wait(1);
  EXPECT_THAT(layoutFaults(top<BetHistoryLayer>()), IsEmpty());
  gallery("wheel_window_history");
}

INSTANTIATE_TEST_SUITE_P(Screens, WheelLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
