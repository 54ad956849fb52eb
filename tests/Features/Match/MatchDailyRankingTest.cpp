// The daily ranking: today lit with the own place and score, the days before fetched once and today every time,
// the days to come closed, its picture, and the reward details and score rules behind its lanterns.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/ScreenRequests.h"
#include "Features/Match/Play/MatchDialogMeDiator.h"
#include "Features/Match/Rankings/MatchRankEnterDialog.h"
#include "Features/Match/Rankings/MatchRankLayer.h"
#include "Features/Match/Rankings/MatchRewardDetail.h"
#include "Features/Match/Rankings/MatchScoreRule.h"
#include "Features/Match/Room/MatchRoomLevelLayer.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens the daily ranking from the tournament rooms or from the waiting dialog and checks which
// day is lit, what is shown and what is asked of the web server. A configuration reply lists the
// rankings with their days, and a second request brings the players of one day, so most tests
// amend the first reply before entering the rooms. The helpers must run in that order: rooms, then
// ranking, then taps on days. The count and order of the day requests show whether a day came from
// the server or from what was kept. The day numbers are dates written as year, month and day.
constexpr std::int64_t BEFORE = 20240602, TODAY = 20240603, TOMORROW = 20240604;

// One entry of the day list; the number is what the panel sends when it asks for that day.
engine::Value day(std::int64_t id, const char* name) {
  return engine::Value{{"id", id}, {"name", name}, {"hasinfo", 1}};
}

// One ranking as the configuration reply describes it. The current day is TODAY whether or not the
// list contains it, so a test can hand over an empty list and still have a today. An empty page
// address stands for a ranking without a picture of its own.
engine::Value ranking(int type, engine::ValueList days, const std::string& page = "") {
  return engine::Value{
      {"type", type},
      {"curid", TODAY},
      {"pageurl", page},
      {"buttonlist", std::move(days)},
      {"infodesc", "每日24点结算"},
      {"ruledesc", "按当日比赛积分排名。"},
      {"rewddesc", engine::ValueList{engine::Value{
                       {"title", "每日奖励"}, {"desclist", engine::ValueList{"5万豆和冠军奖杯", "2万豆", "2万豆"}}}}},
      {"pointrule", engine::ValueList{engine::Value{{"minrank", 1}, {"maxrank", 1}, {"point", 10}}}}};
}

/// The ornaments at the panel's foot may run off a narrow screen, and the server's picture, cached from the web, is a
/// little larger than the panel, with an empty margin.
template <class Screen>
std::vector<std::string> faultsOf(const Screen& screen, const engine::Node* root) {
  // Works on a copy of the screen's list of faults. The ornament is matched by its whole text, so
  // any other fault of the same picture still counts, while pictures from the cache are matched by
  // their path, as their file names are not known beforehand.
  std::vector<std::string> faults = screen.layoutFaults(root);
  std::erase(faults, "match/bg_des_left.png is cut by the edge of the screen");
  std::erase_if(faults, [](const std::string& fault) { return fault.find("/cache/") != std::string::npos; });
  return faults;
}

// Runs each test once for each screen size. The helpers look up the panel anew at every call,
// because it is closed and opened again within a test and a kept pointer would dangle.
class DailyRanking : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  // The flag comes first, since the answer to the room list is then shown as tournament rooms.
  void enterRooms() {
    models().getRemoteModel()->setInMatchRoom(true);
    dispatchEvent(EVT_GET_ROOMINFO);
    until([this] { return top<MatchRoomLevelLayer>() != nullptr; }, "the tournament rooms");
    wait(2);
  }
  /// From the rooms' corner, up to today's list.
  void openRanking() {
    // Fits only a configuration with one ranking: with two, the same tap opens the strip and the
    // panel would not come.
    tap("match/bg_match_rank_enter.png");
    until([this] { return panel() != nullptr; }, "the daily ranking");
    wait(1);
  }
  MatchRankLayer* panel() const { return top<MatchRankLayer>(); }
  // Needs an open panel. Gives null for a day that is not in the list, and the first button where
  // a day is named more than once.
  MatchDataNode* dayButton(std::int64_t id) const {
    for (MatchDataNode* button : panel()->dataButtons())
      if (button->getDayId() == id) return button;
    return nullptr;
  }
  // The days in the order in which they were requested, as text, because the recorded calls hold
  // their fields as strings.
  std::vector<std::string> daysAsked() const {
    std::vector<std::string> days;
    for (const auto& call : webServer.calls("/match/rank/v1")) days.push_back(call["dayid"]);
    return days;
  }
  // The day must be in the list, as the button goes to the tap without a check for null.
  void tapDay(std::int64_t id) {
    tap(dayButton(id));
    wait(0.5f);
  }
};

TEST_P(DailyRanking, TodayIsLitWithTheOwnPlaceAndPastDaysAreFetchedOnce) {
  launchLoggedIn({.size = GetParam()});
  enterRooms();
  openRanking();
  // The web server's own configuration lists the day before, today and the day to come.
  ASSERT_EQ(panel()->dataButtons().size(), 3);
  EXPECT_TRUE(dayButton(TODAY)->isSelected());
  // Such short numbers are looked for as whole texts, since 12 or 15 could also be part of a
  // longer one.
  EXPECT_TRUE(shows("当日排名：") && findWhole("12") && findWhole("15")) << "the own place and score";
  EXPECT_TRUE(shows("江南烟雨") && shows("7000101") && shows("90"));
  EXPECT_TRUE(shows("5万豆") && shows("无奖励")) << "the fourth and fifth places earn nothing";
  EXPECT_TRUE(shows("match/bg_small_goldcup.png"));
  // Five players in rows 62 high and a margin of 10 make 320.
  EXPECT_FLOAT_EQ(panel()->list()->innerSize().height, 5 * 62 + 10);
  // The picture is loaded apart from the list and may come later, and the layout is worth checking
  // only with it in place.
  until([this] { return !panel()->pictureHolder()->children().empty(); }, "the ranking's picture");
  wait(0.5f);
  EXPECT_THAT(faultsOf(*this, panel()), IsEmpty());
  gallery("match_daily_ranking");

  tapDay(TOMORROW);
  EXPECT_FALSE(dayButton(TOMORROW)->isSelected()) << "a day to come cannot be pressed";
  tapDay(BEFORE);
  tapDay(TODAY);
  tapDay(TODAY);  // the selected day again: nothing
  tapDay(BEFORE);
  // The opening asks for today, and the first look at the day before asks for that one. Going back
  // to today asks again, as its list still changes; the second tap on today and the second look at
  // the day before ask for nothing. The closed day to come is missing altogether.
  EXPECT_THAT(daysAsked(), ElementsAre("20240603", "20240602", "20240603"));
  EXPECT_TRUE(dayButton(BEFORE)->isSelected());
  EXPECT_FALSE(dayButton(TODAY)->isSelected());

  // The lantern's label is set upright with a line break after each character, and the text must
  // match with its breaks.
  tap("奖\n励\n详\n情");
  until([this] { return top<MatchRewardDetail>() != nullptr; }, "the reward details");
  EXPECT_TRUE(shows("5万豆和冠军奖杯") && shows("第3名"));
  wait(0.5f);
  gallery("match_daily_reward_details");
  back();
  until([this] { return top<MatchRewardDetail>() == nullptr; }, "Back to close the reward details");
  tap("积\n分\n规\n则");
  until([this] { return top<MatchScoreRule>() != nullptr; }, "the score rules");
  EXPECT_TRUE(shows("按当日比赛积分排名。"));
  wait(0.5f);
  gallery("match_daily_score_rules");
  tap("common/btn_close.png");
  until([this] { return top<MatchScoreRule>() == nullptr; }, "the score rules to close");
  // Closing the two windows must leave the ranking beneath them open, for the steps that follow.
  ASSERT_NE(panel(), nullptr);

  int clicks = 0;
  // The observer counts into a local variable, so it has to be taken off before the test ends.
  engine::audio().observeEffects([&](std::string_view sound) { clicks += sound == "music/sfx_click.mp3"; });
  back();
  until([this] { return panel() == nullptr; }, "Back to close the ranking");
  EXPECT_EQ(clicks, 1) << "Back clicks once";
  openRanking();
  EXPECT_TRUE(dayButton(TODAY)->isSelected()) << "a new opening lights today again";
  // Opening the ranking again may have clicked as well; only the close button is to be counted.
  clicks = 0;
  tap("common/btn_close.png");
  until([this] { return panel() == nullptr; }, "the close button to close the ranking");
  EXPECT_EQ(clicks, 1) << "the close button clicks once";
  engine::audio().observeEffects(nullptr);
}

// With more than one ranking the rooms' corner cannot know which is meant, so it opens a strip to
// choose from.
TEST_P(DailyRanking, TwoRankingsOpenTheStripAndEitherOpensAtToday) {
  launchLoggedIn({.size = GetParam()});
  const std::string button = fmt::format("http://{}/pictures/match/btn_rank_enter_daily.png", webServer.host());
  engine::ValueList pages{ranking(1, {day(BEFORE, "6月2日"), day(TODAY, "6月3日")}),
                          ranking(2, {day(TODAY, "6月3日")})};
  // Both entries get a button picture that the test server really has, as the helper above gives
  // none.
  for (engine::Value& page : pages) page.set("buttonurl", button);
  webServer.amend("/match/rank/cfg/v1", engine::Value{{"RankCfgList", pages}});
  enterRooms();
  tap("match/bg_match_rank_enter.png");
  until([this] { return top<MatchRankEnterDialog>() != nullptr; }, "the strip");
  wait(1);
  // The second entry has a single day, today, and type 2, which the checks below find again in the
  // panel and in the request.
  tap(top<MatchRankEnterDialog>()->items()[1]);
  until([this] { return panel() != nullptr; }, "the ranking of the second kind");
  wait(1);
  EXPECT_EQ(panel()->matchType(), 2);
  EXPECT_TRUE(dayButton(TODAY)->isSelected());
  // The ranking's type travels under the name of a match number.
  EXPECT_EQ(webServer.calls("/match/rank/v1").back()["matchid"], "2");
  back();
  until([this] { return panel() == nullptr; }, "the ranking to close");
  EXPECT_NE(top<MatchRankEnterDialog>(), nullptr) << "the strip waits beneath";
}

// Reached from a match, the ranking is the one whose type equals the match's number, here 401 on
// both sides.
TEST_P(DailyRanking, FromTheMatchBeingPlayedTheOwnPlaceIsTodays) {
  launchLoggedIn({.size = GetParam()});
  webServer.amend(
      "/match/rank/cfg/v1",
      engine::Value{{"RankCfgList", engine::ValueList{ranking(401, {day(BEFORE, "6月2日"), day(TODAY, "6月3日")})}}});
  // If this old choice still counted, the panel would open on the day before, and today's button
  // would be dark.
  models().getMatchModel()->setSelectedDayId(BEFORE);  // left by an earlier look
  PKROOM room{.roomtype = static_cast<int>(ROOMTYPE::Match)};
  // The waiting dialog offers its way to the ranking for a match that is marked as having one.
  room.matchinfo = {.matchid = 401, .hasrankinfo = true, .title = "万豆争夺赛", .num = 12};
  models().getRoomModel()->setCurrentMatchRoom(room);
  // The waiting dialog of a match that fills up, and its way to the ranking.
  AppView::getInstance()->registerMediator(MatchDialogMeDiator::NAME);
  // Must follow the registration, since the mediator is what turns this event into the dialog.
  dispatchEvent(EVT_CREATE_MATCH_ESCAPE_LAYER);
  until([this] { return top<EscapeMatchDialog>() != nullptr; }, "the waiting dialog");
  wait(1);
  tap("match/bg_match_rank_enter.png");
  until([this] { return panel() != nullptr; }, "the daily ranking");
  wait(1);
  EXPECT_TRUE(dayButton(TODAY)->isSelected());
  EXPECT_TRUE(findWhole("12") && findWhole("15")) << "not 未入榜 and 0 above today's list";
  EXPECT_FALSE(shows("未入榜"));
  gallery("match_daily_ranking_from_waiting");
  back();
  until([this] { return panel() == nullptr; }, "the ranking to close");
  EXPECT_NE(top<EscapeMatchDialog>(), nullptr) << "the waiting dialog stays beneath";
}

TEST_P(DailyRanking, DaysWithoutPlayersDaysNotAskedForAndPicturesThatFail) {
  launchLoggedIn({.size = GetParam()});
  const std::string missing = fmt::format("http://{}/pictures/match/no_such_page.png", webServer.host());
  // The address answers, but with text that cannot be read as a picture, which is a different
  // failure from no answer.
  webServer.answer("/pictures/match/no_such_page.png", "no picture at all");
  webServer.amend("/match/rank/cfg/v1", engine::Value{{"RankCfgList", engine::ValueList{ranking(1, {}, missing)}}});
  // Nobody has played: a place of 0 is shown as 未入榜, yet the rewards for the first three places
  // still appear.
  webServer.amend("/match/rank/v1", engine::Value{{"ranklist", engine::ValueList{}},
                                                  {"rank", 0},
                                                  {"score", 0},
                                                  {"rewd", engine::ValueList{"5万豆", "2万豆", "0豆"}}});
  enterRooms();
  openRanking();
  EXPECT_TRUE(panel()->dataButtons().empty()) << "an empty day list";
  EXPECT_TRUE(shows("没有比赛信息，暂时无人上榜") && shows("5万豆") && shows("0豆"));
  EXPECT_TRUE(shows("未入榜"));
  EXPECT_TRUE(shows("人家还没有准备好，大爷稍等~")) << "the picture that did not come leaves the placeholder";
  EXPECT_THAT(faultsOf(*this, panel()), IsEmpty());
  gallery("match_daily_ranking_nobody");

  // A reply about another day than the one asked for is kept under its own day and shows nothing here.
  webServer.amend("/match/rank/v1", engine::Value{{"dayid", 20240101}, {"rank", 3}});
  back();
  until([this] { return panel() == nullptr; }, "the ranking to close");
  openRanking();
  EXPECT_TRUE(shows("未入榜"));
  back();
  until([this] { return panel() == nullptr; }, "the ranking to close");
  // Garbled, cut and empty replies leave the panel as it is, behind the message about the network.
  for (support::WebFault fault : {support::WebFault::Garble, support::WebFault::Cut, support::WebFault::Empty}) {
    // Set anew in each round, and only for the day's players, so the panel itself still opens from
    // the configuration.
    webServer.misbehave(fault, "/match/rank/v1");
    openRanking();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(shows("未入榜"));
    // One press closes the message and one the panel. The loop stops as soon as the panel is gone,
    // so that no further press reaches the rooms beneath, and its limit keeps a window that will
    // not close from hanging the test.
    for (int press = 0; press < 3 && panel(); ++press) back();
    ASSERT_EQ(panel(), nullptr) << "the message and the panel each go by Back";
  }
  webServer.behave();
}

TEST_P(DailyRanking, ADayListThatNamesTodayOverAndOverLightsOneButtonAndAsksOnce) {
  launchLoggedIn({.size = GetParam()});
  // All 300 entries carry the same number, so every button matches the day that is to be lit.
  engine::ValueList days(300, day(TODAY, "今天"));
  webServer.amend("/match/rank/cfg/v1", engine::Value{{"RankCfgList", engine::ValueList{ranking(1, std::move(days))}}});
  enterRooms();
  support::EventLog events;
  // This event turns the other buttons back. Sent for each matching entry it would reach 300
  // buttons 300 times, which is 90000 steps on one opening.
  events.watch(NTF_REFRESH_ALL_DATA_NUTTON);
  openRanking();
  ASSERT_EQ(panel()->dataButtons().size(), 300);
  EXPECT_EQ(events.take().size(), 1) << "every other button is turned back once, not once for each naming of today";
  // The buttons share their day, so the lit one must be told by the button and not by its number.
  EXPECT_EQ(std::ranges::count_if(panel()->dataButtons(), &MatchDataNode::isSelected), 1);
  EXPECT_THAT(daysAsked(), ElementsAre("20240603"));
  // The hall still answers.
  tap("common/btn_close.png");
  wait(0.5f);
  EXPECT_EQ(panel(), nullptr);
}

TEST_P(DailyRanking, ThePictureOfTheRankingLiesOverThePlaceholder) {
  launchLoggedIn({.size = GetParam()});
  const std::string page = fmt::format("http://{}/pictures/match/bg_new_reward.png", webServer.host());
  webServer.amend("/match/rank/cfg/v1",
                  engine::Value{{"RankCfgList", engine::ValueList{ranking(1, {day(TODAY, "6月3日")}, page)}}});
  enterRooms();
  openRanking();
  // An entry in the holder shows that the picture has arrived; until then it is empty and the
  // placeholder is seen.
  until([this] { return !panel()->pictureHolder()->children().empty(); }, "the picture");
  wait(0.5f);
  EXPECT_TRUE(dayButton(TODAY)->isSelected());
}

// The size in the test's name tells on which screen a layout failed.
INSTANTIATE_TEST_SUITE_P(Screens, DailyRanking, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
