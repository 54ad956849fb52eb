/*
 * Checks the membership, props, shop and exchange models along with the tables of props and goods.
 * A test typically loads a model with a configuration or a bag, moves the clock with pass(), and
 * reads back counts, times left or prices. Many cases sit at an edge: no configuration yet, a
 * clock set back, amounts near the largest allowed, and replies that repeat one entry thousands of
 * times. VIPModel also writes to LocalStorageModel, so one test checks the two together.
 */
#include <limits>

#include "Models/Config/PropTable.h"
#include "Models/Config/ShopTables.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Features/FeatureFixture.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/PropEvents.h"
#include "Records/WireRanges.h"

namespace {

class Membership : public FeatureModelTest {
 protected:
  VIPModel& vip = *models().getVIPModel();
  // Levels 1, 2 and 3 begin at 0, 600 and 1800 points. A monthly member gains datepoint a day and
  // a yearly one yearpoint, while a lapsed member loses lesspoint a day.
  ZZVIPCONFIGINFO config{.datepoint = 10, .yearpoint = 15, .lesspoint = 10, .vippoint = {0, 600, 1800}};
};

TEST_F(Membership, CountsTheDaysToTheNextLevelAndToTheDrop) {
  // The day counts are texts, and an empty one means that there is no count to show.
  struct Case {
    ZZVIPINFO info;
    std::string up, down;
  };
  vip.setVIPConfigInfo(config);
  // Days up are rounded up: from 499 to 600 are 101 points, at 10 a day 11 days, and from 450 are
  // 150 points, at 15 a day 10 days. A drop needs fewer points than the level's threshold, so it
  // takes one day more than the whole days above it: 620 gives 20 / 10 + 1 = 3, and 600 gives 1.
  // Level 2 with 599 points is already below its threshold, and level 1 has nothing beneath it, so
  // neither has a count.
  for (const auto& [info, up, down] : std::vector<Case>{
           {{1, 499, VipType::Month}, "11", ""},
           {{1, 450, VipType::Year}, "10", ""},
           {{3, 2000, VipType::Year}, "", ""},
           {{2, 600, VipType::None}, "", "1"},
           {{2, 601, VipType::None}, "", "1"},
           {{2, 620, VipType::None}, "", "3"},
           {{2, 599, VipType::None}, "", ""},
           {{1, 100, VipType::None}, "", ""},
       }) {
    vip.setVIPInfo(info);
    EXPECT_EQ(vip.getUpgradeOfDays(), up) << info.vippoint;
    EXPECT_EQ(vip.getDegradeOfDays(), down) << info.vippoint;
  }
}

TEST_F(Membership, HasNoDayCountsWithoutDailyRates) {
  // Both rates stay zero here, and dividing the missing points by them would have no meaning, so
  // the texts are empty.
  vip.setVIPConfigInfo({.vippoint = config.vippoint});
  vip.setVIPInfo({1, 100, VipType::Month});
  EXPECT_EQ(vip.getUpgradeOfDays(), "");
  vip.setVIPInfo({2, 700, VipType::None});
  EXPECT_EQ(vip.getDegradeOfDays(), "");
}

TEST_F(Membership, OffersAtLeastOneYear) {
  vip.setVIPInfo({2, 700, VipType::Year});
  EXPECT_EQ(vip.getNextYear(), 1) << "no configuration";
  vip.setVIPConfigInfo(config);
  EXPECT_EQ(vip.getNextYear(), 6);
  // Level 3 is the last threshold in the configuration, so no points are missing and the least
  // offer of 1 applies.
  vip.setVIPInfo({3, 5000, VipType::Year});
  EXPECT_EQ(vip.getNextYear(), 1) << "best level";
}

TEST_F(Membership, OffersTheMonthsMissingToAYearAndAtLeastOne) {
  // The clock stands at 2024-06-03. An end on 2024-07-04 leaves one whole month, so 12 - 1 = 11
  // are missing; an end a year or more away would give 0 or less and is raised to 1. Without an
  // end date all 12 are missing.
  for (auto [end, months] : {std::pair{"2024-07-04 00:00:00", 11},
                             {"2024-08-04 00:00:00", 10},
                             {"2025-06-10 00:00:00", 1},
                             {"2027-01-01 00:00:00", 1},
                             {"", 12}}) {
    vip.setVIPInfo({.vipendtime = end});
    EXPECT_EQ(vip.getMonthToYear(), months) << end;
  }
}

// A week of a member's extra beans: the sign-ins, two reliefs a day and the gift bag, however large each is.
TEST_F(Membership, AWeeksExtraBeansAddUpWhole) {
  // Loads the extras under level 1 and returns the week's sum. No VIP info is set in this test, so
  // the extras of level 1 also count for a player whose level was never given.
  const auto week = [&](int signIn, int relief, std::int64_t bag) {
    ZZVIPCONFIGINFO extras;
    extras.detail[1] = {{.privilegeid = PrivilegeId::MoreBeansPerSignIn, .money = signIn},
                        {.privilegeid = PrivilegeId::MoreRelief, .money = relief}};
    extras.giftbags[1] = {.money = bag};
    vip.setVIPConfigInfo(extras);
    return vip.getWeekExtraMoney();
  };
  // This comes to 700 + 7000 + 2000 = 9700.
  EXPECT_EQ(week(100, 500, 2'000), 7 * 100 + 7 * 2 * 500 + 2'000);
  constexpr int MOST = wire::MOST_AMOUNT;
  // Seven sign-ins and fourteen reliefs make 21 times the largest amount. MOST is widened before
  // it is multiplied, so that the expected value is not computed in int.
  EXPECT_EQ(week(MOST, MOST, wire::MOST_BIG_AMOUNT), 7 * 3 * std::int64_t{MOST} + wire::MOST_BIG_AMOUNT);
}

// The dearest super throw is the largest price any level lists, whichever of a level's prices a thrower reads.
TEST_F(Membership, TheDearestSuperThrowIsTheLargestPriceListed) {
  constexpr int SUPER = PrivilegeId::SuperExpression;
  EXPECT_EQ(vip.getDearestSuperFaceConsume(), 1) << "no prices at all";
  // The 40 belongs to another privilege and must be passed over. The answer of 9 is the second
  // price of its level, so reading just the first entry, or just the highest level, would give 2
  // or 5.
  config.detail[1] = {
      {.privilegeid = SUPER, .rate = 2}, {.privilegeid = 7, .rate = 40}, {.privilegeid = SUPER, .rate = 9}};
  config.detail[3] = {{.privilegeid = SUPER, .rate = 5}};
  vip.setVIPConfigInfo(config);
  EXPECT_EQ(vip.getDearestSuperFaceConsume(), 9);
}

TEST_F(Membership, TrialPrivilegesRunOut) {
  // Kick comes without any time left and is therefore invalid from the start.
  vip.setMyPrivilegesInfo({{.id = PrivilegeId::ColouredNick, .timeleft = 60}, {.id = PrivilegeId::Kick}});
  EXPECT_FALSE(vip.isPrivilegeIdValid(PrivilegeId::Kick));
  pass(59);
  EXPECT_EQ(vip.getVIPNickColor(), engine::Color(255, 66, 0));
  // The sixtieth second ends a trial of 60; at 59 the colour still held.
  pass(1);
  EXPECT_EQ(vip.getVIPNickColor(), engine::Color::White);
}

TEST_F(Membership, UpdatesTheBadgeOfTheSavedAccount) {
  LocalStorageModel& storage = *models().getLocalStorageModel();
  // The account is saved before the VIP info arrives, so there is an entry whose badge can change.
  storage.setRecordLogin("mei", "secret");
  storage.saveRecordAccountInfo({.accountName = "mei", .userId = ME});
  vip.setVIPInfo({.viplevel = 3, .viptype = VipType::Year, .yearflag = 1});
  ZZACCOUNTINFO saved = storage.getAccountInfo(ME);
  EXPECT_EQ(std::tuple(saved.vipLevel, saved.vipType, saved.vipYearStatus), std::tuple(3, VipType::Year, 1));
}

class Props : public FeatureModelTest {
 protected:
  // The bag starts with 250 seconds of DoubleScore and two Horns.
  Props() {
    props.setPropInfos({{PropId::DoubleScore, 0, prop_kind::Timed, 250}, {PropId::Horn, 2, prop_kind::Counted}});
  }
  int timeLeft() { return props.getPropTimeLeft(PropId::DoubleScore); }

  PropsModel& props = *models().getPropsModel();
};

TEST_F(Props, GettingATimedPropGivesNoTimeBackToTheOther) {
  pass(100);
  // Storing the Amulet's time must also charge DoubleScore for the 100 seconds gone by: 250 - 100
  // = 150. If the sync merely moved a common starting time, those seconds would come back.
  props.syncPropTimeLeft(PropId::Amulet, 7200);
  EXPECT_EQ(timeLeft(), 150);
  pass(200);
  // 300 seconds have passed in all, more than 250, whereas the Amulet is charged just for the 200
  // since its sync.
  EXPECT_EQ(timeLeft(), 0);
  EXPECT_EQ(props.getPropTimeLeft(PropId::Amulet), 7000);
}

TEST_F(Props, APauseIsNeverCharged) {
  // Naming DoubleScore here begins its pause, which lasts until updatePropUnFrozen(). Of the 110
  // seconds that follow, 10 are charged.
  props.updatePropInfo({PropId::DoubleScore});
  pass(100);
  props.updatePropUnFrozen();
  pass(10);
  EXPECT_EQ(timeLeft(), 240);
}

TEST_F(Props, SettingTheClockBackGainsNothing) {
  pass(-1000);
  EXPECT_EQ(timeLeft(), 250);
  // The clock is still 950 seconds behind its start, yet the 50 seconds that passed are charged.
  pass(50);
  EXPECT_EQ(timeLeft(), 200);
}

TEST_F(Props, CountsStopAtZeroAndOnlyHeldPropsAreAnnounced) {
  EventCounter updates(UPDATE_PROPS_DATA);
  // Rose is not held yet, so it is added without an announcement; the next increase finds it held
  // and is announced. Bomb is never held.
  props.increasePropNum(PropId::Rose, 1);
  props.decreasePropNum(PropId::Bomb, 1);
  EXPECT_EQ(updates.count, 0);
  props.increasePropNum(PropId::Rose, 1);
  // Taking 3 from 2 leaves 0, not -1.
  props.decreasePropNum(PropId::Horn, 3);
  EXPECT_EQ(updates.count, 2);
  EXPECT_EQ(props.getPropNum(PropId::Rose), 2);
  EXPECT_EQ(props.getPropNum(PropId::Horn), 0);
}

TEST_F(Props, ACountStopsAtTheLargestNumber) {
  props.increasePropNum(PropId::Horn, std::numeric_limits<int>::max());
  // The count is already full, and a plain int addition would overflow.
  props.increasePropNum(PropId::Horn, 67);
  EXPECT_EQ(props.getPropNum(PropId::Horn), std::numeric_limits<int>::max());
}

// A bag is read by each prop's first entry, and a match's sign-up by any entry that holds enough: entries of a prop
// that differ all stay, while the copies of a flooded reply are kept once.
TEST_F(Props, ABagKeepsEachDifferentEntryOfAPropOnce) {
  // The first entry becomes Horn 4, and the other 19,999 are equal copies of Horn 9. With the Rose
  // and the timed Horn that makes four different entries, kept in the order in which they first
  // appear.
  std::vector<ZZPROPINFO> bag(20'000, {.id = PropId::Horn, .num = 9, .type = prop_kind::Counted});
  bag.front().num = 4;
  bag.push_back({.id = PropId::Rose, .num = 2, .type = prop_kind::Counted});
  bag.push_back({.id = PropId::Horn, .type = prop_kind::Timed, .time = 60});
  props.setPropInfos(bag);
  const std::vector<ZZPROPINFO> kept = props.getPropInfos();
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(std::tuple(kept[1].num, kept[3].type, kept[3].time), std::tuple(9, prop_kind::Timed, 60));
  EXPECT_EQ(props.getPropNum(PropId::Horn), 4);
  EXPECT_EQ(props.getPropNum(PropId::Rose), 2);
  EXPECT_TRUE(MatchModel::judgeSignPropSatisfy(kept, {{.id = PropId::Horn, .num = 9}}));
}

TEST_F(Props, TheTableTakesTheFirstRowAndHasAFallback) {
  EXPECT_EQ(config::getPropName(PropId::MonthVip), "月会员");
  EXPECT_EQ(config::getPropName(PropId::Coins), "星柚币");
  EXPECT_EQ(config::getPropIconFile(PropId::Coins), "props/icon_coin_1.png");
  // An id that the table does not know still gets a name to show.
  EXPECT_EQ(config::getPropName(12345), "神秘道具");
  EXPECT_EQ(config::getPropInfoConfig(PrivilegeId::Kick).grayIcon, "vip/icon_privilege_kick_gray.png");
  EXPECT_EQ(config::getPropIconFile(PrivilegeId::AnyRoom), "");
}

using Shop = FeatureModelTest;

TEST_F(Shop, PackagesCarryTheirBonusAndTheirPrice) {
  ZZSHOPITEMINFO item = config::getShopItemInfo(GoodsName::Beans2M);
  // The amount already contains the bonus: 2,000,000 + 150,000.
  EXPECT_EQ(item.amount, 2'150'000);
  EXPECT_EQ(item.cuxiao, "额外多送15万豆");
  auto forScripts = ShopModel::getAttachedGameShopInfo(config::getMoneyShopConfig());
  ASSERT_EQ(forScripts.size(), 7u);
  EXPECT_EQ(std::tuple(forScripts[4].price, forScripts[4].amount, forScripts[4].bonus),
            std::tuple(5000, 500'000, 20'000));
  EXPECT_EQ(config::getInviteZemLo(500, 2500).goods, GoodsName::Coins2K);
  // A need far beyond the packages still gets an offer instead of none.
  EXPECT_EQ(config::getInviteZemLo(0, 1'000'000).goods, GoodsName::Coins20K);
}

TEST_F(Shop, ChecksForDeliveriesForFiveMinutesAfterAPayment) {
  ShopModel& shop = *models().getShopModel();
  EXPECT_FALSE(shop.isCheckDeliver());
  shop.setPayTime();
  // The last second of the five minutes still counts; the 301st does not.
  pass(300);
  EXPECT_TRUE(shop.isCheckDeliver());
  pass(1);
  EXPECT_FALSE(shop.isCheckDeliver());
}

TEST_F(Shop, TheExchangeAnswersBeforeAnyCatalogueAndCountsDownAfter) {
  ExchangeModel& exchange = *models().getExchangeModel();
  EXPECT_EQ(exchange.getExtraMoney(), 0);
  EXPECT_EQ(exchange.getMoneySId(), "");
  EXPECT_EQ(exchange.getLastExchangeResult().orderid, "");
  exchange.setExchangeFeeInfo({{.extra = 0.5, .goodsid = "beans"}, {.goodsid = "fee", .lefttime = 100}});
  pass(40);
  EXPECT_EQ(exchange.getExtraMoney(), 0.5);
  EXPECT_EQ(exchange.getLeftTime("fee"), 60);
  EXPECT_EQ(exchange.getLeftTime("unknown"), 0);
}

// A catalogue offers each goods as the server lists it, two of one id among them, whose later countdown is the one
// that counts; the copies of a flooded reply are kept once.
TEST_F(Shop, AnExchangeCatalogueKeepsEachDifferentGoodsOnce) {
  ExchangeModel& exchange = *models().getExchangeModel();
  std::vector<EXCHANGEINFOCONFIG> fee(20'000, {.goodsid = "fee", .lefttime = 900});
  fee.front().lefttime = 100;
  fee.push_back({.goodsid = "card", .lefttime = 50});
  exchange.setExchangeFeeInfo(fee);
  exchange.setExchangeMoneyInfo(fee);
  for (const auto& kept : {exchange.getExchangeFeeInfo(), exchange.getExchangeMoneyInfo()}) {
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(std::tuple(kept[0].lefttime, kept[1].lefttime, kept[2].goodsid), std::tuple(100, 900, "card"));
  }
  // Both fee entries stay listed, with 100 and 900 seconds, and the later one decides the
  // countdown.
  EXPECT_EQ(exchange.getLeftTime("fee"), 900);
  EXPECT_EQ(exchange.getLeftTime("card"), 50);
}

}  // namespace
