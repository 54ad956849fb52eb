/*
 * Checks how the award overlay opens, is replaced, is delayed and closes, along with the text
 * prompts and the look of the task dialog. `awardOf` builds an award, the tests send it by event,
 * and `overlay()` finds the layer that results. Much depends on time: a tap beside the button is
 * ignored until the overlay has settled, and prompts wait for one another. The last suite takes
 * pictures at each screen size.
 */
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/ScreenRequests.h"
#include "Features/Rewards/Awards/AwardLayerMediator.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/Tasks/TaskLayer.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"

namespace {

using testing::ElementsAre;

// The props alternate between two ids and count up from 1, so three of them show x1, x2 and x3.
// Any money comes on top of the props.
KAWARDINFO awardOf(int money, int props) {
  KAWARDINFO award{.money = money};
  for (int i = 0; i < props; ++i) award.awardList.push_back({.id = i % 2 ? 1010 : 1006, .num = i + 1, .type = 1});
  return award;
}

class Awards : public support::OnlineTest {
 protected:
  GetAwardAnimateLayer* overlay() const { return top<GetAwardAnimateLayer>(); }
};

TEST_F(Awards, OnlyOneOverlayAtATimeWhichATapClosesOnceItHasSettled) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, awardOf(0, 3));
  wait(1);
  ASSERT_TRUE(overlay());
  EXPECT_EQ(overlay()->cells().size(), 3u);
  EXPECT_TRUE(shows("x3")) << "counts";
  tap(engine::Point{40, 40});
  wait(0.2);
  EXPECT_TRUE(overlay()) << "not before it has settled";

  // 500 in money takes a cell of its own beside the five props, which makes six.
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, awardOf(500, 5));
  wait(0.5);
  EXPECT_EQ(all<GetAwardAnimateLayer>().size(), 1u) << "the new one replaces the old";
  EXPECT_EQ(overlay()->cells().size(), 6u);
  // The settling time starts afresh with the replacement, however long the first overlay had been
  // up.
  EXPECT_FALSE(overlay()->closable());
  // The close event names the window it is meant for, and another's name leaves the overlay open.
  dispatchEvent(NTF_CLOSE_WINDOW, std::string("SomeOtherMediator"));
  EXPECT_TRUE(overlay());
  wait(GetAwardAnimateLayer::CLOSABLE_AFTER);
  tap(engine::Point{40, 40});
  wait(0.2);
  EXPECT_FALSE(overlay());

  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, awardOf(0, 0));
  wait(0.2);
  ASSERT_TRUE(overlay());
  EXPECT_TRUE(overlay()->cells().empty());
  // The button closes the overlay without waiting for it to settle, unlike a tap elsewhere. An
  // award with nothing in it still opens and has to be closed.
  tap(overlay()->okButton());  // at once
  wait(0.2);
  EXPECT_FALSE(overlay());
}

TEST_F(Awards, TheDelayedOverlayWaitsItsSecondsAndADirectOneCancelsIt) {
  launchLoggedIn();
  KAWARDINFO delayed = awardOf(100, 0);
  delayed.delaySeconds = 2;
  dispatchEvent(NTF_DELAY_OPEN_CONGRADULATE_AWARD, delayed);
  // With a delay of 2 seconds the overlay is still absent at 1.5 and present at 2.5.
  wait(1.5);
  EXPECT_FALSE(overlay());
  wait(1);
  ASSERT_TRUE(overlay());
  tap(overlay()->okButton());
  // The delayed opening is still pending when the direct one arrives. The three seconds waited
  // below outlast its two, so it would have appeared if it had not been cancelled.
  dispatchEvent(NTF_DELAY_OPEN_CONGRADULATE_AWARD, delayed);
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, awardOf(0, 2));
  wait(0.2);
  tap(overlay()->okButton());
  wait(3);
  EXPECT_FALSE(overlay()) << "the direct opening cancelled the delayed one";
}

TEST_F(Awards, PromptsComeOneAfterTheOtherAndTheBeansPromptClosesTheReliefWindow) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  support::EventLog events;
  events.watch(NTF_CLOSE_CHARGE_WINDOW);
  dispatchEvent(EVT_SHOW_AWARD_ACTION, {"恭喜猜手牌中500豆", 0});
  dispatchEvent(EVT_SHOW_AWARD_ACTION, {"恭喜猜手牌中800豆", 1});
  wait(0.5);
  // Both prompts were sent together, yet half a second later only the first is up. By four seconds
  // the second has taken its place.
  EXPECT_TRUE(shows("恭喜猜手牌中500豆"));
  EXPECT_FALSE(shows("恭喜猜手牌中800豆"));
  wait(3.5);
  EXPECT_TRUE(shows("恭喜猜手牌中800豆"));

  wait(4);
  dispatchEvent(EVT_PROMPT_DOU_ENOUGH);
  wait(4.5);
  EXPECT_TRUE(shows("现在已经有游戏豆了，快去加入房间赢豆吧！"));
  // The relief window stays while the prompt can be read; it is told to close only once the prompt
  // has run its time.
  EXPECT_TRUE(events.take().empty());
  wait(3.5);
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_CHARGE_WINDOW"));
}

TEST_F(Awards, AHomeLeftWithTheOverlayUpFreesIt) {
  launchLoggedIn();
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, awardOf(0, 2));
  wait(0.5);
  // A weak reference does not keep the layer alive, so it can tell after the scene change whether
  // anything else does.
  WeakRef<GetAwardAnimateLayer> shown = overlay();
  ASSERT_TRUE(shown);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
  wait(1);
  EXPECT_TRUE(shown.isFreed());
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, awardOf(0, 1));
  wait(0.5);
  EXPECT_TRUE(overlay()) << "it opens again over the new scene";
}

struct RewardLooks : support::OnlineTest, testing::WithParamInterface<engine::Size> {};

TEST_P(RewardLooks, TheOverlayAtEachSizeOfItsGridAndTheTaskDialogsTabs) {
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  // The names give the number of cells, which is the props and one more for money: 300 with 9
  // props is `award_10`.
  for (auto [money, props, name] :
       {std::tuple{800, 0, "award_1"}, {0, 5, "award_5"}, {300, 9, "award_10"}, {300, 14, "award_15"}}) {
    // Each opening replaces the one before, so only the last overlay has to be closed after the
    // loop.
    dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, awardOf(money, props));
    wait(2.7);
    gallery(name);
  }
  tap(top<GetAwardAnimateLayer>()->okButton());
  wait(0.3);
  // The player's wins change before the list is asked for, so that the server can answer with the
  // new figures.
  account.change([](support::Person& player) { player.wins += 2; });
  dispatchEvent(EVT_GET_TASK_LIST, true);
  until([this] { return top<TaskLayer>() != nullptr; }, "the task dialog");
  wait(1);
  gallery("tasks_daily");
  tap("会员任务");
  wait(0.5);
  gallery("tasks_member");
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
