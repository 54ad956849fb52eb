// A match's details from its tile: the champion's prizes, every place's prizes, the description, the conditions,
// and signing up; and the score rules of the daily ranking.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/Match/Rankings/MatchScoreRule.h"
#include "Features/Match/Room/MatchCondition.h"
#include "Features/Match/Room/MatchDetailInfo.h"
#include "Features/Match/Room/MatchRoomLevelLayer.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/ScreenTest.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Servers/Web/Replies.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// `places` places, each earning beans and, for the first, coupons as well.
engine::ValueList prizes(int places) {
  engine::ValueList list;
  for (int place = 1; place <= places; ++place) {
    // Counts fall by 1000 a place. With five places the champion gets 5000 beans and the fifth
    // 1000. A place's prize is itself a list, because it may hold several items.
    engine::ValueList prize{engine::Value{{"type", 1}, {"id", 800}, {"num", 1000 * (places - place + 1)}}};
    // The second item makes the champion's prize two lines long, so five places fill six lines.
    // The scrolling test relies on that sum.
    if (place == 1) prize.push_back(engine::Value{{"type", 1}, {"id", 2001}, {"num", 20}});
    list.push_back(prize);
  }
  return list;
}

/// The ribbon's halves rise above the window, and their empty tops may pass the top of the screen.
template <class Screen>
std::vector<std::string> ribbonAside(const Screen& screen, const engine::Node* root) {
  // Works on a copy and drops just this exact message, so a different complaint about the same
  // picture still fails the test.
  std::vector<std::string> faults = screen.layoutFaults(root);
  std::erase(faults, "match/bg_top_red.png is cut by the edge of the screen");
  return faults;
}

// Each test runs once per screen size, which GetParam() hands to launchLoggedIn(). A test has to
// launch before it calls openDetails().
class MatchDetails : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  /// The hall's way into the tournament rooms, then a tap on the stand-in's match.
  void openDetails() {
    models().getRemoteModel()->setInMatchRoom(true);
    dispatchEvent(EVT_GET_ROOMINFO);
    // The layer appears some time after the request, so the helper waits for it and does not
    // assume it is there.
    until([this] { return top<MatchRoomLevelLayer>() != nullptr; }, "the tournament rooms");
    wait(2);
    // The tile is found by the match's title. A test that amends the reply must keep that title,
    // or the tap finds nothing.
    tap("万豆争夺赛");
    until([this] { return top<MatchDetailInfo>() != nullptr; }, "the details");
    wait(0.5f);
  }
  // Looks the window up afresh on each call and gives null once it has closed, which is how the
  // tests wait for its end.
  MatchDetailInfo* details() { return top<MatchDetailInfo>(); }
  std::vector<std::string> faultsOf(const engine::Node* root) const { return ribbonAside(*this, root); }
  void expectTidy(const std::string& name) {
    EXPECT_THAT(faultsOf(details()), IsEmpty()) << name;
    gallery("match_details_" + name);
  }
};

TEST_P(MatchDetails, TheThreeViewsTheConditionsAndTheSignUp) {
  // 500 beans lie below the fee of 2000, so the details open with the refusal showing. The balance
  // is raised further down for the sign-up.
  account.setBeans(500);
  launchLoggedIn({.size = GetParam()});
  openDetails();
  EXPECT_EQ(details()->view(), MatchDetailInfo::View::Main);
  EXPECT_TRUE(shows("不满足报名条件")) << "2000 beans are asked";
  // The main view writes the champion's counts with a capital X and no item name. The prizes view
  // writes the same 10000 beans as "游戏豆 x10000", so the two texts tell the views apart.
  EXPECT_TRUE(shows("冠军奖励") && shows("X10000") && shows("X20"));
  EXPECT_TRUE(shows("满12人开赛") && shows("全天开放"));
  expectTidy("main");

  tap("奖励方案>>");
  EXPECT_EQ(details()->view(), MatchDetailInfo::View::Prizes);
  EXPECT_FALSE(findWhole("报    名")) << "the sign-up waits in the main view";
  EXPECT_TRUE(shows("第1名") && shows("游戏豆 x10000") && shows("第3名"));
  EXPECT_FALSE(shows("冠军奖励"));
  expectTidy("prizes");

  tap("比赛详情>>");
  EXPECT_EQ(details()->view(), MatchDetailInfo::View::Description);
  EXPECT_TRUE(shows("三轮积分赛，前三名获得奖励。"));
  EXPECT_FALSE(shows("游戏豆 x10000"));
  expectTidy("description");

  // The description was reached through the prizes, yet one return leads straight to the main
  // view. There is no step back through the views passed on the way.
  tap("match/btn_return.png");
  EXPECT_EQ(details()->view(), MatchDetailInfo::View::Main);
  EXPECT_TRUE(shows("报    名") && shows("冠军奖励") && shows("不满足报名条件"));

  tap("match/bg_match_help.png");
  ASSERT_NE(top<MatchCondition>(), nullptr);
  EXPECT_TRUE(shows("报名费用：游戏豆x2000") && shows("获取方法：参加比赛或者充值获得"));
  EXPECT_THAT(faultsOf(top<MatchCondition>()), IsEmpty());
  gallery("match_details_conditions");
  // This point lies on the details' side of the conditions panel's edge, so the touch must close
  // the panel and go no further. The next two checks hold both halves of that rule.
  tap(engine::Point{20, 20});
  EXPECT_EQ(top<MatchCondition>(), nullptr) << "a touch beside the conditions takes them away";
  ASSERT_NE(details(), nullptr) << "and only them";

  // The server's account and the app's user model each hold a balance. Both are lifted above the
  // 2000 asked before the button is tapped.
  account.setBeans(50000);
  models().getUserModel()->updateMyMoney(50000);
  tap("报    名");
  until([this] { return !webServer.calls("/join/match").empty(); }, "the sign-up");
  EXPECT_EQ(webServer.calls("/join/match").front()["matchid"], "4001");
  // Nothing more is tapped after the sign-up, so the window has to close by itself.
  until([this] { return details() == nullptr; }, "the details to close after the sign-up");
}

TEST_P(MatchDetails, ManyPlacesScrollAndAMatchWithoutPrizesSaysSo) {
  launchLoggedIn({.size = GetParam()});
  engine::Value match = support::sharedReply("tournament");
  // The shared reply is altered and handed to the server before openDetails(), because the rooms
  // ask for the list on the way in.
  match.set("reward", prizes(5));
  match.set("content", "第一行\n\n第三行\n");
  webServer.amend("/competition/cfg", engine::Value{{"info", engine::ValueList{match}}});
  openDetails();
  tap("奖励方案>>");
  // Six lines and four gaps make 40 × 6 + 28 × 4, beyond the 198 that stand still.
  auto* view = top<engine::ScrollView>();
  ASSERT_NE(view, nullptr);
  // The champion's two lines and one for each of the other four places make six, with a gap
  // between neighbouring places. That is 240 + 112 + 10 = 362.
  EXPECT_FLOAT_EQ(view->innerSize().height, 40 * 6 + 28 * 4 + 10);
  EXPECT_TRUE(shows("第1名")) << "it opens at the top";
  EXPECT_THAT(faultsOf(details()), IsEmpty());
  gallery("match_details_prizes_scrolling");

  tap("比赛详情>>");
  // The blank line in the middle is kept as an empty string, while the line break at the end adds
  // no fourth entry.
  EXPECT_EQ(MatchDetailInfo::getStringVector("第一行\n\n第三行\n"), (std::vector<std::string>{"第一行", "", "第三行"}));
  const auto first = find("第一行"), third = find("第三行");
  // Both lines must have been found before their boxes are read below.
  ASSERT_TRUE(first && third);
  // Heights grow upwards here, so the line with the greater y stands higher on the screen.
  EXPECT_GT(first->box.center().y, third->box.center().y) << "the lines read from the top down";
  back();
  until([this] { return details() == nullptr; }, "Back to close the details");

  // Nothing to win, a count of nothing among the prizes.
  match.set("reward", engine::ValueList{});
  webServer.amend("/competition/cfg", engine::Value{{"info", engine::ValueList{match}}});
  // The player leaves for the home scene first, so that openDetails() enters the rooms anew and
  // fetches the amended list.
  models().getRemoteModel()->setInMatchRoom(false);
  changeScene(SCENE_TYPE::Home);
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  openDetails();
  // Without prizes the main view drops the champion's heading altogether, whereas the prizes view
  // puts a sentence in the place of the list.
  EXPECT_FALSE(shows("冠军奖励"));
  tap("奖励方案>>");
  EXPECT_TRUE(shows("本场次比赛无奖励"));
  tap("common/btn_close.png");
  until([this] { return details() == nullptr; }, "the close button to close the details");
}

// The suffix becomes part of the test's name, such as 800x600 for that size. GoogleTest takes
// letters, digits and underscores there, hence the x between the numbers.
INSTANTIATE_TEST_SUITE_P(Screens, MatchDetails, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// These tests need no server. They put a room into the models and build the view from it directly,
// which leaves them free to choose prizes and fees.
class MatchDetailParts : public support::ScreenTest {
 protected:
  MatchDetailParts() { models().initialize(); }

  static PKROOM match() {
    PKROOM room;
    room.roomtype = static_cast<int>(ROOMTYPE::Match);
    room.matchinfo.matchid = 402;
    return room;
  }
  // The fee is taken by value and moved into the room, so the caller's own copy stays whole. The
  // conditions test reads its case again after this call.
  static void setCost(PKMATCHRCONFIG cost) {
    PKROOM room = match();
    room.matchinfo.cost = std::move(cost);
    models().getRoomModel()->setCurrentMatchRoom(room);
  }
};

TEST_F(MatchDetailParts, ChampionPrizesStandCentredAndOnlyCountedOnesShow) {
  PKROOM room = match();
  PKMATCHRCONFIG first;
  // The zero in the middle ends the list: the five of item 2001 behind it are not shown either.
  // What remains is the beans and the physical item, hence two stands.
  first.props = {{.id = PropId::Beans, .num = 100}, {.id = PropId::Coins, .num = 0}, {.id = 2001, .num = 5}};
  first.realprops = {{"", 1, "保温杯"}};
  room.matchinfo.reward = {first};
  models().getRoomModel()->setCurrentMatchRoom(room);
  engine::place(create<MatchDetailInfo>()).in(scene);
  wait(0.5f);
  const auto stands = all<ChampionRewardImage>();
  ASSERT_EQ(stands.size(), 2) << "the props stop at the coins counted 0";
  // The two stands are 155 apart and share the middle 252, since (174.5 + 329.5) / 2 = 252.
  EXPECT_FLOAT_EQ(stands[0]->position().x, 174.5f);
  EXPECT_FLOAT_EQ(stands[1]->position().x, 329.5f);
  EXPECT_TRUE(shows("common/bg_small_load.png")) << "a physical item without a picture keeps its placeholder";
}

TEST_F(MatchDetailParts, PlacesPastTheTwentiethGoWithoutACaption) {
  PKROOM room = match();
  // One place more than there are captions for, so the last place shows what happens past the end.
  room.matchinfo.reward.assign(21, PKMATCHRCONFIG{.props = {{.id = PropId::Beans, .num = 100}}});
  models().getRoomModel()->setCurrentMatchRoom(room);
  engine::place(create<MatchDetailInfo>()).in(scene);
  wait(0.5f);
  tap("奖励方案>>");
  std::vector<std::string> captions;
  // Captions are recognised by their first character, so no other label of this view may begin
  // with it, or the count of 20 would be off.
  for (const engine::Label* text : all<engine::Label>())
    if (text->text().starts_with("第")) captions.push_back(text->text());
  EXPECT_EQ(captions.size(), 20u);
  EXPECT_THAT(captions, testing::Contains("第20名"));
  EXPECT_THAT(captions, testing::Not(testing::Contains("第21名")));
}

TEST_F(MatchDetailParts, TheConditionsListEachFeeWithItsWayAndGrowToThreeRows) {
  struct Case {
    PKMATCHRCONFIG cost;
    float height;
    std::vector<std::string> texts;
  };
  PKMATCHRCONFIG two, four;
  two.props = {{.id = PropId::Beans, .num = 2000}};
  two.tickets = {{.id = 7, .num = 1, .name = "周赛门票"}};
  // Copying first keeps the beans and the ticket. The two physical items then bring the rows to
  // four.
  four = two;
  four.realprops = {{"", 1, "保温杯"}, {"", 2, "雨伞"}};
  // A row takes 112 and the panel 15 more: 127 for the single free row, 239 for two. Four rows
  // would need 463, but the panel stops at 354 and scrolls.
  const std::vector<Case> cases{
      {{}, 127, {"报名费用：免费报名"}},
      {two, 2 * 112 + 15, {"报名费用：游戏豆x2000", "报名费用：周赛门票x1", "获取方法：可在每天的日常比赛中获得"}},
      {four, 354, {"报名费用：游戏豆x2000"}},
  };
  for (const Case& item : cases) {
    // The room must be in the model before the panel is created, as the panel takes its fees from
    // there.
    setCost(item.cost);
    auto panel = create<MatchCondition>();
    engine::place(panel).in(scene);
    wait(0.1f);
    EXPECT_FLOAT_EQ(panel->height(), item.height);
    for (const std::string& text : item.texts) EXPECT_TRUE(shows(text)) << text;
    // Two physical items occur in the last case alone, so this picks out the one that has to
    // scroll.
    EXPECT_EQ(top<engine::ScrollView>() != nullptr, item.cost.realprops.size() == 2) << "four rows scroll";
    // A panel left standing would let the next case find its texts and its scroll view.
    panel->remove();
  }
}

TEST_F(MatchDetailParts, ScoreRulesShowARangeOrOnePlace) {
  support::EventLog events;
  events.watch(NTF_CLOSE_MATCH_SCORE_RULE);
  ZZMATCHRANKNEWRESULT ranking;
  ranking.ruledesc = "按当日比赛积分排名。";
  // The first two numbers are places and the third the score. {4, 10, 5} reads "4 - 10" with 5,
  // while {1, 1, 10} and {11, 3, 1} show a single place because the second number is not above the
  // first.
  ranking.pointrule = {{1, 1, 10}, {4, 10, 5}, {11, 3, 1}};
  models().getMatchModel()->setCurrMatchRankResult(ranking);
  engine::place(create<MatchScoreRule>()).in(scene);
  wait(0.4f);
  gallery("match_score_rules");
  for (const char* text : {"1", "10", "4 - 10", "5", "11", "按当日比赛积分排名。"}) EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("11 - 3"));
  tap(engine::Point{5, 5});
  back();
  tap("common/btn_close.png");
  // Three answers bring two requests. The window merely asks to be closed and stays where it is,
  // so a later answer still reaches it.
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_MATCH_SCORE_RULE", "NTF_CLOSE_MATCH_SCORE_RULE"));
}

}  // namespace
