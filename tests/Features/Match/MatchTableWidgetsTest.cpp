// The running match at the table: the notice bar, the panel between hands with its stages, the rank button.
#include <gmock/gmock.h>

#include "Core/View/WindowUtil.h"
#include "Features/Match/Table/MatchTableWidgets.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/OnlineParams.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"

namespace {

using testing::ElementsAre;

// Puts single widgets of the running match on a bare scene and compares their texts with standings
// written straight into the match model. The constructor sets up a room of three stages. The sync
// helper then fills the model and announces it, which widgets already on the scene follow, while
// those created later start from the model as it stands. Some tests set the model directly
// instead, to reach states that no ordinary sync brings.
class MatchTableWidgets : public support::ScreenTest {
 protected:
  MatchTableWidgets() {
    models().initialize();
    engine::place(engine::sprite("game/bg_game_common.jpg")).centeredIn(scene);
    PKROOM room;
    room.roomtype = static_cast<int>(ROOMTYPE::Match);
    room.matchinfo.matchid = 401;
    for (const char* name : {"海选赛", "晋级赛", "决赛"}) room.matchinfo.processcfg.push_back({.processname = name});
    models().getRoomModel()->setCurrentMatchRoom(room);
  }
  static MatchModel& match() { return *models().getMatchModel(); }
  /// Announces the standings as a sync does.
  static void sync(int rank, int players, int tablesLeft, int stage) {
    PKMATCHGAMEINFO info;
    info.match_progress = "晋级赛";
    info.cur_round = 2;
    info.cur_games = 3;
    info.out_score = 450;
    info.base_score = 60;
    // The entries stay blank, as their number is what counts: twelve of them give the 12 in a rank
    // of 3/12.
    info.playInfos.resize(players);
    match().setMatchGameInfo(info);
    match().setCurrRank(rank);
    match().setLeftTable(tablesLeft);
    match().setProcess(stage);
    // Sent last, when rank, tables and stage are all in the model, so that a listener does not mix
    // new standings with old ones.
    dispatchEvent(NTF_MATCH_SYNC);
  }

  support::EventLog events;
};

TEST_F(MatchTableWidgets, TheNoticeBarNamesTheRoundOnlyInAMatchOfFixedRounds) {
  sync(1, 4, 0, 0);
  for (KMATCHRULES rules : {KMATCHRULES::FixedRounds, KMATCHRULES::Elimination}) {
    match().setCurrMatchRules(rules);
    auto notice = create<MatchNotice>();
    engine::place(notice).in(scene);
    wait(0.1f);
    const bool rounds = rules == KMATCHRULES::FixedRounds;
    if (rounds) gallery("match_notice");
    // The two kinds of match exclude each other: fixed rounds name the round, elimination shows
    // the out score of 450 instead. The base score of 60 and the stage's name stand in both.
    EXPECT_EQ(shows("轮"), rounds);
    EXPECT_EQ(shows("淘汰分为"), !rounds);
    EXPECT_EQ(shows("450"), !rounds);
    EXPECT_TRUE(shows("60"));
    EXPECT_TRUE(shows("晋级赛"));
    // Without this the texts of the first bar would still be found in the second pass, where they
    // must be absent.
    notice->remove();
  }
}

TEST_F(MatchTableWidgets, TheWaitingPanelCountsTheTablesLeftAndFollowsEachSync) {
  // Stage 1 is the middle one of three, so each state appears: the stage before it is passed, it
  // is itself awaited, and the one after it is still to begin.
  sync(7, 12, 3, 1);
  engine::place(create<MatchWaitingLayer>()).in(scene);
  wait(0.1f);
  gallery("match_waiting_panel");
  EXPECT_TRUE(shows("请稍候，正在等待重新撮合"));
  EXPECT_TRUE(shows("剩余"));
  EXPECT_TRUE(findWhole("3"));
  EXPECT_TRUE(findWhole("7"));
  EXPECT_TRUE(shows("已晋级"));
  EXPECT_TRUE(shows("等待晋级"));
  EXPECT_TRUE(shows("即将开始"));

  // No tables left changes the headline and drops the count with its unit. Stage 2 is the last, so
  // no tile is left to say that it begins soon.
  sync(2, 12, 0, 2);
  wait(0.1f);
  EXPECT_TRUE(shows("完成配桌，紧张比赛即将开始"));
  EXPECT_FALSE(shows("剩余"));
  EXPECT_FALSE(findWhole("桌"));
  EXPECT_TRUE(findWhole("2"));
  // Matches the whole text, because the headline ends in the same words and a search for a part
  // would find them there.
  EXPECT_FALSE(findWhole("即将开始")) << "the last stage is being played";
}

TEST_F(MatchTableWidgets, TheWaitingPanelsRankingEntryTakesATapBesideItAndClicksOnce) {
  // An established player outside the review sees the rankings.
  onlineParams().setReviewFalse();
  models().getUserModel()->setMyCardAge(9);
  match().setIsShow(1);
  PKROOM room = models().getRoomModel()->getCurrentRoomInfo();
  room.matchinfo.hasrankinfo = true;
  // The room was taken as a copy, so the changed copy has to be put back before the panel is
  // created.
  models().getRoomModel()->setCurrentMatchRoom(room);
  int clicks = 0;
  engine::audio().observeEffects([&](std::string_view sound) { clicks += sound == "music/sfx_click.mp3"; });
  events.watch(EVT_GET_MATCH_RANK_INFO);
  sync(7, 12, 3, 1);
  engine::place(create<MatchWaitingLayer>()).in(scene);
  wait(0.1f);
  const auto entry = find("match/bg_match_rank_enter.png");
  ASSERT_TRUE(entry);
  // Lands 10 units to the right of the picture's edge, scaled to the screen, so the tap succeeds
  // only if the touch area reaches beyond the picture.
  tap(engine::Point{entry->box.right() + 10 * fitScale(), entry->box.center().y});
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_MATCH_RANK_INFO"));
  EXPECT_EQ(clicks, 1);
  // The observer holds a reference to the local counter and has to be taken off before that
  // counter goes out of scope.
  engine::audio().observeEffects(nullptr);
}

TEST_F(MatchTableWidgets, TheDotsRunThroughNothingToThreeEveryHalfSecond) {
  sync(1, 4, 2, 0);
  engine::place(create<MatchWaitingLayer>()).in(scene);
  std::vector<bool> seen;
  for (const char* dots : {"", ".", "..", "...", ""}) {
    wait(0.5f);
    // The empty step has no text to look for and is seen by the absence of the other three. Whole
    // matches keep one dot from being found within two or three.
    seen.push_back(*dots ? static_cast<bool>(findWhole(dots))
                         : !findWhole(".") && !findWhole("..") && !findWhole("..."));
  }
  EXPECT_THAT(seen, ElementsAre(true, true, true, true, true));
}

TEST_F(MatchTableWidgets, AStageOutsideTheListCountsAsTheLastAndNoStagesLeaveAnEmptyRow) {
  // With three stages the valid ones are 0 to 2. Both 5 and -1 are treated as 2, which leaves two
  // passed tiles with the name twice on each, hence the count of 4.
  for (int stage : {5, -1}) {
    match().setProcess(stage);
    auto stages = create<ProcessLayer>();
    engine::place(stages).in(scene);
    wait(0.1f);
    // The name of the state stands on each passed tile twice, for want of a description.
    EXPECT_EQ(std::ranges::count(list(), std::string("已晋级"), &support::Sight::name), 4) << stage;
    EXPECT_TRUE(shows("等待晋级")) << stage;
    EXPECT_FALSE(shows("即将开始")) << stage;
    stages->remove();
  }
  // This room has no stages configured, and the row then keeps a width of 25 instead of failing on
  // an empty list.
  models().getRoomModel()->setCurrentMatchRoom({.roomtype = static_cast<int>(ROOMTYPE::Match)});
  EXPECT_FLOAT_EQ(create<ProcessLayer>()->width(), 25);
}

TEST_F(MatchTableWidgets, TheRankButtonShowsThePlaceAmongThePlayersAndOpensTheStandings) {
  events.watch(EVT_SWITCH_USERS_RANK_DIALOG);
  sync(3, 12, 0, 0);
  auto* button = engine::place(create<MatchRankNode>()).at(640, 600).in(scene);
  wait(0.1f);
  gallery("match_rank_button");
  EXPECT_TRUE(shows("3/12"));
  // The button is already on the scene, so this checks that it follows a sync and does not just
  // read the model when created.
  sync(1, 9, 0, 0);
  EXPECT_TRUE(shows("1/9"));
  tap("排行");
  EXPECT_THAT(events.take(), ElementsAre("EVT_SWITCH_USERS_RANK_DIALOG"));
  // Of the three values 1 alone shows the button. It comes last, after two that hide it, so the
  // button has to come back from hidden.
  for (auto [visible, shown] : {std::pair{0, false}, {2, false}, {1, true}}) {
    dispatchEvent(NTF_SET_RANKBUTTON_VISIBLE, visible);
    EXPECT_EQ(shows("排行"), shown) << visible;
  }
  // A sign-up counted while the match fills up brings no standings.
  match().setCurrTotalPlayers(3);
  dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
  EXPECT_TRUE(shows("1/3"));
  (void)button;
}

}  // namespace
