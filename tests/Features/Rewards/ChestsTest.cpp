/*
 * Drives the chest scene, the record window, the reward window and the gift-code dialog in a
 * running client against a scripted web server, and compares what is on screen, what was requested
 * and how the balances moved. The fixture's helpers dispatch an event or open a mediator, wait
 * until the window is found and then leave the tapping and checking to the tests. Server answers
 * are amended, replaced or disturbed before the request they are meant for, and event logs are
 * emptied right before the step whose events count. The layout test needs no client and calls the
 * position functions directly, while the parameterised suite walks through the windows at several
 * screen sizes.
 */
#include <gmock/gmock.h>

#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/Chests/ChestLayer.h"
#include "Features/Rewards/Chests/ChestRecordLayer.h"
#include "Features/Rewards/Chests/GiftExchangeLayer.h"
#include "Features/Rewards/Chests/RewardWindow.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/OnlineParams.h"
#include "Models/Rewards/ChestModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first use of this code pays 8888 beans and two horns among four rewards; a second use by the
// same account is refused. A test that needs it to pay can therefore redeem it once only.
constexpr char GOOD_CODE[] = "XINGYOU888";
// The balance at login, from which the expected values are subtracted: 2000 - 300 = 1700 after the
// other chests are bought, 2000 - 900 = 1100 after a purchase of ten.
constexpr std::int64_t COINS = 2000;
/// What the stand-in's task chest gives and what its three others cost together.
constexpr int CHEST_BEANS = 2000, OTHERS_PRICE = 300;

// Gives each test an account with known coins and chests. The window accessors search anew at each
// call and give null when no such window is open, so tests use them both to wait for a window and
// to prove that it has gone.
class Chests : public support::OnlineTest {
 protected:
  // Runs before the test body launches the client, so the login already finds these coins and
  // chests on the account.
  void SetUp() override {
    account.change([](support::Person& player) {
      player.coins = COINS;
      // One of each kind in the bag, to be opened there.
      for (const int chest : {PropId::Chest, PropId::VipChest}) player.hold(chest).num = 1;
    });
  }
  ChestLayer* scene() const { return top<ChestLayer>(); }
  ChestRecordLayer* records() const { return top<ChestRecordLayer>(); }
  RewardWindow* rewards() const { return top<RewardWindow>(); }
  // Reads the client's own model and not the server's account, so a check on it proves that the
  // client has credited the reward.
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
  std::uint64_t coins() const { return models().getUserModel()->getMyUserInfo().coin; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  static std::string text(const engine::Node* node) { return dynamic_cast<const engine::Label*>(node)->text(); }

  void openScene(int chest = PropId::Chest) {
    dispatchEvent(NTF_OPEN_CHEST_SCENE, {.inBag = true, .chestId = chest});
    until([this] { return scene() != nullptr; }, "the chest scene");
    wait(0.5);
  }
  // Takes a zero-based place among the closed chests; at() throws for a place that does not exist.
  // It waits for four opened chests, so it suits only claims that succeed: after a refusal
  // openedChests() stays empty and the wait would fail.
  void pick(std::size_t index) {
    tap(scene()->closedChests().at(index));
    until([this] { return scene()->openedChests().size() == 4; }, "the reveal");
    wait(0.6);
  }
  /// What the opened chests show, in their order; "-" for an empty one.
  std::vector<std::string> opened() const {
    std::vector<std::string> counts;
    for (const ChestOpenItem* item : scene()->openedChests())
      counts.push_back(item->count() ? text(item->count()) : "-");
    return counts;
  }
  /// The shop sells chests, to an account old enough to be offered them.
  void sellChests() {
    // Both settings have to be in place before openRecords(). Without them the record window has
    // no purchase buttons and shows its strip of tips instead, which
    // WithoutTheShopTheRecordsCountTheGamesLeftAndNoRecordsSayso relies on.
    models().getUserModel()->setMyCardAge(10);
    onlineParams().onCheckVarsFinish(true, {{"show_buy_chest", "1"}});
  }
  void openRecords() {
    // The button configuration is requested before the records, because the purchase buttons of
    // the window follow it. Since it is asked for at each opening, a test can amend /chest/config
    // and see the effect the next time it calls this.
    dispatchEvent(EVT_GET_BTN_CONFIG);
    dispatchEvent(EVT_GET_CHEST_RECORD);
    until([this] { return records() != nullptr; }, "the record window");
    wait(0.5);
  }
  // Returns right after the tap without waiting for an outcome, since that may be a reward window,
  // a toast or nothing but an error. The caller waits for the one it expects.
  void redeem(const std::string& code) {
    openWindow("GiftExchangeMediator");
    until([this] { return top<GiftExchangeLayer>() != nullptr; }, "the gift-code dialog");
    wait(0.5);
    tap(top<GiftExchangeLayer>()->codeEditBox());
    type(code);
    tap(top<GiftExchangeLayer>()->redeemButton());
  }
};

TEST_F(Chests, APickOpensAllFourTheOthersAreBoughtOnceAndTheSceneClosesTenSecondsAfter) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  openScene();
  EXPECT_TRUE(shows("选择一个礼包抽取奖励"));
  const std::int64_t before = beans();
  // The answer is held back, so that the second tap surely comes while the first is under way: it asks for nothing.
  webServer.misbehave(support::WebFault::Stall, "/open/chest");
  tap(scene()->closedChests()[2]);
  tap(scene()->closedChests()[2]);
  // The stall is lifted only after the request has arrived; lifted sooner, it might not hold that
  // request at all. behave() then lets the held answer through, as the reveal follows with a
  // single call on record.
  until([this] { return !webServer.calls("/open/chest").empty(); }, "the pick's request");
  webServer.behave();
  until([this] { return scene()->openedChests().size() == 4; }, "the reveal");
  EXPECT_EQ(webServer.calls("/open/chest").size(), 1);
  // The picked reward takes the place that was tapped, and the other three fill the remaining
  // places in order. Here 1, 5 and 1 go to places 0, 1 and 3 around the 2000 at place 2; a pick of
  // the last chest gives X1, X5, X1, X2000.
  EXPECT_THAT(opened(), ElementsAre("X1", "X5", "X2000", "X1")) << "the picked chest is the third";
  EXPECT_EQ(beans(), before + CHEST_BEANS);
  ASSERT_TRUE(scene()->quickBuyButton());
  EXPECT_TRUE(shows("300星柚币"));
  EXPECT_FALSE(shows("选择一个礼包抽取奖励"));

  // Taken after the reveal and before the purchase, because one of the three other chests holds a
  // horn and the count must rise by exactly one. A purchase credited twice would show here as well
  // as in the number of calls.
  const int horns = models().getPropsModel()->getPropNum(PropId::Horn);
  webServer.misbehave(support::WebFault::Stall, "/buy/other/chest");
  tap(scene()->quickBuyButton());
  tap(scene()->quickBuyButton());
  until([this] { return !webServer.calls("/buy/other/chest").empty(); }, "the purchase's request");
  webServer.behave();
  until("购买宝箱成功！");
  EXPECT_EQ(webServer.calls("/buy/other/chest").size(), 1);
  EXPECT_FALSE(scene()->quickBuyButton());
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::Horn), horns + 1);
  // Polled instead of compared at once, because the new coin balance may reach the model later
  // than the toast appears. The expected value is 2000 - 300 = 1700.
  until([this] { return coins() == COINS - OTHERS_PRICE; }, "the coins that the purchase spent");

  // The two waits enclose the closing time: with ten seconds the scene must still stand after 8
  // and be gone after 10.5. A change to CLOSE_AFTER moves both checks along with it.
  wait(ChestLayer::CLOSE_AFTER - 2);
  ASSERT_TRUE(scene()) << "it waits its ten seconds";
  wait(2.5);
  EXPECT_FALSE(scene());
  EXPECT_FALSE(waits());
}

// Checks both sides of the price limit: 299 coins lead to the prompt and exactly 300 are enough.
// Only the client's balance is changed, so the purchase at the end is still paid from the 2000
// coins of the server's account.
TEST_F(Chests, TheOthersAskForTheirPriceInCoinsFirst) {
  support::EventLog windows;
  windows.watchData(NTF_OPEN_WINDOW);
  launchLoggedIn();
  openScene();
  pick(0);
  // The three others cost 300: one coin short opens the coins prompt, and nothing is bought.
  models().getUserModel()->updateMyCoin(OTHERS_PRICE - 1);
  // Empties the log of the windows opened since the launch, so that the list below holds only what
  // the tap on the purchase button opens.
  windows.take();
  tap(scene()->quickBuyButton());
  wait(1);
  EXPECT_THAT(windows.take(), ElementsAre("NTF_OPEN_WINDOW GetZemLoDialogMediator"));
  EXPECT_TRUE(webServer.calls("/buy/other/chest").empty());
  tap("暂 不");
  wait(0.5);
  models().getUserModel()->updateMyCoin(OTHERS_PRICE);
  tap(scene()->quickBuyButton());
  until("购买宝箱成功！");
  EXPECT_EQ(webServer.calls("/buy/other/chest").size(), 1);
}

TEST_F(Chests, ShortOffersOpenEmptyChestsAndAFailedClaimLetsThePlayerPickAgain) {
  // Set before the launch, so the very first claim is refused. The scene must keep its closed
  // chests then, because the second pick is made in the same scene without opening it again.
  webServer.amend("/open/chest", engine::Value{{"code", 7}, {"reason", "宝箱已经领取过了"}});
  launchLoggedIn();
  openScene(PropId::VipChest);
  tap(scene()->closedChests()[1]);
  until("宝箱已经领取过了");
  EXPECT_TRUE(scene()->openedChests().empty());
  webServer.behave();
  // One offer for three chests. The pick is at place 1, so the offer goes to place 0 and the two
  // places left over open empty, giving X1, X2000, -, -. The purchase price also follows the
  // offers present: 100 and not the usual 300.
  const engine::Value oneOffer = engine::ValueList{
      engine::ValueMap{{"propid", PropId::Horn}, {"propnum", 1}, {"propname", "小喇叭"}, {"type", 1}, {"price", 100}}};
  webServer.amend("/open/chest", engine::Value{{"other_three", oneOffer}});
  pick(1);
  // The refused claim and the successful one. The refusal must not leave the scene in a state
  // where a further tap is ignored, as a tap during a running claim is.
  EXPECT_EQ(webServer.calls("/open/chest").size(), 2);
  EXPECT_THAT(opened(), ElementsAre("X1", "X2000", "-", "-"));
  EXPECT_TRUE(shows("chest/icon_open_box_light_vip.png"));
  EXPECT_TRUE(shows("100星柚币"));
}

TEST_F(Chests, ANewPlayersChestWaitsForItsArrowAndAFailedClaimShowsIt) {
  support::EventLog claims;
  // The log records the type and id of each claim as text, so that the check can tell which task
  // the client named and not merely that it asked.
  claims.watchData(EVT_GET_TASK_AWARD,
                   [](const TaskClaim& claim) { return fmt::format("{} {}", claim.type, claim.id); });
  launchLoggedIn();
  dispatchEvent(NTF_OPEN_NEW_USER_CHEST_SCENE);
  until([this] { return scene() != nullptr; }, "the new player's chests");
  wait(0.5);
  EXPECT_EQ(scene()->mode(), ChestLayer::Mode::NewUser);
  EXPECT_FALSE(scene()->backButton()->isVisible());
  // With the arrow hidden the Back key must be ignored too, or the player could leave before
  // claiming.
  back();
  wait(0.5);
  ASSERT_TRUE(scene()) << "the Back key does not close it";

  // The stand-in knows no task of the new player's chest: the claim is refused.
  tap(scene()->closedChests()[0]);
  until("任务还没有完成");
  // With no task for this chest in the client's list, the claim still goes out, with 0 as its id.
  // It is the server that refuses it, which leads to the toast above.
  EXPECT_THAT(claims.take(), ElementsAre("EVT_GET_TASK_AWARD 23 0"));
  EXPECT_TRUE(scene()->backButton()->isVisible()) << "the player is not locked in";
  tap(scene()->backButton());
  wait(0.5);
  EXPECT_FALSE(scene());
}

TEST_F(Chests, ANewPlayersChestRevealsWhatItsTaskPaid) {
  constexpr int TASK = 2301;
  launchLoggedIn();
  // The new player's task pays a chest, which is opened at once.
  TaskModel* tasks = models().getTaskModel();
  // This is a copy of the model's list. The new task is appended and the whole list set again,
  // because setting a list with this task alone would drop those loaded at login.
  std::vector<TaskList> list = tasks->getTaskList();
  list.push_back(
      {.id = TASK, .type = TaskList::NewUserChest, .total = 3, .num = 3, .rewardlist = {{PropId::Chest, 1}}});
  tasks->setTaskList(list);
  // The server has no task with this id and would refuse the claim, so the answer is amended to a
  // success that names the same id as the task added to the model.
  webServer.amend("/task/reward", engine::Value{{"code", 0}, {"taskid", TASK}});
  dispatchEvent(NTF_OPEN_NEW_USER_CHEST_SCENE);
  until([this] { return scene() != nullptr; }, "the new player's chests");
  pick(3);
  EXPECT_THAT(opened(), ElementsAre("X1", "X5", "X1", "X2000"));
  EXPECT_TRUE(shows("玩游戏得话费！进入大厅>兑换，即可兑换话费"));
  EXPECT_TRUE(scene()->backButton()->isVisible());
  // The new player's scene offers no purchase of the other chests, unlike the ordinary one after
  // its reveal, and it has no countdown either: the wait below goes one second past CLOSE_AFTER.
  EXPECT_FALSE(scene()->quickBuyButton());
  wait(ChestLayer::CLOSE_AFTER + 1);
  ASSERT_TRUE(scene()) << "it never closes by itself";
  gallery("chest_new_user_revealed");
}

TEST_F(Chests, InTheNoviceCourseTheChestIsTheCoursesAndItsFailureClosesTheScene) {
  support::EventLog asked;
  asked.watchData(EVT_GET_GREEN_HAND_REWARD, [](const GreenHandRewardRequest& request) {
    return fmt::format("{} {}", request.type, request.num);
  });
  // Watched in the same log, so that an ordinary task claim sent along with the course's request
  // would appear as a second entry and fail the check below.
  asked.watch(EVT_GET_TASK_AWARD);
  launchLoggedIn();
  // The room type decides where the claim goes. The same opening notification is used as for an
  // ordinary new player, yet in this room the pick asks for the course's reward and not for a task
  // award.
  models().setRoomType(ROOMTYPE::GreenHand);
  GreenHandModel* course = models().getGreenHandModel();
  GreenHandConfig config = course->getGreenHandConfig();
  // The number of games travels with the claim: the request is expected as "2 5", type 2 after 5
  // games.
  config.games = 5;
  course->setGreenHandConfig(config);
  // The model and the server's answer below name the same rewards, 300 beans for the pick and two
  // horns for another chest. With the pick at place 1 this reads X2, X300, and the two places
  // without a reward stay empty.
  course->setGreenHandMyChestInfo({.propid = PropId::Beans, .propnum = 300});
  course->setGreenHandChestOtherShowInfo({{.propid = PropId::Horn, .propnum = 2}});
  // The course's answer: the chest that the pick opens, and what the others held.
  webServer.answer("/rookie/reward", R"({"code":0,"type":2,"reward":[{"propid":800,"propnum":300,"type":1}],)"
                                     R"("show_prop":[{"propid":1010,"propnum":2,"type":1}]})");
  dispatchEvent(NTF_OPEN_NEW_USER_CHEST_SCENE);
  until([this] { return scene() != nullptr; }, "the new player's chests");
  tap(scene()->closedChests()[1]);
  wait(0.5);
  EXPECT_THAT(asked.take(), ElementsAre("EVT_GET_GREEN_HAND_REWARD 2 5"));
  EXPECT_EQ(webServer.calls("/rookie/reward").back()["type"], "2");
  wait(0.6);
  EXPECT_THAT(opened(), ElementsAre("X2", "X300", "-", "-"));
  // Dispatched by hand after a successful reveal, so the test shows that the scene closes on this
  // notification whatever state its chests are in.
  dispatchEvent(NTF_GET_NEWUSER_BOX_INFO_FAILED);
  wait(0.5);
  EXPECT_FALSE(scene());
}

TEST_F(Chests, TheRecordsListTheKindsOpeningsAndThePrizesAndTheShopsButtonsBuyAndOpen) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  sellChests();
  openRecords();
  EXPECT_EQ(records()->items().size(), 2);
  EXPECT_FALSE(records()->emptyLabel()->isVisible());
  EXPECT_FALSE(records()->tipsStrip()->isVisible());
  ASSERT_EQ(records()->buyButtons().size(), 2) << "one chest and ten, for the ordinary kind";
  EXPECT_TRUE(shows("概率公示"));
  gallery("chest_records");
  // Each tab fills the same list anew: two records of the player's own, four prizes, and two again
  // on the way back. The prize list is polled for, as it may arrive later than the tap.
  tap(records()->tabButton(ChestRecordLayer::RewardList));
  until([this] { return records()->items().size() == 4; }, "the prize list");
  gallery("chest_prizes");
  tap(records()->tabButton(ChestRecordLayer::MyReward));
  wait(0.5);
  EXPECT_EQ(records()->items().size(), 2);

  // Ten chests: the window of rewards, which offers the same purchase again.
  const std::int64_t before = beans();
  // Button 1 buys ten chests for 900 coins and button 0 buys one. The reward window replaces the
  // record window, so records() must be null afterwards.
  tap(records()->buyButtons()[1]);
  until([this] { return rewards() != nullptr; }, "the reward window");
  wait(2.5);
  EXPECT_FALSE(records());
  EXPECT_EQ(rewards()->cells().size(), 10);
  EXPECT_TRUE(rewards()->buyButton());
  EXPECT_EQ(coins(), COINS - 900);
  EXPECT_EQ(beans(), before + 3 * 2000) << "three of the ten are beans";
  gallery("chest_rewards_bought");
  // Buys ten more from inside the reward window, which leaves 2000 - 1800 = 200 coins. The window
  // must be drawn anew and not stacked, since a second one would remain after the closing tap.
  tap(rewards()->buyButton());
  wait(2);
  EXPECT_EQ(all<RewardWindow>().size(), 1) << "a purchase while it is open draws it anew";
  EXPECT_EQ(coins(), COINS - 1800);
  tap(engine::Point{20, 20});
  wait(0.5);
  EXPECT_FALSE(rewards());

  // One chest: the award overlay, and no window.
  openRecords();
  // The 200 coins left still cover a single chest, so this purchase goes through without the coins
  // prompt.
  tap(records()->buyButtons()[0]);
  until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
  EXPECT_FALSE(rewards());
  EXPECT_FALSE(records());
  EXPECT_FALSE(waits());
}

TEST_F(Chests, AnOpeningCreditsEachRewardTimesItsMultipleAndItsCountChoosesTheWindow) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  // The credit is the reward's count times its multiple: 500 x 2 = 1000 beans for one entry and
  // 2000 for two. The name says 500, so a client that ignored the multiple would be caught by the
  // balance.
  const auto beansTimesTwo = engine::ValueMap{
      {"propid", PropId::Beans}, {"propnum", 500}, {"propname", "500豆"}, {"type", 1}, {"multiple", 2}};
  // The number of rewards picks the presentation: exactly one gives the overlay, while two and
  // also none give the reward window, which then has no cells.
  const struct {
    engine::ValueList opened;
    std::int64_t beans;
    bool overlay;
    bool window;
  } cases[] = {
      {{beansTimesTwo}, 1000, true, false},
      {{beansTimesTwo, beansTimesTwo}, 2000, false, true},
      {{}, 0, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.opened.size());
    webServer.amend("/open/multi/chest", engine::Value{{"awardinfo", each.opened}});
    const std::int64_t before = beans();
    dispatchEvent(EVT_BUY_CHEST, std::string("pm_chest"));
    wait(2.5);
    EXPECT_EQ(beans(), before + each.beans);
    EXPECT_EQ(top<GetAwardAnimateLayer>() != nullptr, each.overlay);
    // An assertion and not an expectation, because the branches below dereference the window or
    // the overlay they expect.
    ASSERT_EQ(rewards() != nullptr, each.window);
    // Each round closes what it opened, the window by a tap outside its rewards and the overlay by
    // its button. Left open, it would be found by the checks of the next round.
    if (each.window) {
      EXPECT_EQ(rewards()->cells().size(), each.opened.size());
      tap(engine::Point{5, 5});
    } else {
      tap(top<GetAwardAnimateLayer>()->okButton());
    }
    wait(0.5);
  }

  // A refusal says why; a lost login opens the error dialog instead.
  webServer.amend("/chest/shop/buy", engine::Value{{"code", 3}, {"reason", "宝箱已售罄"}});
  dispatchEvent(EVT_BUY_CHEST, std::string("pm_chest"));
  until("宝箱已售罄");
  webServer.amend("/chest/shop/buy", engine::Value{{"code", -100}, {"reason", "您的账号已冻结"}});
  dispatchEvent(EVT_BUY_CHEST, std::string("pm_chest"));
  until("您的账号已冻结");
  EXPECT_FALSE(rewards());
  EXPECT_FALSE(waits());
}

TEST_F(Chests, TheRecordButtonsFollowMembershipAndTheShopsConfiguration) {
  support::EventLog windows;
  windows.watchData(NTF_OPEN_WINDOW);
  launchLoggedIn();
  sellChests();
  // The member's page for a player who is none: ordinary chests, and a tap asks to become a member.
  models().getChestModel()->setRecordType(ChestRecord::Vip);
  openRecords();
  ASSERT_EQ(records()->buyButtons().size(), 2);
  windows.take();
  tap(records()->buyButtons()[0]);
  wait(0.5);
  EXPECT_THAT(windows.take(), ElementsAre("NTF_OPEN_WINDOW TaskOpenVipMediator"));
  EXPECT_TRUE(webServer.calls("/chest/shop/buy").empty());
  back();

  // A configuration with one button of the kind shows that one alone.
  models().getChestModel()->setRecordType(ChestRecord::Ordinary);
  const engine::Value one = engine::ValueList{engine::ValueMap{
      {"type", 1}, {"id", "pm_chest"}, {"name", "宝箱"}, {"cost", 100}, {"chestid", PropId::Chest}, {"num", 1}}};
  webServer.amend("/chest/config", engine::Value{{"content", one}, {"publicurl", ""}});
  openRecords();
  EXPECT_EQ(records()->buyButtons().size(), 1);
  EXPECT_FALSE(records()->publicButton()) << "no address, no odds";
  windows.take();
  // Not enough coins for it: the coins prompt, and nothing is bought.
  account.change([](support::Person& player) { player.coins = 0; });
  models().getUserModel()->updateMyCoin(0);
  tap(records()->buyButtons()[0]);
  wait(0.5);
  EXPECT_THAT(windows.take(), ElementsAre("NTF_OPEN_WINDOW GetZemLoDialogMediator"));
  EXPECT_TRUE(webServer.calls("/chest/shop/buy").empty());
}

TEST_F(Chests, WithoutTheShopTheRecordsCountTheGamesLeftAndNoRecordsSayso) {
  webServer.amend("/chest/record", engine::Value{{"record", engine::ValueList{}}});
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  openRecords();
  EXPECT_TRUE(records()->tipsStrip()->isVisible());
  EXPECT_TRUE(records()->buyButtons().empty());
  EXPECT_TRUE(shows("可以领取礼包"));
  EXPECT_TRUE(records()->emptyLabel()->isVisible());
  gallery("chest_records_progress");
  // The label for an empty list belongs to the tab on show: it hides while the prizes are listed
  // and returns with the empty records.
  tap(records()->tabButton(ChestRecordLayer::RewardList));
  until([this] { return !records()->items().empty(); }, "the prize list");
  EXPECT_FALSE(records()->emptyLabel()->isVisible());
  tap(records()->tabButton(ChestRecordLayer::MyReward));
  wait(0.3);
  EXPECT_TRUE(records()->emptyLabel()->isVisible());
  // A second request while it is open refreshes it.
  dispatchEvent(EVT_GET_CHEST_RECORD);
  wait(1);
  EXPECT_EQ(all<ChestRecordLayer>().size(), 1);
  back();
  wait(0.5);
  EXPECT_FALSE(records());
}

TEST_F(Chests, AGiftCodePaysOnceAndShowsItsRewardsAndAWrongOneToastsTheReason) {
  support::EventLog fetches;
  fetches.watchData(EVT_GET_PROPS_INFO, [](bool silent) { return silent; });
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  const std::int64_t before = beans();
  const int horns = models().getPropsModel()->getPropNum(PropId::Horn);
  // The login may already have fetched the props, so the log is emptied here and the single entry
  // expected later can only come from the code's rewards.
  fetches.take();
  redeem(GOOD_CODE);
  until([this] { return rewards() != nullptr; }, "the rewards of the code");
  wait(2);
  EXPECT_FALSE(top<GiftExchangeLayer>());
  EXPECT_EQ(beans(), before + 8888);
  EXPECT_EQ(models().getPropsModel()->getPropNum(PropId::Horn), horns + 2);
  EXPECT_THAT(fetches.take(), ElementsAre("EVT_GET_PROPS_INFO true")) << "once, for the timed card";
  ASSERT_EQ(rewards()->cells().size(), 4);
  // The four cells stand 200 apart and are centred on 667, the middle between 367 and 967.
  std::vector<float> xs;
  for (const RewardCell* cell : rewards()->cells()) xs.push_back(cell->x());
  EXPECT_THAT(xs, ElementsAre(367, 567, 767, 967));
  gallery("gift_code_paid");
  tap(engine::Point{20, 20});
  wait(0.5);
  EXPECT_FALSE(rewards());

  // A used code, an empty one and an unknown one. The empty code is refused with the same toast as
  // the unknown one, and none of the three may change the beans.
  for (const std::string& code : {std::string(GOOD_CODE), std::string(), std::string("NOSUCHCODE")}) {
    redeem(code);
    until(code == GOOD_CODE ? "该兑换码已使用" : "兑换码不存在或已过期");
    EXPECT_FALSE(rewards());
    EXPECT_FALSE(waits());
    // The toast has to vanish before the next round: the second and third codes share one text, so
    // until() would otherwise be satisfied by the toast of the code before.
    untilGone(code == GOOD_CODE ? "该兑换码已使用" : "兑换码不存在或已过期");
  }
  EXPECT_EQ(webServer.calls("/exchangecode/exchange").back()["code"], "NOSUCHCODE");
  EXPECT_EQ(beans(), before + 8888);

  openWindow("GiftExchangeMediator");
  until([this] { return top<GiftExchangeLayer>() != nullptr; }, "the gift-code dialog");
  gallery("gift_code_refused");
  tap(top<GiftExchangeLayer>()->codeEditBox());
  // Types one character more than the limit and expects the box to hold exactly MAX_LENGTH.
  type(std::string(GiftExchangeLayer::MAX_LENGTH + 1, '7'));
  EXPECT_EQ(top<GiftExchangeLayer>()->codeEditBox()->text().size(), GiftExchangeLayer::MAX_LENGTH);
}

TEST_F(Chests, ACodeOfNoRewardsOrElevenOpensItsWindowAndAnUnknownPropTakesTheFallbackIcon) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  const auto unknown = engine::ValueMap{{"id", 9999}, {"num", 1}, {"type", 1}, {"name", "神秘礼物"}, {"url", ""}};
  // Both counts lie outside the rows: zero gives a window without cells, and eleven is one more
  // than the two rows of five can hold, so each cell stays at the origin. The window must still
  // open and close in both cases.
  for (const std::size_t count : {std::size_t{0}, std::size_t{11}}) {
    SCOPED_TRACE(count);
    webServer.amend("/exchangecode/exchange", engine::Value{{"code", 0}, {"info", engine::ValueList(count, unknown)}});
    redeem("ANYCODE");
    until([this] { return rewards() != nullptr; }, "the rewards of the code");
    wait(2.5);
    ASSERT_EQ(rewards()->cells().size(), count);
    for (const RewardCell* cell : rewards()->cells()) EXPECT_EQ(cell->position(), engine::Point{});
    tap(engine::Point{5, 5});
    wait(0.5);
  }
}

TEST_F(Chests, EveryFaultOfTheWebEndsWithoutAnOverlayOrAWindow) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  for (const support::WebFault fault :
       {support::WebFault::Refuse, support::WebFault::Cut, support::WebFault::Garble, support::WebFault::Empty}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // The fault is limited to the exchange path, so that other traffic goes on normally. A fixed
    // wait follows because success here means that nothing stays on screen, which leaves nothing
    // to wait for.
    webServer.misbehave(fault, "/exchangecode/exchange");
    redeem(GOOD_CODE);
    wait(3);
    EXPECT_FALSE(waits());
    EXPECT_FALSE(rewards());
    back();  // the error dialog, if any
    wait(0.5);
    webServer.behave();
  }
}

TEST_F(Chests, LeavingTheHomeWithEachWindowOpenFreesItAndNoCountdownFiresAfterwards) {
  support::EventLog closes;
  closes.watch(NTF_CLOSE_CHEST_SCENE);
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  sellChests();
  // Each entry opens its window only when the loop calls it, since the change of scene before it
  // has removed the previous one. The function returns the node that is expected to be freed.
  const std::vector<std::pair<const char*, std::function<engine::Node*()>>> windows{
      {"the revealed chest scene with its countdown",
       [&]() -> engine::Node* {
         openScene();
         pick(0);
         return scene();
       }},
      {"the chest scene with its claim under way",
       [&]() -> engine::Node* {
         // The claim is still unanswered when the home is left. The loop lifts the stall only
         // after the change of scene, so the answer can arrive when the scene that asked for it is
         // gone.
         webServer.misbehave(support::WebFault::Stall, "/open/chest");
         openScene();
         tap(scene()->closedChests()[0]);
         wait(0.5);
         return scene();
       }},
      {"the records",
       [&]() -> engine::Node* {
         openRecords();
         return records();
       }},
      {"the rewards",
       [&]() -> engine::Node* {
         openRecords();
         tap(records()->buyButtons()[1]);
         until([this] { return rewards() != nullptr; }, "the reward window");
         return rewards();
       }},
      {"the gift-code dialog",
       [&]() -> engine::Node* {
         openWindow("GiftExchangeMediator");
         wait(0.5);
         return top<GiftExchangeLayer>();
       }},
      {"the rewards of a gift code",
       [&]() -> engine::Node* {
         redeem(GOOD_CODE);
         until([this] { return rewards() != nullptr; }, "the rewards of the code");
         return rewards();
       }},
  };
  for (const auto& [what, open] : windows) {
    SCOPED_TRACE(what);
    // A weak reference does not keep the node alive, so isFreed() tells whether anything else
    // still holds the window after its scene has gone.
    WeakRef<engine::Node> shown = open();
    ASSERT_TRUE(shown);
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
    wait(1);
    webServer.behave();
    // Waits longer than a countdown lasts, so a timer that had survived the scene would have sent
    // its closing notification by now and would be in the log.
    wait(ChestLayer::CLOSE_AFTER + 1);
    EXPECT_TRUE(shown.isFreed());
    EXPECT_THAT(closes.take(), IsEmpty()) << "no countdown of a freed scene";
    EXPECT_FALSE(waits());
    changeScene(SCENE_TYPE::Home);
    until("home/btn_room_classic_new.png");
    wait(1);
  }
}

TEST(ChestLayouts, RewardsStandInRowsOfFiveAndMoreThanTenCodeRewardsAtTheOrigin) {
  using engine::Point;
  const struct {
    std::size_t count;
    std::vector<Point> places;
  } codes[] = {
      {4, {{367, 375}, {567, 375}, {767, 375}, {967, 375}}},
      {5, {{267, 375}, {467, 375}, {667, 375}, {867, 375}, {1067, 375}}},
      {7, {{267, 471}, {467, 471}, {667, 471}, {867, 471}, {1067, 471}, {267, 279}, {467, 279}}},
      {11, std::vector<Point>(11, Point{})},
  };
  for (const auto& each : codes) {
    SCOPED_TRACE(each.count);
    std::vector<Point> places;
    // getItemPosition() counts the rewards from one, so the loop runs from 1 up to and including
    // the count.
    for (std::size_t k = 1; k <= each.count; ++k) places.push_back(RewardWindow::getItemPosition(k, each.count));
    EXPECT_EQ(places, each.places);
  }
  // The chest's rewards, in the award area about (667, 348): one row through its middle, or two.
  const std::vector<Point> five = RewardWindow::chestRewardPositions(5);
  // All offsets are added to the area's corner at (197, 175.5): one row lies at 175.5 + 172.5 =
  // 348. With seven rewards the first is at (265, 470.5), and the sixth opens the lower row at
  // (265, 277.5).
  for (const Point& at : five) EXPECT_EQ(at.y, 175.5f + 172.5f);
  const std::vector<Point> seven = RewardWindow::chestRewardPositions(7);
  EXPECT_EQ(seven[0], (Point{197 + 68, 175.5f + 295}));
  EXPECT_EQ(seven[4], (Point{197 + 868, 175.5f + 295}));
  EXPECT_EQ(seven[5], (Point{197 + 68, 175.5f + 102}));
  EXPECT_EQ(seven[6], (Point{197 + 268, 175.5f + 102}));
}

struct ChestLooks : Chests, testing::WithParamInterface<engine::Size> {};

// Walks through the windows once per screen size and keeps a picture of each state. Each window is
// closed before the next is opened, because the accessors look for the one on top.
TEST_P(ChestLooks, SceneRecordsRewardsAndGiftCodes) {
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  openScene();
  gallery("chest_scene_closed");
  pick(1);
  gallery("chest_scene_revealed");
  tap(scene()->backButton());
  wait(0.5);
  dispatchEvent(NTF_OPEN_NEW_USER_CHEST_SCENE);
  until([this] { return scene() != nullptr; }, "the new player's chests");
  wait(0.5);
  gallery("chest_new_user");
  // The new player's scene shows no arrow before a claim, so its button event is dispatched
  // directly to close it.
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = ChestLayer::NEW_USER_NAME, .type = 1});
  wait(0.5);
  sellChests();
  openRecords();
  gallery("chest_records_shop");
  tap(records()->buyButtons()[1]);
  until([this] { return rewards() != nullptr; }, "the reward window");
  wait(2.5);
  gallery("chest_rewards");
  tap(engine::Point{5, 5});
  wait(0.5);
  openWindow("GiftExchangeMediator");
  until([this] { return top<GiftExchangeLayer>() != nullptr; }, "the gift-code dialog");
  wait(0.5);
  gallery("gift_code");
  closeWindow("GiftExchangeMediator");
  redeem(GOOD_CODE);
  until([this] { return rewards() != nullptr; }, "the rewards of the code");
  wait(2.5);
  gallery("gift_code_result");
}

// Names each case by its size, such as 1280x720 for a screen of that size. GoogleTest accepts only
// letters, digits and underscores here and wants distinct names, so the sizes must differ from
// each other.
INSTANTIATE_TEST_SUITE_P(Screens, ChestLooks, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
