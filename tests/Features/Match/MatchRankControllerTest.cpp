// Opening the tournament rooms, and fetching the daily rankings: which day is asked for, and which is kept.
#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Day ids are dates written as one number, year, month and day: 20240602 is the day whose button
// in rankingPage reads 6月2日.
constexpr std::int64_t TODAY = 20240603, YESTERDAY = 20240602;

// Builds one entry of the server's RankCfgList. Its `type` comes back as the matchid of the day
// request, so rankingPage(401) leads to a call for 20240603/401, and `curid` names the day that is
// opened first.
engine::Value rankingPage(int type) {
  return engine::Value{{"type", type},
                       {"curid", TODAY},
                       {"buttonlist", engine::ValueList{engine::Value{{"id", YESTERDAY}, {"name", "6月2日"}}}}};
}

// The log is set up after the login, so the events of the launch stay out of it. Events given to
// watch() are recorded by name, those given to watchData() with their value behind the name. The
// tests compare exact lists, so an extra or reordered event fails them.
class DailyRankings : public support::OnlineTest {
 protected:
  void SetUp() override {
    support::OnlineTest::SetUp();
    launchLoggedIn();
    log.watch(NTF_CLOSE_MATCH_RANK_LAYER, EVT_GET_ROOMINFO, NTF_OPEN_MATCH_RANK_LAYER, NTF_REFRESH_MATCH_RANKSCORE,
              NTF_AUTO_LIGHT_CURR_DATA, NTF_REFRESH_MATCH_RANK_LAYER);
    log.watchData(NTF_SHOW_FEEDBACK_DIALOG);
    log.watchData(NTF_OPEN_WINDOW);
    log.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  }

  /// Sends `event` and waits for `count` answers of `path` in all.
  void fetch(Event<> event, const std::string& path, std::size_t count) {
    dispatchEvent(event);
    // The server keeps counting over the whole test, so callers pass the running total and not the
    // number of new calls. The half second afterwards gives the answer time to reach the model and
    // the log.
    until([&] { return webServer.calls(path).size() >= count; }, path);
    wait(0.5);
  }

  // Lists the day requests in the order they were made, as day and match: 20240603/1 is match 1 on
  // 3 June.
  std::vector<std::string> daysAsked() {
    std::vector<std::string> days;
    for (const auto& call : webServer.calls("/match/rank/v1")) days.push_back(call["dayid"] + "/" + call["matchid"]);
    return days;
  }

  support::EventLog log;
};

TEST_F(DailyRankings, TheRoomsOpenOnceAndNotWithoutTheNetwork) {
  RemoteModel* remote = models().getRemoteModel();
  remote->setInMatchRoom(false);
  // The player is outside the rooms here, so the missing network is the one thing that keeps them
  // shut. The flag must stay false, or the next attempt would count as already inside.
  remote->setOnline(false);
  dispatchEvent(EVT_ENTER_MATCH_ROOM);
  EXPECT_THAT(log.take(), ElementsAre("NTF_SHOW_FEEDBACK_DIALOG 0"));
  EXPECT_FALSE(remote->getInMatchRoom());

  remote->setOnline(true);
  dispatchEvent(EVT_ENTER_MATCH_ROOM);
  EXPECT_TRUE(remote->getInMatchRoom());
  // This second request finds the flag already set. The exact list below holds one pair of events,
  // so another reload would show up as a second pair.
  dispatchEvent(EVT_ENTER_MATCH_ROOM);
  EXPECT_THAT(log.take(), ElementsAre("EVT_GET_ROOMINFO", "NTF_CLOSE_MATCH_RANK_LAYER")) << "no second reload";
}

TEST_F(DailyRankings, InTheRoomsOneRankingOpensAtTodayAndOtherCountsOpenTheEntryList) {
  MatchModel* match = models().getMatchModel();
  match->setInMatchRoom(true);
  // The server's unamended configuration holds a single ranking, of type 1, so its day is fetched
  // at once without the entry list.
  fetch(EVT_GET_MATCH_RANK_INFO, "/match/rank/v1", 1);
  EXPECT_THAT(daysAsked(), ElementsAre("20240603/1"));
  EXPECT_EQ(match->getSelectedDayId(), TODAY);
  EXPECT_EQ(match->getRankInfoByDayId(TODAY).rank, 12);
  EXPECT_THAT(log.take(), ElementsAre("NTF_OPEN_MATCH_RANK_LAYER", "NTF_REFRESH_MATCH_RANKSCORE",
                                      "NTF_AUTO_LIGHT_CURR_DATA", "NTF_REFRESH_MATCH_RANK_LAYER"));

  // No ranking and two rankings take the same way: with nothing definite to open, the window of
  // entries is shown instead.
  for (const engine::ValueList& pages : {engine::ValueList{}, engine::ValueList{rankingPage(1), rankingPage(2)}}) {
    webServer.amend("/match/rank/cfg/v1", engine::Value{{"RankCfgList", pages}});
    // Earlier fetches have already asked for the configuration, so the wait needs the count as it
    // stands before this round.
    const std::size_t before = webServer.calls("/match/rank/cfg/v1").size();
    fetch(EVT_GET_MATCH_RANK_INFO, "/match/rank/cfg/v1", before + 1);
    EXPECT_THAT(log.take(), ElementsAre("NTF_OPEN_WINDOW MatchRankEnterMediator")) << pages.size();
  }
  EXPECT_EQ(webServer.calls("/match/rank/v1").size(), 1) << "the entry list fetches no day";
}

TEST_F(DailyRankings, FromATableTheMatchBeingPlayedOpensAtTodayWithTheOwnRank) {
  models().getMatchModel()->setInMatchRoom(false);
  // Yesterday is selected beforehand, so that finding today selected at the end proves that the
  // fetch moved the selection.
  models().getMatchModel()->setSelectedDayId(YESTERDAY);
  webServer.amend("/match/rank/cfg/v1", engine::Value{{"RankCfgList", engine::ValueList{rankingPage(401)}}});
  // The room id equals the type of the amended ranking. That match picks the ranking for a player
  // who sits at a table.
  models().getRoomModel()->setCurrentRoomId(401);
  fetch(EVT_GET_MATCH_RANK_INFO, "/match/rank/v1", 1);
  EXPECT_THAT(daysAsked(), ElementsAre("20240603/401"));
  const MatchModel* match = models().getMatchModel();
  EXPECT_EQ(match->getSelectedDayId(), TODAY) << "the own rank and score are read from the selected day";
  EXPECT_EQ(match->getRankInfoByDayId(match->getSelectedDayId()).score, 15);
}

TEST_F(DailyRankings, APastDayIsFetchedOnceAndTodayEveryTime) {
  MatchModel* match = models().getMatchModel();
  match->setInMatchRoom(true);
  fetch(EVT_GET_MATCH_RANK_INFO, "/match/rank/v1", 1);
  log.take();

  match->setSelectedDayId(YESTERDAY);
  fetch(EVT_GET_MATCH_DETAIL_INFO, "/match/rank/v1", 2);
  // Dispatched without fetch(), because yesterday is already stored and no new request is
  // expected; waiting for a third call here would never end well. The count of three below is then
  // reached by today's request.
  dispatchEvent(EVT_GET_MATCH_DETAIL_INFO);
  wait(0.5);
  match->setSelectedDayId(TODAY);
  fetch(EVT_GET_MATCH_DETAIL_INFO, "/match/rank/v1", 3);
  // Today is asked for again although it is stored, since its standings can still change.
  fetch(EVT_GET_MATCH_DETAIL_INFO, "/match/rank/v1", 4);
  EXPECT_THAT(daysAsked(), ElementsAre("20240603/1", "20240602/1", "20240603/1", "20240603/1"));
  EXPECT_TRUE(match->judgeMatchDayInfoExist(YESTERDAY));

  // A refusal with a code and a reason must surface as a tip alone: no refresh event follows, and
  // the two days stored so far, today and yesterday, are kept.
  webServer.amend("/match/rank/v1", engine::Value{{"code", 3}, {"reason", "排行榜统计中"}});
  log.take();
  fetch(EVT_GET_MATCH_DETAIL_INFO, "/match/rank/v1", 5);
  EXPECT_THAT(log.take(), ElementsAre("NTF_TIP_COMMON 排行榜统计中"));
  EXPECT_EQ(match->getRankDaysInfo().size(), 2) << "the stored days stay";
}

TEST_F(DailyRankings, TheEntryIsOfferedWhenTheServerSaysSo) {
  EXPECT_EQ(models().getMatchModel()->getIsShow(), 1) << "asked at the login";
  webServer.amend("/get/active/show", engine::Value{{"isshow", 0}});
  // The login has already asked once, so the new answer is awaited as one call more than before.
  const std::size_t before = webServer.calls("/get/active/show").size();
  fetch(EVT_MATCH_RANK_ENTER_VISIBLE, "/get/active/show", before + 1);
  EXPECT_EQ(models().getMatchModel()->getIsShow(), 0);
  EXPECT_THAT(log.take(), IsEmpty());
}

}  // namespace
