// Where the player stands while a match runs, the prizes by rank, and the screen of the first three.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Features/Match/Common/PrizeRows.h"
#include "Features/Match/Play/MatchRankings.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/OnlineParams.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds the prize of one rank from pairs of name and number for tickets, and of id and number for
// props. Entries keep their order, which matters because prizeLines stops at the first empty one
// of each kind.
PKMATCHRCONFIG prize(std::vector<std::pair<std::string, int>> tickets, std::vector<std::pair<int, int>> props = {}) {
  PKMATCHRCONFIG entry;
  for (auto& [name, num] : tickets) entry.tickets.push_back({.num = num, .name = name});
  for (auto [id, num] : props) entry.props.push_back({.id = id, .num = num});
  return entry;
}

// Scores fall by 100 from 900, so a text identifies a player: the fourth, 选手4, has 600 and the
// sixth 400.
PKMATCHGAMEINFO standings(int players) {
  PKMATCHGAMEINFO info;
  for (int i = 0; i < players; ++i)
    info.playInfos.push_back({.user_id = 100u + i, .nick = fmt::format("选手{}", i + 1), .score = 900 - 100 * i});
  return info;
}

// The fixture runs without a server: the tests write prizes, standings and rank straight into the
// models, then place a view in the scene to read them.
class MatchRankings : public support::ScreenTest {
 protected:
  MatchRankings() {
    models().initialize();
    // First place wins five 话费券, second two 参赛券, third 3000 beans and no ticket. The tests on the
    // top three rely on these numbers.
    setPrizes({prize({{"话费券", 5}}), prize({{"参赛券", 2}}), prize({}, {{PropId::Beans, 3000}})});
  }

  // Replaces the whole current match room, not just its prizes. The match id 401 is the one that
  // signing up again must send.
  static void setPrizes(std::vector<PKMATCHRCONFIG> prizes) {
    PKROOM room;
    room.roomtype = static_cast<int>(ROOMTYPE::Match);
    room.matchinfo.matchid = 401;
    room.matchinfo.title = "千人话费赛";
    room.matchinfo.reward = std::move(prizes);
    models().getRoomModel()->setCurrentMatchRoom(room);
  }
  // Places a new view in the scene and lets 0.4 seconds pass before the test looks at it. Tests
  // that show several views in turn remove the earlier one first, or its texts would still be
  // found.
  template <class T>
  T* show() {
    auto* view = engine::place(create<T>()).in(scene);
    wait(0.4f);
    return view;
  }

  support::EventLog events;
};

TEST_F(MatchRankings, PrizeLinesStopAtTheFirstEmptyEntryOfEachKind) {
  // The second ticket has the number 0, which ends the tickets, so 月卡 behind it is not listed.
  // Props and physical items are read separately and still follow.
  PKMATCHRCONFIG entry = prize({{"话费券", 2}, {"参赛券", 0}, {"月卡", 1}}, {{PropId::Beans, 100}});
  entry.realprops.push_back({.num = 1, .name = "耳机"});
  EXPECT_THAT(match::prizeLines(entry), ElementsAre("话费券 x2", "游戏豆 x100", "耳机 x1"));
  EXPECT_THAT(match::prizeLines(prize({{"话费券", 0}}, {{PropId::Beans, 5}})), ElementsAre("游戏豆 x5"));

  // With 20 prized ranks, 1 and 20 are the ends of the range that gets a caption. Rank 21, zero
  // and negative ranks give an empty text.
  const std::pair<int, const char*> captions[] = {{1, "第1名"}, {20, "第20名"}, {21, ""}, {0, ""}, {-3, ""}};
  for (auto [rank, caption] : captions) EXPECT_EQ(match::rankCaption(rank, 20), caption) << rank;
}

TEST_F(MatchRankings, TheStandingsFollowEachSyncAndATapBesideThemAsksToClose) {
  events.watch(EVT_SWITCH_USERS_RANK_DIALOG);
  models().getMatchModel()->setMatchGameInfo(standings(3));
  auto* panel = show<UsersRankLayer>();
  gallery("match_rank_players");
  EXPECT_TRUE(shows("选手3"));
  EXPECT_FALSE(shows("选手4"));

  // The panel is already open, so the fourth player can appear only if the panel itself reacts to
  // the new standings. His score is 900 - 3 * 100 = 600.
  models().getMatchModel()->setMatchGameInfo(standings(6));
  wait(0.1f);
  EXPECT_TRUE(shows("选手4")) << "a sync rebuilds the list";
  EXPECT_TRUE(shows("600"));

  int clicks = 0;
  // The observer refers to the local counter, so it is taken off again before the test goes on and
  // long before the counter goes out of scope.
  engine::audio().observeEffects([&](std::string_view sound) { clicks += sound == "music/sfx_click.mp3"; });
  tap("match/txt_match_reward_gray.png");
  engine::audio().observeEffects(nullptr);
  EXPECT_EQ(panel->tab(), UsersRankLayer::Prizes);
  EXPECT_EQ(clicks, 1) << "the tab clicks once";
  gallery("match_rank_prizes");
  EXPECT_TRUE(shows("话费券 x5"));
  EXPECT_FALSE(shows("选手1"));
  // Two players are fewer than the three prizes, so 第3名 below can come only from the prize list:
  // the sync has not switched the tab back.
  models().getMatchModel()->setMatchGameInfo(standings(2));
  wait(0.1f);
  EXPECT_EQ(panel->tab(), UsersRankLayer::Prizes) << "the chosen tab stays";
  EXPECT_TRUE(shows("第3名"));

  EXPECT_THAT(events.take(), IsEmpty()) << "touches on the panel keep it open";
  tap(engine::Point{40, 40});
  EXPECT_THAT(events.take(), ElementsAre("EVT_SWITCH_USERS_RANK_DIALOG"));
}

TEST_F(MatchRankings, ThePrizesScrollOnlyWhenTheyHoldMoreThanThreeLines) {
  // The inner height never falls below the view's 230. Three lines would need 40 * 3 + 28 * 2 + 10
  // = 186 and so keep 230; a fourth brings it to 160 + 84 + 10 = 254, and the list scrolls.
  const std::tuple<std::vector<PKMATCHRCONFIG>, float, const char*> cases[] = {
      {{}, 230, "本场次比赛无奖励"},
      {{prize({{"话费券", 5}}), prize({{"参赛券", 2}}), prize({{"参赛券", 1}})}, 230, "第3名"},
      {{prize({{"话费券", 5}}), prize({{"参赛券", 2}}), prize({{"参赛券", 1}}), prize({{"月卡", 1}})},
       40 * 4 + 28 * 3 + 10,
       "第4名"}};
  for (const auto& [prizes, innerHeight, text] : cases) {
    setPrizes(prizes);
    auto* panel = show<UsersRankLayer>();
    tap("match/txt_match_reward_gray.png");
    const auto lists = all<engine::ScrollView>();
    // The panel holds two scroll views, the second being the prizes. The count is asserted first
    // because the next line indexes it.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_FLOAT_EQ(lists[1]->innerSize().height, innerHeight) << text;
    EXPECT_TRUE(shows(text));
    // Without this the next round would find four scroll views and the texts of the previous
    // prizes.
    panel->remove();
  }
}

TEST_F(MatchRankings, TheFirstThreeSignUpAgainOrLeaveAndTheirButtonsComeBackAfterSharing) {
  events.watch(EVT_CLOSE_MATCH_WAITING_LAYER, EVT_CLOSE_USERS_RANK_RESULT_LAYER, EVT_EXIT_GAME_ONLINE);
  events.watchData(EVT_JOIN_MATCH, [](int match) { return match; });
  events.watchData(VIEW_SCREENSHOT_SHARE, [](const ScreenshotShare& share) { return share.platforms.size(); });
  models().getMatchModel()->setCurrRank(2);
  auto* dialog = show<RankingMatchDialog>();
  EXPECT_FALSE(shows("炫耀一下")) << "nothing to show off while sharing is off";
  // With sharing off, the sign-up button stands alone and moves to the middle of the screen.
  EXPECT_NEAR(find("报名下场")->box.center().x, scene->width() / 2, 1);
  dialog->remove();

  // Once these parameters have arrived, sharing is on, and a dialog created afterwards has both
  // buttons. The earlier dialog is removed before, so the texts found belong to the new one.
  onlineParams().onCheckVarsFinish(true, {{"in_review_channel", "other_1.0"}});
  show<RankingMatchDialog>();
  gallery("match_top_three");
  EXPECT_TRUE(shows("match/bg_txt_two.png"));
  EXPECT_TRUE(shows("2")) << "the second place's two tickets";

  tap("炫耀一下");
  EXPECT_TRUE(shows("报名下场"));
  tap("报名下场");
  tap("bg/bg_newguide_return.png");
  // The sharing comes first, with two platforms. Signing up sends the next three events, the join
  // between the two closings, and the return button sends the last.
  EXPECT_THAT(events.take(),
              ElementsAre("VIEW_SCREENSHOT_SHARE 2", "EVT_CLOSE_MATCH_WAITING_LAYER", "EVT_JOIN_MATCH 401",
                          "EVT_CLOSE_USERS_RANK_RESULT_LAYER", "EVT_EXIT_GAME_ONLINE"));
}

TEST_F(MatchRankings, APlaceBeyondThePrizesShowsNoPrizeAndOneBelowTheFirstCountsAsFirst) {
  // The three ranks cover the edges: 0 is treated as first and shows 5, 3 is the last prized place
  // and shows 3000, and 9 lies beyond the prizes and shows neither, though it has the same picture
  // as the first place.
  for (int rank : {0, 3, 9}) {
    models().getMatchModel()->setCurrRank(rank);
    auto* dialog = show<RankingMatchDialog>();
    EXPECT_EQ(shows("5"), rank == 0) << rank;
    EXPECT_EQ(shows("3000"), rank == 3) << rank;
    EXPECT_EQ(shows("match/bg_txt_one.png"), rank != 3) << rank;
    dialog->remove();
  }
}

}  // namespace
