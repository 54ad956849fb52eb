// The short notices of a running match: every answer of each, and what it asks for.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/Registry.h"
#include "Features/Match/Install.h"
#include "Features/Match/Play/MatchDialogMeDiator.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"
#include "Table/Widgets/Dialogs/Install.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A spot near the corner which the dialogs do not cover, for taps meant to land beside them.
constexpr engine::Point OUTSIDE{20, 20};

/// How a dialog may be answered besides its own buttons.
enum class Way { Close, Back, Outside };

// The mediators are registered for real, so most tests send a notification, let the mediator open
// or close the dialog, and then count what stands in the scene.
class MatchDialogs : public support::ScreenTest {
 protected:
  // The steps build on each other: the models exist first, the view gets its scene, the installers
  // fill the registry, and then the mediators are registered by name.
  MatchDialogs() {
    models().initialize();
    engine::place(engine::sprite("game/bg_game_common.jpg")).centeredIn(scene);
    AppView::getInstance()->initialize(scene);
    installTableDialogs(registry());
    installMatch(registry());
    for (const char* name : {KICK_WINDOW, MatchGiveupMediator::NAME, MatchDialogMeDiator::NAME})
      AppView::getInstance()->registerMediator(name);
  }
  // AppView is shared by the whole process and outlives the fixture. Mediators left in it would
  // still answer the notifications of the next test.
  ~MatchDialogs() override { AppView::getInstance()->removeAllMediators(); }

  // Without a type this counts every BoxDialog, derived ones included, so zero means that no such
  // notice is left at all.
  template <class T = BoxDialog>
  std::size_t shown() const {
    return all<T>().size();
  }
  void answer(Way way, std::string_view closeButton) {
    // Gives the dialog time to finish opening before it is answered. The button's name matters for
    // Way::Close alone.
    wait(0.4f);
    switch (way) {
      case Way::Close:
        return tap(closeButton);
      case Way::Back:
        return back();
      case Way::Outside:
        return tap(OUTSIDE);
    }
  }

  /// A match of `players` whose places earn `items` beans each.
  static void enterMatch(int players, std::vector<int> items) {
    PKROOM room;
    room.roomtype = static_cast<int>(ROOMTYPE::Match);
    room.matchinfo.matchid = 401;
    room.matchinfo.title = "话费赛";
    room.matchinfo.num = players;
    // Each entry stands for one place and gives its number of items, not of beans. {1, 1, 1} is
    // three places with one item each, and {5} is one place with five.
    for (int count : items) {
      PKMATCHRCONFIG prize;
      // The counts rise by 100 so that the items can be told apart: five items read 100 to 500,
      // and finding x500 proves that the fifth is there.
      for (int item = 0; item < count; ++item) prize.props.push_back({.id = 800, .num = 100 * (item + 1)});
      room.matchinfo.reward.push_back(prize);
    }
    models().getRoomModel()->setCurrentMatchRoom(room);
  }
  static MatchModel& match() { return *models().getMatchModel(); }

  // take() hands over what was logged and empties the log, so a later check sees just the events
  // since the one before.
  support::EventLog events;
};

TEST_F(MatchDialogs, OnlyThinkingAgainKeepsThePlayerInTheMatch) {
  events.watch(EVT_QUIT_MATCH);
  dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
  wait(0.4f);
  gallery("match_giveup");
  tap("再想想");
  EXPECT_EQ(shown(), 0u);
  EXPECT_THAT(events.take(), IsEmpty());
  // The dialog is opened anew in each round because every one of these ways closes it. Unlike the
  // button tapped above, all three count as giving up.
  for (Way way : {Way::Close, Way::Back, Way::Outside}) {
    dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
    wait(0.4f);
    answer(way, "button/btn_close_yellow.png");
    EXPECT_EQ(shown(), 0u) << static_cast<int>(way);
    EXPECT_THAT(events.take(), ElementsAre("EVT_QUIT_MATCH"))
        << "closing the question gives up, way " << static_cast<int>(way);
  }

  // Both requests come without a wait between them, so the second meets a dialog that is still
  // opening. One must be left, not two on top of each other.
  dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
  dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
  EXPECT_EQ(shown(), 1u) << "a second request replaces the first";
  wait(0.4f);
  tap("确认弃权");
  EXPECT_EQ(shown(), 0u);
  EXPECT_THAT(events.take(), ElementsAre("EVT_QUIT_MATCH"));
}

TEST_F(MatchDialogs, KickNoticesGiveTheirReasonAndCloseOnlyByTheirOwnAnswers) {
  // A null text marks a reason without wording of its own. Such a notice, here for 0 and 9, shows
  // the plain title without the confirming button and is closed with Back.
  const struct {
    int reason;
    const char* text;
    const char* button;
  } notices[] = {
      {1, "请您认真对待比赛", "确 定"}, {4, "报名截止啦！", "我知道了"}, {0, nullptr, nullptr}, {9, nullptr, nullptr}};
  for (const auto& notice : notices) {
    dispatchEvent(NTF_SHOW_MATCH_KICK_DIALOG, notice.reason);
    wait(0.4f);
    gallery(fmt::format("match_kick_{}", notice.reason));
    ASSERT_EQ(shown<MatchKickDialog>(), 1u) << notice.reason;
    EXPECT_EQ(top<MatchKickDialog>()->kind(), notice.reason);
    tap(OUTSIDE);
    // Here a tap outside is no answer, in contrast to the give-up question, where it quits the
    // match.
    EXPECT_EQ(shown(), 1u) << "a tap beside a notice leaves it standing";
    if (notice.text) {
      EXPECT_TRUE(shows(notice.text));
      tap(notice.button);
    } else {
      EXPECT_TRUE(shows("提 示"));
      EXPECT_FALSE(shows("确 定"));
      back();
    }
    EXPECT_EQ(shown(), 0u) << notice.reason;
  }
  // The loop closed the notices by button or Back, so the cross in the corner is tried separately.
  dispatchEvent(NTF_SHOW_MATCH_KICK_DIALOG, 4);
  answer(Way::Close, "button/btn_close_yellow.png");
  EXPECT_EQ(shown(), 0u);
}

TEST_F(MatchDialogs, EveryAnswerToTheStayingNoticeAsksForItsRemoval) {
  events.watch(NTF_REMOVE_EXITGAME_TIP);
  // Placed by hand and not by a mediator, the dialog has nobody here to carry out its request. It
  // therefore stays through four answers, and each leaves one entry in the log.
  engine::place(create<EscapeSecondMatchDialog>()).in(scene);
  wait(0.4f);
  gallery("match_continue");
  EXPECT_TRUE(shows("您仍在比赛中，为保证比赛的公平性与"));
  tap("继续比赛");
  for (Way way : {Way::Close, Way::Back, Way::Outside}) answer(way, "common/btn_close.png");
  EXPECT_THAT(events.take(), ElementsAre("NTF_REMOVE_EXITGAME_TIP", "NTF_REMOVE_EXITGAME_TIP",
                                         "NTF_REMOVE_EXITGAME_TIP", "NTF_REMOVE_EXITGAME_TIP"));
}

TEST_F(MatchDialogs, TooFewBeansSignsUpForTheSameMatchOrLeavesTheTable) {
  PKROOM room;
  room.roomtype = static_cast<int>(ROOMTYPE::Match);
  room.matchinfo.matchid = 401;
  models().getRoomModel()->setCurrentMatchRoom(room);
  models().getMatchModel()->setCurrRank(14);
  events.watch(EVT_CLOSE_MATCH_WAITING_LAYER, NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER, EVT_EXIT_GAME_ONLINE);
  // The event's number is logged along with its name, which lets the test see that the player is
  // signed up for match 401, the one in the current room.
  events.watchData(EVT_JOIN_MATCH, [](int match) { return match; });

  engine::place(create<MatchMoneyNotEnoughDialog>()).in(scene);
  wait(0.4f);
  gallery("match_money_not_enough");
  EXPECT_TRUE(shows("14"));
  tap("报名下场");
  // The order counts: the waiting layer goes first, then the sign-up is sent, and the notice asks
  // for its own closing last.
  EXPECT_THAT(events.take(),
              ElementsAre("EVT_CLOSE_MATCH_WAITING_LAYER", "EVT_JOIN_MATCH 401", "NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER"));
  // The dialog was placed directly and is still there after asking to be closed, so the remaining
  // two answers can be tried on it. Each sends one exit.
  tap("放弃比赛");
  answer(Way::Close, "button/btn_close_yellow.png");
  EXPECT_THAT(events.take(), ElementsAre("EVT_EXIT_GAME_ONLINE", "EVT_EXIT_GAME_ONLINE"))
      << "out of the match, closing the notice leaves the table too";
}

TEST_F(MatchDialogs, ThePromotionPlaysOnceAndThenAsksToBeClosed) {
  events.watch(NTF_CLOSE_MATCH_CONGRALATE_RISE);
  engine::place(create<MatchCongralateRise>()).in(scene);
  wait(0.3f);
  // At 0.3 seconds nothing is visible yet, and at 0.8 the animation is running. Its closing
  // request must come by 5.8 seconds, and no second one by 10.8.
  EXPECT_FALSE(shows("gongxijinji")) << "it waits before it plays";
  wait(0.5f);
  gallery("match_promotion");
  EXPECT_TRUE(shows("gongxijinji"));
  EXPECT_THAT(events.take(), IsEmpty());
  wait(5);
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_MATCH_CONGRALATE_RISE"));
  wait(5);
  EXPECT_THAT(events.take(), IsEmpty()) << "the movement is not played again";
}

TEST_F(MatchDialogs, TheWaitingDialogFollowsTheCountsAndLetsThePlayerLeaveOnlyAfterFiveSeconds) {
  enterMatch(4, {1, 1, 1});
  events.watch(EVT_QUIT_MATCH);
  events.watchData(NTF_SHOW_ROLE_VISIBLE);
  // The count is set before the event, as the dialog reads the model when it opens or refreshes.
  match().setCurrTotalPlayers(1);
  dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
  wait(0.5f);
  gallery("match_waiting");
  EXPECT_TRUE(shows("已报名"));
  EXPECT_TRUE(shows("人即可开始"));
  EXPECT_FALSE(match().getCanQuitMatch());
  // Tapped while the countdown runs, the button must do nothing. The log taken further down proves
  // it, as it holds no EVT_QUIT_MATCH.
  tap("退 赛");
  wait(2);
  match().setCurrTotalPlayers(6);
  // The same event opens the dialog the first time and refreshes it afterwards, so there is still
  // one dialog after the second.
  dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
  EXPECT_EQ(shown<EscapeMatchDialog>(), 1u);
  // The match needs 4 and 6 have signed up, so the missing number is 4 - 6 = -2 and is not held at
  // zero.
  EXPECT_TRUE(shows("-2")) << "more players than the match needs are counted as they are";
  // About 2.5 of the five seconds have gone by, and two full ones have been taken off: 5 - 2 = 3.
  // A countdown started again by the refresh would read 5.
  EXPECT_TRUE(findWhole("3")) << "a refresh keeps the countdown running";
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_ROLE_VISIBLE false", "NTF_SHOW_ROLE_VISIBLE false"));

  // Together with the waits before, this passes the five seconds, and quitting is allowed from
  // then on.
  wait(3);
  EXPECT_TRUE(match().getCanQuitMatch());
  EXPECT_FALSE(findWhole("1")) << "the countdown is gone";
  int clicks = 0;
  engine::audio().observeEffects([&](std::string_view sound) { clicks += sound == "music/sfx_click.mp3"; });
  tap("退 赛");
  // The observer holds a reference to the local counter, so it is taken off before the test ends.
  engine::audio().observeEffects(nullptr);
  EXPECT_THAT(events.take(), ElementsAre("EVT_QUIT_MATCH"));
  EXPECT_EQ(clicks, 1) << "the button's own click is the only one";

  dispatchEvent(EVT_CLOSE_ALL_MATCH_DIALOGS);
  dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
  // A newly opened dialog locks the exit again, and one second is too short to release it. Closing
  // the dialog has to do that, or the player would stay locked in with no countdown left to end
  // it.
  wait(1);
  EXPECT_FALSE(match().getCanQuitMatch());
  dispatchEvent(EVT_CLOSE_ALL_MATCH_DIALOGS);
  EXPECT_EQ(shown<EscapeMatchDialog>(), 0u);
  EXPECT_TRUE(match().getCanQuitMatch()) << "closed early, the match may be left";
}

TEST_F(MatchDialogs, ThePrizesOfTheWaitingDialogScrollOnlyWhenTheyDoNotFit) {
  // Both limits are tested from either side: five items of one place fit and six scroll, four
  // places of one item fit and five scroll.
  const std::tuple<std::vector<int>, bool, const char*> cases[] = {{{}, false, "本场次比赛无奖励"},
                                                                   {{5}, false, "游戏豆 x500"},
                                                                   {{6}, true, "游戏豆 x100"},
                                                                   {{1, 1, 1, 1}, false, "第4名"},
                                                                   {{1, 1, 1, 1, 1}, true, "第5名"}};
  for (const auto& [items, scrolls, text] : cases) {
    enterMatch(4, items);
    dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
    wait(0.5f);
    // The size is the number of places, so this means the last case and not {5}, which is a single
    // place.
    if (items.size() == 5) gallery("match_waiting_scrolling");
    if (items.empty()) gallery("match_waiting_no_prizes");
    EXPECT_EQ(all<engine::ScrollView>().size(), scrolls ? 1u : 0u) << items.size();
    EXPECT_TRUE(shows(text)) << text;
    if (items.size() == 5) {
      // The fifth place is in view and the first is not, which shows where the list stands when it
      // opens.
      EXPECT_FALSE(shows("第1名")) << "the scrolling list opens at its foot";
    }
    // A dialog left open would add its scroll view and its texts to the next case.
    dispatchEvent(EVT_CLOSE_ALL_MATCH_DIALOGS);
  }
}

TEST_F(MatchDialogs, TheEndOfAMatchClosesTheOthersAndShowsTheCupOrTheCertificate) {
  enterMatch(4, {1, 1, 1, 1, 1});
  events.watch(EVT_CLOSE_MATCH_WAITING_LAYER);
  events.watchData(NTF_SET_RANKBUTTON_VISIBLE);
  // One event serves as a switch: it opens the standings, closes them and opens them again. The
  // rank button is hidden while they are open, logged as 0, and comes back with 1.
  dispatchEvent(EVT_SWITCH_USERS_RANK_DIALOG);
  EXPECT_EQ(shown<UsersRankLayer>(), 1u);
  dispatchEvent(EVT_SWITCH_USERS_RANK_DIALOG);
  EXPECT_EQ(shown<UsersRankLayer>(), 0u);
  dispatchEvent(EVT_SWITCH_USERS_RANK_DIALOG);
  dispatchEvent(NTF_CREATE_MONEY_NOT_ENOUGH_LAYER);
  // Three windows now stand together, so that the result can show which of them it clears away.
  dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
  // The third place still gets the cup dialog and the fourth the certificate. The second result
  // also has to remove the first one's dialog, hence the check of both types in each round.
  for (int rank : {3, 4}) {
    match().setCurrRank(rank);
    dispatchEvent(EVT_CREATE_USERS_RANK_RESULT_LAYER);
    EXPECT_EQ(shown<EscapeMatchDialog>() + shown<UsersRankLayer>(), 0u);
    EXPECT_EQ(shown<RankingMatchDialog>(), rank == 3 ? 1u : 0u);
    EXPECT_EQ(shown<MatchNewRewardLayer>(), rank == 4 ? 1u : 0u);
  }
  EXPECT_EQ(shown<MatchMoneyNotEnoughDialog>(), 1u) << "too few beans stays until it is answered";
  dispatchEvent(EVT_CLOSE_USERS_RANK_RESULT_LAYER);
  EXPECT_EQ(shown<MatchNewRewardLayer>(), 0u);
  dispatchEvent(NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER);
  EXPECT_EQ(shown<MatchMoneyNotEnoughDialog>(), 0u);
  // The last 1 comes from the result closing the standings, without another switch. Each of the
  // two results then asks the waiting layer to close.
  EXPECT_THAT(events.take(), ElementsAre("NTF_SET_RANKBUTTON_VISIBLE 0", "NTF_SET_RANKBUTTON_VISIBLE 1",
                                         "NTF_SET_RANKBUTTON_VISIBLE 0", "NTF_SET_RANKBUTTON_VISIBLE 1",
                                         "EVT_CLOSE_MATCH_WAITING_LAYER", "EVT_CLOSE_MATCH_WAITING_LAYER"));
}

// A final result without a rank, as an empty message gives, is no first place.
TEST_F(MatchDialogs, AResultWithoutARankOpensNoPrizeAndSaysItCouldNotBeRead) {
  enterMatch(4, {1, 1, 1});
  events.watch(EVT_CLOSE_MATCH_WAITING_LAYER);
  // Logs the text of the tip beside the event, so the check covers what the player reads.
  events.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  for (int rank : {0, -1}) {
    // The waiting dialog is opened in each round to show that even an unusable result ends the
    // waiting.
    dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
    match().setCurrRank(rank);
    dispatchEvent(EVT_CREATE_USERS_RANK_RESULT_LAYER);
    wait(0.5);
    EXPECT_EQ(shown<EscapeMatchDialog>() + shown<RankingMatchDialog>() + shown<MatchNewRewardLayer>(), 0u) << rank;
    EXPECT_FALSE(shows("match/bg_bigcup_win.png"));
    // The waiting layer is closed before the tip appears, and neither a cup nor a certificate
    // opens for ranks 0 and -1.
    EXPECT_THAT(events.take(), ElementsAre("EVT_CLOSE_MATCH_WAITING_LAYER", "NTF_TIP_COMMON 比赛结果读取失败"));
  }
}

// Here the mediator opens the animation and also answers its closing request, so the view is gone
// without any help from the test.
TEST_F(MatchDialogs, ThePromotionOpensOnItsEventAndGoesWhenItHasPlayed) {
  dispatchEvent(NTF_CREATE_MATCH_CONGRALATE_RISE);
  EXPECT_EQ(all<MatchCongralateRise>().size(), 1u);
  wait(5);
  EXPECT_EQ(all<MatchCongralateRise>().size(), 0u);
}

}  // namespace
