/*
 * Plays the exclusive-gift windows in a logged-in game against a scripted web server. An event
 * asks for the gifts, the reply opens the list, an item opens the contents window over it, and the
 * claim there pays beans and disables its button. Other tests cover refused and damaged replies
 * and the look at several screen sizes. The list has to be open before a gift can be tapped, and
 * the waiting overlay must be gone once a request has ended.
 */
#include <gmock/gmock.h>

#include "Features/Rewards/Offers/ExcusiveGiftWindows.h"
#include "Models/AppModel.h"
#include "Models/Rewards/ExcusiveGiftModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

class ExclusiveGifts : public support::OnlineTest {
 protected:
  ExcusiveGiftLayer* list() const { return top<ExcusiveGiftLayer>(); }
  ExcusiveGiftInfoLayer* detail() const { return top<ExcusiveGiftInfoLayer>(); }
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  void openList() {
    dispatchEvent(EVT_CHECK_EXCUSIVE_GIFT);
    until([this] { return list() != nullptr; }, "the gift list");
    wait(0.5);
  }
};

TEST_F(ExclusiveGifts, TheListOpensAGiftWhoseClaimPaysItsBeansAndThenStaysDisabled) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  openList();
  EXPECT_FALSE(waits());
  // The third gift is tapped by index below, so a shorter list has to stop the test here.
  ASSERT_EQ(list()->items().size(), 3u);
  EXPECT_TRUE(shows("首次启动礼包"));
  EXPECT_TRUE(shows("每日欢乐礼包"));
  gallery("exclusive_gifts_listed");

  tap(list()->items()[2]->claimButton());
  until([this] { return detail() != nullptr; }, "the gift's contents");
  wait(0.5);
  EXPECT_TRUE(list()) << "the list stays under it";
  EXPECT_TRUE(shows("每天可领取一次"));
  EXPECT_TRUE(detail()->claimButton()->isEnabled());
  gallery("exclusive_gift_opened");

  // The log starts only now, so that loads made during the login are not counted; the claim itself
  // must ask for the properties exactly once, with true.
  support::EventLog events;
  events.watchData(EVT_GET_PROPS_INFO, [](bool all) { return all; });
  const std::int64_t before = beans();
  tap(detail()->claimButton());
  until("领取成功请在我的背包中查看");
  EXPECT_EQ(beans(), before + 2000);
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_PROPS_INFO true"));
  EXPECT_FALSE(detail()->claimButton()->isEnabled());
  EXPECT_EQ(webServer.calls("/get/channel/reward").at(0)["rewdid"], "10001");
  EXPECT_FALSE(waits());

  back();
  wait(0.5);
  EXPECT_FALSE(detail());
  tap(list()->items()[2]->claimButton());
  until([this] { return detail() != nullptr; }, "the gift's contents again");
  EXPECT_FALSE(detail()->claimButton()->isEnabled()) << "the model remembers the claim";
  back();
  wait(0.5);
  back();
  wait(0.5);
  EXPECT_FALSE(list());
}

TEST_F(ExclusiveGifts, ATapOutsideClosesAndARefusalLeavesNoOverlay) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  openList();
  tap(engine::Point{10, 10});
  wait(0.5);
  EXPECT_FALSE(list());

  webServer.amend("/check/channel/reward", engine::Value{{"code", 7}, {"reason", "活动未开放"}});
  dispatchEvent(EVT_CHECK_EXCUSIVE_GIFT);
  until("活动未开放");
  EXPECT_FALSE(list());
  EXPECT_FALSE(waits());
  webServer.behave();

  using support::WebFault;
  // Pairs each path to damage with the event that makes the game ask for it. The claim names
  // reward 10001 directly, so no window has to be open.
  const Request requests[] = {
      {"/check/channel/reward", [] { dispatchEvent(EVT_CHECK_EXCUSIVE_GIFT); }},
      {"/get/channel/reward", [] { dispatchEvent(EVT_GET_EXCUSIVE_GIFT, 10001); }},
  };
  expectEachFaultLiftsTheOverlay(
      requests, {WebFault::Refuse, WebFault::Cut, WebFault::Garble, WebFault::Empty, WebFault::Mutate});
}

struct ExclusiveGiftLooks : ExclusiveGifts, testing::WithParamInterface<engine::Size> {};

TEST_P(ExclusiveGiftLooks, TheListAndAGiftOfElevenItems) {
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  openList();
  gallery("exclusive_gifts");
  engine::ValueList items;
  // Only the first item has id 800: i = 1 gives id 1002 with 2 pieces, and i = 10 gives id 1011
  // with 11.
  for (int i = 0; i < 11; ++i) items.push_back(engine::Value{{"id", i == 0 ? 800 : 1001 + i}, {"num", i + 1}});
  webServer.amend(
      "/check/channel/reward",
      engine::Value{{"info", engine::ValueList{engine::Value{{"rewdid", 20001}, {"chance", 1}, {"reward", items}}}}});
  // The first list is still open, so the wait for a list is already met and the half second in
  // openList is the time that the new reply gets. The size of one shows that the earlier gifts
  // were replaced.
  openList();
  ASSERT_EQ(list()->items().size(), 1u);
  tap(list()->items()[0]->claimButton());
  until([this] { return detail() != nullptr; }, "the gift's contents");
  wait(0.5);
  EXPECT_TRUE(shows("每周游戏礼包"));
  gallery("exclusive_gift_contents");
}

INSTANTIATE_TEST_SUITE_P(Screens, ExclusiveGiftLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
