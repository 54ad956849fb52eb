/*
 * Checks how prizes, tasks, sign-ins, special offers, activities and welcome gifts are booked and
 * judged on the client. The tests set the data as a server would deliver it and compare the
 * models' conclusions. Several conclusions reach other code by events or flags, so the tests count
 * events or collect what they carry. Time comes from the engine's clock, which the fixture's
 * pass() moves on, or from a date within the data.
 */
#include "Models/Credit.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Features/FeatureFixture.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/Props.h"

using testing::ElementsAre;

namespace {

using Rewards = FeatureModelTest;

TEST_F(Rewards, APrizeGoesToThePurseTheMembershipOrTheBagOrWaitsForTheFetch) {
  struct Case {
    ZAWARDPROPINFO prize;
    credit::Booked booked;
    std::int64_t beans;   ///< Added.
    std::uint64_t coins;  ///< Added.
    int bag;              ///< Added to the prize's id.
    bool membership;
  };
  // Beans, coins and counted props are added at once. A membership adds nothing here but asks for
  // the VIP data and a fresh task list. Timed props and tickets change nothing until they are
  // fetched.
  const Case cases[] = {
      {{.id = PropId::Beans, .num = 500}, credit::Booked::Purse, 500, 0, 0, false},
      {{.id = PropId::Coins, .num = 7}, credit::Booked::Purse, 0, 7, 0, false},
      {{.id = PropId::YearVip, .num = 1}, credit::Booked::Membership, 0, 0, 0, true},
      {{.id = PropId::Rose, .num = 3, .type = prop_kind::Counted}, credit::Booked::Prop, 0, 0, 3, false},
      {{.id = PropId::Amulet, .num = 1, .type = prop_kind::Timed}, credit::Booked::Later, 0, 0, 0, false},
      {{.id = 5001, .num = 2, .type = prop_kind::Ticket}, credit::Booked::Later, 0, 0, 0, false},
  };
  UserModel* users = models().getUserModel();
  users->updateMyMoney(1000);
  users->updateMyCoin(20);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.prize.id);
    // The membership row raises this flag, and the rows after it expect it down.
    models().getRemoteModel()->setRefreshTaskList(false);
    // Balances carry over from row to row, 1000 beans being 1500 after the first, so each row
    // compares differences.
    const std::int64_t beans = users->getMyGameInfo().money;
    const std::uint64_t coins = users->getMyUserInfo().coin;
    const int bag = models().getPropsModel()->getPropNum(each.prize.id);
    // Made anew for each prize, so both counts start at 0.
    EventCounter shown(NTF_MY_INFO_UPDATE), vipAsked(EVT_GET_VIP_INFO);
    EXPECT_EQ(credit::prize(each.prize), each.booked);
    EXPECT_EQ(users->getMyGameInfo().money - beans, each.beans);
    EXPECT_EQ(users->getMyUserInfo().coin - coins, each.coins);
    EXPECT_EQ(models().getPropsModel()->getPropNum(each.prize.id) - bag, each.bag);
    EXPECT_EQ(shown.count, each.booked == credit::Booked::Purse ? 1 : 0);
    EXPECT_EQ(vipAsked.count, each.membership ? 1 : 0);
    EXPECT_EQ(models().getRemoteModel()->getRefreshTaskList(), each.membership);
  }
}

TEST_F(Rewards, ReachedTasksComeFirstAndKeepTheServersOrder) {
  std::vector<TaskList> tasks;  // As after a claim: without their places, and too many for a sort to be stable by luck.
  for (int id = 0; id < 40; ++id) tasks.push_back({.id = id, .total = 1, .num = id % 2});
  models().getTaskModel()->setTaskList(tasks);
  std::vector<int> ids = column(models().getTaskModel()->getSortTaskList(), &TaskList::id);
  // Odd ids are the reached ones. Places 0 to 19 hold 1, 3 up to 39, and places 20 to 39 hold 0, 2
  // up to 38, each half in the order it was given.
  for (int place = 0; place < 40; ++place) EXPECT_EQ(ids[place], place < 20 ? 2 * place + 1 : 2 * (place - 20));
}

TEST_F(Rewards, ChestTasksAreJudgedApartFromTheOthers) {
  TaskModel& model = *models().getTaskModel();
  model.setTaskList(
      {{.id = 1, .type = TaskType::Chest, .total = 2, .num = 1, .rewardlist = {{PropId::Chest, 1, {11, 12}}}},
       {.id = 2, .type = TaskType::WinHands, .total = 1}});
  model.setVIPTaskList({{.id = 3}, {.id = 4}, {.id = 5, .type = TaskType::VipChest, .status = 1}});
  // The numbers in the chest's reward are the rooms without it: 12 is listed and has no chest, 13
  // is not and has one.
  EXPECT_FALSE(model.judgeRoomHaveChest(TaskType::Chest, 12));
  EXPECT_TRUE(model.judgeRoomHaveChest(TaskType::Chest, 13));
  EXPECT_EQ(model.judgeChestCanGet(TaskType::Chest, false), ChestState::NotEarned);
  EXPECT_EQ(model.judgeChestCanGet(TaskType::VipChest, true), ChestState::Received);

  // The argument is a task's id. Task 1 goes from 1 to 2 of 2, which makes the chest claimable,
  // yet the general check still finds nothing to claim because chests are left out of it.
  model.progressGrowth(1);
  EXPECT_EQ(model.judgeChestCanGet(TaskType::Chest, false), ChestState::Claimable);
  EXPECT_FALSE(model.hasGetRewardTask(model.getTaskList()));
  model.progressGrowth(2);
  // Task 1 is reached too, but as a chest it is not in this list.
  EXPECT_THAT(model.getUnRewardTask(model.getTaskList()), ElementsAre(2));

  EXPECT_EQ(model.getTaskItemAwardInfo(1).propid, PropId::Chest);
  EXPECT_EQ(model.getTaskItemAwardInfo(2).propid, 0) << "a task without rewards";
}

TEST_F(Rewards, TheSignInWeekRunsFromMondayToSunday) {
  SignModel& sign = *models().getSignModel();
  // 9 June 2024 is a Sunday, the last day of the week that began on the 3rd. Three of its seven
  // days are signed, so four are open, today among them.
  sign.setSignData({.date = "2024-06-09 08:00:00", .signdetail_week = {3, 4, 8}});
  EXPECT_FALSE(sign.getSigned());
  EXPECT_EQ(sign.getDropSignNum(), 4);
  // On Monday a new week begins. Its six days to come are not counted as missed, so the number is
  // 0.
  sign.setSignData({.date = "2024-06-10 08:00:00", .signdetail_week = {10}});
  EXPECT_TRUE(sign.getSigned());
  EXPECT_EQ(sign.getDropSignNum(), 0);
}

TEST_F(Rewards, AdvertisesTheFirstOfferInRankThatIsOpen) {
  using enum REWARDPURCHASE_TYPE;
  struct Case {
    std::vector<ZZREWARDPURCHASEINFO> offers;
    REWARDPURCHASE_TYPE shown;
  };
  RewardPurchaseModel& model = *models().getRewardPurchaseModel();
  int row = 0;
  // The rank is UnlimitedRelief, Adventure, Broke, WinStreak, LevelUp, whatever the order in the
  // list. A time left of -1 closes an offer, while 0 leaves it open. In the last row the one open
  // offer has a product that is not known, so nothing is shown.
  for (const auto& [offers, shown] : std::vector<Case>{
           {{{Broke, 9}, {Adventure, 9}, {UnlimitedRelief, 0}}, UnlimitedRelief},
           {{{Broke, 9}, {Adventure, 9}, {UnlimitedRelief, -1}}, Adventure},
           {{{LevelUp, 9}, {WinStreak, 9}}, WinStreak},
           {{{LevelUp, 9}, {WinStreak, -1}}, LevelUp},
           {{{WinStreak, 9}, {Broke, 9}}, Broke},
           {{{LevelUp, -1}, {WinStreak, -1}, {.type = Small, .timeleft = 9, .productid = "unknown"}}, None},
       }) {
    model.setRewardPurchase(offers);
    EXPECT_EQ(model.getShowPurchaseType(SCENE_TYPE::Home), shown) << "row " << row++;
  }
}

TEST_F(Rewards, AnOfferIsSoldAsTheGoodsOfOurChannelUntilItEnds) {
  constexpr auto TYPE = REWARDPURCHASE_TYPE::Broke;
  RewardPurchaseModel& model = *models().getRewardPurchaseModel();
  model.setRewardPurchase({{.type = TYPE,
                            .timeleft = 60,
                            .productid = "pelmarhd_dou1",
                            .productid1 = {{"other", "pelmarhd_dou5"}, {"android", "pelmarhd_dou10"}}}});
  // The entry for "android" wins over the general productid and over another channel's entry.
  EXPECT_EQ(model.getRewardPurchase(TYPE)->goods, GoodsName::Beans100K);
  pass(60);
  // The last second still belongs to the offer: after 60 seconds it stands, after 61 it is over.
  EXPECT_FALSE(model.checkIsOverDue(TYPE));
  pass(1);
  EXPECT_TRUE(model.checkIsOverDue(TYPE));
}

TEST_F(Rewards, OpenedActivitiesStayOpenedAfterARestart) {
  std::vector<ZZACTIVITYINFO> activities = {{{}, 7}, {{}, 8}};
  models().getActivityModel()->saveRecordActivityInfo(8);
  restart();
  models().initialize();

  std::vector<bool> dots;
  EventWrapper hall;
  // Has to listen before setActivityInfo, which already reports the dot.
  hall.addEventListener(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, [&](const CellRedDot& dot) { dots.push_back(dot.shown); });
  ActivityModel& model = *models().getActivityModel();
  model.setActivityInfo(activities);
  EXPECT_THAT(column(model.getActivityInfo(), &ZZACTIVITYVIEW::seen), ElementsAre(false, true));
  model.saveRecordActivityInfo(7);
  // The dot is lit while activity 7 is unseen and goes out when the last unseen one is opened.
  EXPECT_THAT(dots, ElementsAre(true, false));
}

TEST_F(Rewards, TheWelcomeReminderNamesTheNextGiftWithBeans) {
  MeetingGiftModel& model = *models().getMeetingGiftModel();
  model.setMeetingGiftCfg({{.giftid = 1, .benable = true, .rewards = {{PropId::Beans, 100}}},
                           {.giftid = 2, .rewards = {{PropId::Rose, 5}}},
                           {.giftid = 3, .rewards = {{PropId::Rose, 5}, {PropId::Beans, 300}}}});
  // Gift 1 is the one open now, and its own 100 beans are not named. Gift 2 has no beans and is
  // passed over, so the answer is gift 3's 300, found behind its roses. After gift 3 nothing
  // follows, which gives 0.
  EXPECT_EQ(model.getWillGiftRewardMoney(model.getEnableGift()), 300);
  EXPECT_EQ(model.getWillGiftRewardMoney(3), 0);
}

}  // namespace
