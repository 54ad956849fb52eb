/*
 * Works the rankings window as a player would, by tabs, month buttons, rows and dialogs, and
 * compares the latest /rankinfo request, the texts on screen and the logged events. The fixture
 * logs in first and begins logging a second later, which keeps the events of the start out of the
 * log. Taking the log also empties it, so tests take it right before a step they want to see
 * alone. The last two tests build rows directly and leave the window closed, to try figures at the
 * limits of their types.
 */
#include <gmock/gmock.h>

#include <limits>

#include "Features/Social/Rankings/RankItem.h"
#include "Features/Social/Rankings/RankLayer.h"
#include "Features/Social/Rankings/RankTarentoNode.h"
#include "Features/Social/Rankings/RechargeAwardDialog.h"
#include "Features/Social/Rankings/StarFrameDialog.h"
#include "Models/AppModel.h"
#include "Models/Config/RankTables.h"
#include "Models/RemoteModel.h"
#include "Models/Social/RankModel.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/Players/Head.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RankWindow : public support::OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    launchLoggedIn();
    wait(1);
    // The returned number is written after the event's name, which gives entries such as
    // "EVT_REPORT_ACTION 2203".
    log.watchData(EVT_REPORT_ACTION, [](int action) { return action; });
    log.watchData(EVT_GET_PERSONAL_INFO, [](std::uint64_t id) { return id; });
  }
  RankLayer* open() {
    // The window is opened by its button in the hall, so this must be called while the hall is on
    // top. The returned pointer ends with the window.
    tap("button/btn_rank.png");
    until([this] { return top<RankLayer>() != nullptr; }, "the rankings");
    settle();
    return top<RankLayer>();
  }
  void settle() {
    // A tab waits a moment before it sends its request, and during that moment no overlay is up.
    // The fixed second outlasts it, so the check below cannot pass too early.
    wait(1);
    until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
  }
  // Needs at least one earlier /rankinfo request, as back() on an empty list is not allowed.
  std::string lastKind() const { return webServer.calls("/rankinfo").back()["ranktype"]; }
  RankItem* row(int index) const {
    // The index counts the rows that exist as nodes, not places on the board: on a long board only
    // the rows near the view are made. The cast gives null for a child that is no RankItem.
    auto rows = top<RankLayer>()->list()->content()->children();
    return dynamic_cast<RankItem*>(rows.at(index).get());
  }

  support::EventLog log;
};

TEST_F(RankWindow, OpensOnThisMonthsRechargeBoardAndEachTabFetchesItsOwn) {
  RankLayer* window = open();
  EXPECT_EQ(lastKind(), "6");
  EXPECT_THAT(log.take(), ElementsAre("EVT_REPORT_ACTION 2203", "EVT_REPORT_ACTION 1220", "EVT_REPORT_ACTION 1226"));
  EXPECT_TRUE(shows("我的排名：未入榜"));
  EXPECT_TRUE(shows("本月充值：0"));
  EXPECT_TRUE(window->lastMonthBtn()->isVisible());
  gallery("rankings-recharge");

  struct Tab {
    const char* title;
    const char* kind;
    const char* ownValue;
    const char* shown;
  };
  // The wealth board leaves the player out; this month's recharge board has two rows.
  const Tab tabs[] = {{"积分榜", "2", "我的积分：1260", "昨日积分+1200"},
                      {"财富榜", "1", "20000", "再有18万豆就进100名啦"},
                      {"充值榜", "6", "本月充值：0", "领取上月奖励"}};
  // The recharge board stands last in the table although the window opens on it, so that its tap
  // too is a change of tab and has to send a request.
  for (const Tab& tab : tabs) {
    tap(tab.title);
    settle();
    EXPECT_EQ(lastKind(), tab.kind) << tab.title;
    EXPECT_EQ(window->valueLabel()->text(), tab.ownValue) << tab.title;
    EXPECT_TRUE(shows(tab.shown)) << tab.title;
    // A button in the tip stands in its gap of blanks, clear of the words on both sides.
    const std::string text = window->tip()->text();
    // For a text such as "ab    cd" gap is 2 and after is 6: the words on the left end where the
    // first two characters end, and those on the right begin after six. A text without blanks
    // gives npos and is skipped below.
    const std::size_t gap = text.find(' '), after = text.find_first_not_of(' ', gap);
    for (const engine::Node* button : {static_cast<const engine::Node*>(window->buyBtn())}) {
      if (!button->isShown() || gap == std::string::npos) continue;
      // measure gives widths before scaling, while the boxes are in world units; fit converts
      // between them. A label 400 wide that is drawn 300 wide has a fit of 0.75, so words
      // measuring 100 end 75 to the right of its left edge.
      const float left = window->tip()->worldBox().x, fit = window->tip()->worldBox().width / window->tip()->width();
      const engine::Rect box = button->worldBox();
      EXPECT_GE(box.x, left + engine::Label::measure(text.substr(0, gap), window->tip()->fontSize()) * fit)
          << tab.title;
      EXPECT_LE(box.right(), left + engine::Label::measure(text.substr(0, after), window->tip()->fontSize()) * fit)
          << tab.title;
    }
    gallery(std::string("rankings-") + tab.kind);
  }
  // Asserted, not just expected, because row(1) on the next line needs the second child to exist.
  ASSERT_EQ(window->list()->content()->children().size(), 2u);
  EXPECT_NE(row(1)->head()->position(), row(0)->head()->position()) << "the second row's star frame moves its head";
  tap("上月排行");
  settle();
  // The inner height is compared and not the number of children, since rows out of sight need not
  // exist as nodes.
  EXPECT_EQ(window->list()->innerSize().height, 8 * RankItem::SIZE.height) << "last month's board has eight rows";
  // Last month's board says so, in the player's own line and in every row.
  EXPECT_THAT(window->valueLabel()->text(), testing::StartsWith("上月充值："));
  int lastMonths = 0;
  for (const support::Sight& sight : list()) {
    EXPECT_FALSE(sight.name.starts_with("本月充值")) << sight.name;
    // The bool counts as 1 or 0. The player's own line gives one hit at most, so a total of 2
    // means that a row says it as well.
    lastMonths += sight.name.starts_with("上月充值：");
  }
  EXPECT_GE(lastMonths, 2) << "the player's line and the rows in sight";
}

TEST_F(RankWindow, ABoardOfTwentyThousandRowsMakesOnlyTheRowsInSightAndReachesItsLast) {
  constexpr int ROWS = 20'000;
  engine::ValueList users;
  // User ids are 7100000 + place, so place 20000 has id 7120000, the text looked for before and
  // after the jump.
  for (int place = 1; place <= ROWS; ++place)
    users.push_back(engine::ValueMap{{"rank", place}, {"nick", "甲"}, {"userid", 7'100'000 + place}, {"score", 5}});
  webServer.amend("/rankinfo", {{"users", std::move(users)}});
  RankLayer* window = open();
  EXPECT_EQ(models().getRankModel()->getRankList().size(), static_cast<std::size_t>(ROWS));
  EXPECT_LE(window->list()->content()->children().size(), 6u) << "rows out of sight are made as they come into it";
  EXPECT_FALSE(shows("（7120000）"));
  window->list()->jumpToBottom();
  // One step must be enough to make the rows at the new place. The count is checked again
  // afterwards because the rows left behind have to go, or they would add up with the new ones.
  step();
  EXPECT_TRUE(shows("（7120000）")) << "the last row";
  EXPECT_LE(window->list()->content()->children().size(), 6u);
}

// Kind 5 is last month's board and 6 this month's. The visible button names the board that is not
// showing, so each tap must swap the two buttons.
TEST_F(RankWindow, TheMonthButtonsAlternate) {
  RankLayer* window = open();
  tap("上月排行");
  settle();
  EXPECT_EQ(lastKind(), "5");
  EXPECT_TRUE(window->thisMonthBtn()->isVisible());
  EXPECT_FALSE(window->lastMonthBtn()->isVisible());
  tap("本月排行");
  settle();
  EXPECT_EQ(lastKind(), "6");
  EXPECT_TRUE(window->lastMonthBtn()->isVisible());
}

TEST_F(RankWindow, ARowTapAsksForTheProfileAndADragBeyondTenOpensNothing) {
  open();
  // Drops the reports logged while the window opened, so that the first drag is judged by its own
  // events.
  log.take();
  const engine::Rect box = row(1)->getItemBg()->worldBox();
  const engine::Point centre = box.center();
  // In the row's own units.
  const float unit = box.width / row(1)->getItemBg()->width();
  // A tap opens the profile over the window, so it comes last.
  const std::pair<float, bool> drags[] = {{11, false}, {10, true}};
  for (const auto& [distance, opens] : drags) {
    // The limit holds in the row's units but drag takes world units. With a row drawn at half size
    // unit is 0.5, and a distance of 11 becomes 5.5 on screen. A distance of exactly 10 still
    // counts as a tap; 11 does not.
    drag(centre, centre + engine::Point(distance * unit, 0));
    wait(0.5);
    if (opens) {
      EXPECT_THAT(log.take(), ElementsAre("EVT_GET_PERSONAL_INFO 7000102")) << distance;
    } else {
      EXPECT_THAT(log.take(), IsEmpty()) << distance;
    }
  }
}

TEST_F(RankWindow, ClosingWithinTheDelayOfATabSendsNothing) {
  open();
  const std::size_t asked = webServer.calls("/rankinfo").size();
  tap("积分榜");
  // 0.1 seconds is still within the tab's delay, so closing now must cancel the request that is
  // due. The full second after it outlasts the delay; a shorter wait could miss a request sent
  // late.
  wait(0.1f);
  dispatchEvent(NTF_CLOSE_RANK_WINDOW);
  wait(1);
  EXPECT_EQ(top<RankLayer>(), nullptr);
  EXPECT_EQ(webServer.calls("/rankinfo").size(), asked);
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
}

TEST_F(RankWindow, LastMonthsAwardIsClaimedAtPlaceThreeAndASecondClaimShowsItTakenWithoutAToast) {
  open();
  log.watchData(EVT_SHOW_AWARD_ACTION, [](const AwardNotice& award) { return award.message; });
  tap("领取上月奖励");
  until([this] { return top<RechargeAwardDialog>() != nullptr; }, "the award dialog");
  settle();
  EXPECT_TRUE(shows("您上月充值排名第3名，可领取奖励。"));
  // Five lines of 42 make 210. The content is measured, not the visible part of the body.
  EXPECT_EQ(top<RechargeAwardDialog>()->body()->content()->height(), 5 * 42);
  gallery("rankings-award");
  log.take();
  tap(top<RechargeAwardDialog>()->awardBtn());
  settle();
  EXPECT_THAT(log.take(), testing::Contains("EVT_SHOW_AWARD_ACTION 领取成功"));
  EXPECT_TRUE(shows("奖励已成功领取，本月继续加油哦！"));
  EXPECT_FALSE(top<RechargeAwardDialog>()->awardBtn()->isVisible());

  // Reopening the dialog brings the claim button back, so the second claim does reach the server
  // and is refused there. The dialog answers with the same text as after a success, and the
  // missing award event is what tells the two apart.
  back();
  wait(0.5);
  tap("领取上月奖励");
  until([this] { return top<RechargeAwardDialog>() != nullptr; }, "the award dialog again");
  settle();
  tap(top<RechargeAwardDialog>()->awardBtn());
  settle();
  EXPECT_TRUE(shows("奖励已成功领取，本月继续加油哦！"));
  EXPECT_FALSE(shows("领取失败"));
  EXPECT_THAT(log.take(), testing::Not(testing::Contains("EVT_SHOW_AWARD_ACTION 领取成功")));
}

TEST_F(RankWindow, TheTalentTabOpensThePendantDialogOnce) {
  open();
  tap("星人榜");
  settle();
  tap("星人挂件");
  wait(0.5);
  // The dialog from the first tap is open by now; a second one must not be stacked on it.
  tap("星人挂件");
  wait(0.5);
  EXPECT_EQ(all<StarFrameDialog>().size(), 1u);
  EXPECT_TRUE(shows("星人榜体现了玩家对于游戏的"));
  gallery("rankings-pendant");
  back();
  wait(0.5);
  EXPECT_TRUE(all<StarFrameDialog>().empty());
  EXPECT_TRUE(top<RankLayer>()) << "only the dialog goes";
}

TEST_F(RankWindow, TalentCardsKeepTheirSlotsShowOnlyTheThreeStarsAndATapNamesTheStar) {
  open();
  // The server's kinds 4 and 0 have no card, and their slots stay empty.
  std::vector<RANKTARENTOINFO> talents(5);
  const int kinds[] = {1, 4, 3, 0, 2};
  for (int i = 0; i < 5; ++i) {
    talents[i].type = kinds[i];
    talents[i].userid = 7000201 + i;
    talents[i].nick = "达人";
    talents[i].num = 7;
  }
  tap("星人榜");
  settle();
  // The list goes into the model only after the tab's own answer has settled, as that answer would
  // otherwise overwrite it. The event then makes the window draw the new talents.
  models().getRankModel()->setTarentoList(talents);
  dispatchEvent(NTF_UPDATE_RANK_WINDOW, 3);
  wait(0.1f);
  auto* strip = top<RankTarentoNode>();
  ASSERT_TRUE(strip);
  std::vector<float> xs;
  for (const auto& card : strip->list()->content()->children()) xs.push_back(card->position().x);
  // A card stands at 185 + 330 * slot. Kinds 1, 3 and 2 sit in slots 0, 2 and 4, which gives 185,
  // 845 and 1505. The strip's width counts the empty slots too: 330 * 5 + 60 = 1710.
  EXPECT_THAT(xs, ElementsAre(185, 845, 1505));
  EXPECT_EQ(strip->list()->innerSize().width, 330 * 5 + 60);

  log.take();
  auto* card = all<RankTarentoItem>().front();
  tap(card->getItemBg());
  wait(0.5);
  EXPECT_THAT(log.take(), ElementsAre("EVT_GET_PERSONAL_INFO 7000201"));
  // Besides asking for the profile, the tap leaves the card's kind in the remote model; here it is
  // 1, the first of the kinds above.
  EXPECT_EQ(models().getRemoteModel()->getStarType(), 1);
}

// The board's changes of place are the server's numbers: the farthest fall is told as a fall, not as a rise below zero.
TEST_F(RankWindow, ARowTellsEveryChangeOfPlaceAsItsServerGaveIt) {
  const struct {
    int change;
    const char* shown;
  } cases[] = {{3, "上升3名"},
               {0, "排名无变化"},
               {-1, "下降1名"},
               {std::numeric_limits<int>::max(), "上升2147483647名"},
               {std::numeric_limits<int>::min(), "下降2147483648名"}};
  // The last case is the delicate one: 2147483648 does not fit an int, so the smallest value
  // cannot be negated in its own type and has to be widened first.
  for (const auto& [change, shown] : cases) {
    RANKUSERINFO entry;
    entry.rankch = change;
    // The row has no parent here, so the RefPtr is what keeps it and its labels alive during the
    // check.
    const RefPtr<RankItem> item = RankItem::of(entry, RankKind::Score, nullptr);
    EXPECT_EQ(item->placeChangeLabel()->text(), shown) << change;
  }
}

// A row's figures keep to their columns whatever the server counts: an ordinary figure is drawn as it is, a long one
// is squeezed across, still whole.
TEST_F(RankWindow, ARowsFiguresKeepToTheirColumns) {
  const struct {
    std::int64_t score, change;
    bool squeezed;
  } cases[] = {
      {12345, -20, false}, {-1'000'000'000'000'000, -1'000'000'000'000'000, true}, {INT64_MAX, INT64_MAX, true}};
  for (const auto& [score, change, squeezed] : cases) {
    RANKUSERINFO entry;
    entry.score = score;
    entry.scorech = change;
    // The smallest int gives the longest place text, so that column is tried at its worst in each
    // case.
    entry.rankch = INT32_MIN;
    const RefPtr<RankItem> item = RankItem::of(entry, RankKind::Score, nullptr);
    EXPECT_EQ(item->scoreLabel()->scaleX() < 1, squeezed) << score;
    EXPECT_THAT(item->scoreLabel()->text(), testing::HasSubstr(std::to_string(score)));
    // Right edges are taken from the box as drawn, after squeezing. The score must stop 10 before
    // the level label, and both changes 10 before the row's right edge.
    EXPECT_LE(item->scoreLabel()->box().right(), item->levelLabel()->box().x - 10) << score;
    EXPECT_LE(item->changeLabel()->box().right(), item->getItemBg()->width() - 10) << change;
    EXPECT_LE(item->placeChangeLabel()->box().right(), item->getItemBg()->width() - 10);
  }
}

}  // namespace
