// The short notices of a running match: every answer of each, and what it asks for.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/Registry.h"
#include "Features/Match/Play/SmallMatchDialogs.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"

void installMatch(Registry& registry);
void installTableDialogs(Registry& registry);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Point OUTSIDE{20, 20};

/// How a dialog may be answered besides its own buttons.
enum class Way { Close, Back, Outside };

class MatchDialogs : public support::ScreenTest {
 protected:
  MatchDialogs() {
    models().initialize();
    AppView::getInstance()->initialize(scene);
    installTableDialogs(registry());
    installMatch(registry());
    for (const char* name : {KICK_WINDOW, MatchGiveupMediator::NAME}) AppView::getInstance()->registerMediator(name);
  }
  ~MatchDialogs() override { AppView::getInstance()->removeAllMediators(); }

  template <class T = BoxDialog>
  std::size_t shown() const {
    return all<T>().size();
  }
  void answer(Way way, std::string_view closeButton) {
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

  support::EventLog events;
};

TEST_F(MatchDialogs, OnlyTheConfirmingButtonGivesTheMatchUp) {
  events.watch(EVT_QUIT_MATCH);
  dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
  wait(0.4f);
  gallery("match_giveup");
  tap("再想想");
  EXPECT_EQ(shown(), 0u);
  for (Way way : {Way::Close, Way::Back, Way::Outside}) {
    dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
    answer(way, "button/btn_close_yellow.png");
    EXPECT_EQ(shown(), 0u) << static_cast<int>(way);
  }
  EXPECT_THAT(events.take(), IsEmpty()) << "closing the question is no answer to it";

  dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
  dispatchEvent(NTF_OPEN_GIVEUP_MATCH_LAYER);
  EXPECT_EQ(shown(), 1u) << "a second request replaces the first";
  wait(0.4f);
  tap("确认弃权");
  EXPECT_EQ(shown(), 0u);
  EXPECT_THAT(events.take(), ElementsAre("EVT_QUIT_MATCH"));
}

TEST_F(MatchDialogs, KickNoticesGiveTheirReasonAndCloseOnlyByTheirOwnAnswers) {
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
  dispatchEvent(NTF_SHOW_MATCH_KICK_DIALOG, 4);
  answer(Way::Close, "button/btn_close_yellow.png");
  EXPECT_EQ(shown(), 0u);
}

TEST_F(MatchDialogs, EveryAnswerToTheStayingNoticeAsksForItsRemoval) {
  events.watch(NTF_REMOVE_EXITGAME_TIP);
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
  events.watchData(EVT_JOIN_MATCH, [](int match) { return match; });

  engine::place(create<MatchMoneyNotEnoughDialog>()).in(scene);
  wait(0.4f);
  gallery("match_money_not_enough");
  EXPECT_TRUE(shows("14"));
  tap("报名下场");
  EXPECT_THAT(events.take(),
              ElementsAre("EVT_CLOSE_MATCH_WAITING_LAYER", "EVT_JOIN_MATCH 401", "NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER"));
  tap("放弃比赛");
  answer(Way::Close, "button/btn_close_yellow.png");
  EXPECT_THAT(events.take(), ElementsAre("EVT_EXIT_GAME_ONLINE", "EVT_EXIT_GAME_ONLINE"))
      << "out of the match, closing the notice leaves the table too";
}

TEST_F(MatchDialogs, ThePromotionPlaysOnceAndThenAsksToBeClosed) {
  events.watch(NTF_CLOSE_MATCH_CONGRALATE_RISE);
  engine::place(create<MatchCongralateRise>()).in(scene);
  wait(0.3f);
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

}  // namespace
