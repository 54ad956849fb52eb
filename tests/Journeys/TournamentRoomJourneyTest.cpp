// A player's way round the tournament rooms by taps alone: a match's details in their three views and its
// conditions, the own record, the daily ranking with its reward details and score rules, and home again.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Features/Match/Rankings/MatchRankLayer.h"
#include "Features/Match/Rankings/MatchRewardDetail.h"
#include "Features/Match/Rankings/MatchScoreRule.h"
#include "Features/Match/Room/MatchCondition.h"
#include "Features/Match/Room/MatchDetailInfo.h"
#include "Features/Match/Room/MatchMilitaryLayer.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Support/Servers/OnlineTest.h"

namespace {

// Runs the whole round once for each screen size, and waits for windows by their type where a text
// would not tell them apart.
class TournamentRoomJourney : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  template <class Window>
  void untilOpen(bool open, std::string_view what) {
    // Presence is compared with the wish, so one wait serves both ways: with open false it ends
    // once top finds no such window. Waiting for the closing too keeps the next tap from landing
    // on a window that is still on its way out.
    until([this, open] { return (top<Window>() != nullptr) == open; }, what);
  }
};

TEST_P(TournamentRoomJourney, DetailsRecordAndDailyRankingAndHomeAgain) {
  launchLoggedIn({.size = GetParam()});
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_match_big.png");
  until([] { return models().getRoomType() == ROOMTYPE::Match; }, "the tournament rooms");
  wait(1);
  // The back button stands in front of the player's name, where his head would be.
  const std::vector<support::Sight> sights = list();
  // Gives a picture's place in the list of sights, where a later one is drawn further in front. A
  // name that is not listed yields the list's length.
  const auto drawn = [&](std::string_view name) {
    return std::ranges::find(sights, name, &support::Sight::name) - sights.begin();
  };
  // Rules out that length for the name panel, so that the comparison below starts from a real
  // place.
  ASSERT_LT(drawn("home/bg_hall_username.png"), std::ssize(sights));
  EXPECT_GT(drawn("common/btn_arrow_back.png"), drawn("home/bg_hall_username.png"));

  tapWhenThere("万豆争夺赛");
  untilOpen<MatchDetailInfo>(true, "the details");
  tapWhenThere("奖励方案>>");
  until("游戏豆 x10000");
  tapWhenThere("比赛详情>>");
  until("三轮积分赛，前三名获得奖励。");
  tapWhenThere("match/btn_return.png");
  tapWhenThere("match/bg_match_help.png");
  untilOpen<MatchCondition>(true, "the conditions");
  // A tap in the screen's corner, away from the window, closes the conditions. The details beneath
  // stay open and have a close button of their own.
  tap(engine::Point{10, 10});
  untilOpen<MatchCondition>(false, "the conditions to go");
  tapWhenThere("common/btn_close.png");
  untilOpen<MatchDetailInfo>(false, "the details to close");

  tapWhenThere("match/btn_match_military.png");
  untilOpen<MatchMilitaryLayer>(true, "the record");
  until("万豆争夺赛");
  tapWhenThere("common/btn_close.png");
  untilOpen<MatchMilitaryLayer>(false, "the record to close");

  tapWhenThere("match/bg_match_rank_enter.png");
  untilOpen<MatchRankLayer>(true, "the daily ranking");
  // A name from the ranking shows that the first list has arrived before the other day is asked
  // for.
  until("江南烟雨");
  tapWhenThere("6月2日");
  // The first call came with the opening of the ranking, the second comes from the tap on the
  // other day.
  until([this] { return webServer.calls("/match/rank/v1").size() == 2; }, "yesterday's ranking");
  // The label is written downwards with a line break after each character, and the target has to
  // contain those breaks to match it.
  tapWhenThere("奖\n励\n详\n情");
  untilOpen<MatchRewardDetail>(true, "the reward details");
  // Back closes the topmost window only: the reward details here, and further down the ranking
  // itself, once the score rules are gone.
  back();
  untilOpen<MatchRewardDetail>(false, "the reward details to close");
  tapWhenThere("积\n分\n规\n则");
  untilOpen<MatchScoreRule>(true, "the score rules");
  tapWhenThere("common/btn_close.png");
  untilOpen<MatchScoreRule>(false, "the score rules to close");
  back();
  untilOpen<MatchRankLayer>(false, "the daily ranking to close");

  tapWhenThere("common/btn_arrow_back.png");
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
}

INSTANTIATE_TEST_SUITE_P(Screens, TournamentRoomJourney, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
