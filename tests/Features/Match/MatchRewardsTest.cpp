// The end of a match below the first three, and the reward details of the daily ranking.
#include <gmock/gmock.h>

#include "Core/Util/TimeUtil.h"
#include "Features/Match/Play/MatchNewRewardLayer.h"
#include "Features/Match/Rankings/MatchRewardDetail.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/OnlineParams.h"
#include "Models/RoomModel.h"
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

// Each test first sets the match and the rank, or the ranking's details, in the models and then
// shows the layer, which takes its content from there.
class MatchRewards : public support::ScreenTest {
 protected:
  // The models must be ready before enterMatch() writes the room and the rank into them.
  MatchRewards() { models().initialize(); }

  /// Each place earns its number of hundreds of beans.
  static void enterMatch(int places, int rank) {
    PKROOM room;
    room.roomtype = static_cast<int>(ROOMTYPE::Match);
    room.matchinfo.matchid = 402;
    room.matchinfo.title = "百人争霸赛";
    for (int place = 1; place <= places; ++place) {
      PKMATCHRCONFIG prize;
      // The prize tells the place it belongs to: the fourth place has 400 beans, so a neighbour's
      // prize shown by mistake would be noticed.
      prize.props.push_back({.id = PropId::Beans, .num = 100 * place});
      room.matchinfo.reward.push_back(prize);
    }
    models().getRoomModel()->setCurrentMatchRoom(room);
    models().getMatchModel()->setCurrRank(rank);
  }
  // Calls init() before placing the layer, and lets 0.4 seconds pass before the test looks at it.
  MatchNewRewardLayer* showReward() {
    auto layer = create<MatchNewRewardLayer>();
    layer->init();
    engine::place(layer).in(scene);
    wait(0.4f);
    return layer;
  }

  support::EventLog events;
};

TEST_F(MatchRewards, APlaceWithoutPrizeIsBidFarewellAndLeavesTheTable) {
  events.watch(EVT_EXIT_GAME_ONLINE, EVT_JOIN_MATCH);
  // Rank 4 with three prized places is the first rank that wins nothing, the edge between farewell
  // and certificate.
  enterMatch(3, 4);
  EXPECT_TRUE(showReward()->isFarewell());
  gallery("match_farewell");
  EXPECT_TRUE(shows("您获得了第"));
  EXPECT_TRUE(shows("名，很遗憾被淘汰出局。"));
  EXPECT_FALSE(shows("报名下场"));
  tap("我知道了");
  // Joining is watched as well, so the list with the single exit event also proves that leaving
  // signs the player up for nothing.
  EXPECT_THAT(events.take(), ElementsAre("EVT_EXIT_GAME_ONLINE"));
}

TEST_F(MatchRewards, ThePrizedPlaceGetsItsCertificateOfTodayAndSignsUpAgain) {
  // Switches sharing on before the layer is created; the certificate then offers 炫耀一下 beside the
  // sign-up button.
  onlineParams().onCheckVarsFinish(true, {{"in_review_channel", "other_1.0"}});
  events.watch(EVT_CLOSE_MATCH_WAITING_LAYER, EVT_CLOSE_USERS_RANK_RESULT_LAYER);
  events.watchData(EVT_JOIN_MATCH, [](int match) { return match; });
  // Records whether the request names a node to be pictured, which must be the case here.
  events.watchData(VIEW_SCREENSHOT_SHARE, [](const ScreenshotShare& share) { return share.target != nullptr; });
  enterMatch(5, 4);
  auto* layer = showReward();
  EXPECT_FALSE(layer->isFarewell());
  gallery("match_certificate");
  EXPECT_TRUE(shows("恭喜您在百人争霸赛中获得"));
  EXPECT_TRUE(shows("第4名"));
  EXPECT_TRUE(shows("游戏豆 x400"));
  EXPECT_TRUE(shows("特此表彰，以兹鼓励！ " + util::TimeUtil::GetYYYYMMDDStr()));
  tap("炫耀一下");
  EXPECT_TRUE(shows("报名下场")) << "the buttons are back once the picture is taken";
  tap("报名下场");
  // Signing up closes the waiting layer, then joins match 402, then closes the result. The exact
  // list fixes this order.
  EXPECT_THAT(events.take(), ElementsAre("VIEW_SCREENSHOT_SHARE true", "EVT_CLOSE_MATCH_WAITING_LAYER",
                                         "EVT_JOIN_MATCH 402", "EVT_CLOSE_USERS_RANK_RESULT_LAYER"));
}

TEST_F(MatchRewards, TheRewardDetailsFillTheirViewFromTheTopAndCloseByButtonOrBack) {
  events.watch(NTF_CLOSE_MATCH_REWARD_DETAIL);
  ZZMATCHRANKNEWRESULT ranking;
  ranking.infodesc = "每日零点结算，奖励通过邮件发放";
  ranking.rewddesc = {{"周冠军", {"100元话费", "50元话费", "20元话费"}}, {"日冠军", {"5000豆", "3000豆", "1000豆"}}};
  models().getMatchModel()->setCurrMatchRankResult(ranking);
  // The height is calculated from the sections alone, before a view exists: two sections of three
  // rewards each come to 347.
  EXPECT_FLOAT_EQ(MatchRewardDetail::CalRewardHeight(ranking.rewddesc), 347);

  engine::place(create<MatchRewardDetail>()).in(scene);
  wait(0.4f);
  gallery("match_reward_detail");
  const auto first = find("周冠军"), second = find("日冠军");
  ASSERT_TRUE(first && second);
  // Sections are stacked from the foot upwards, so the first one in the list has the smaller y.
  EXPECT_LT(first->box.center().y, second->box.center().y) << "the first section lies lowest";
  EXPECT_TRUE(shows("5000豆"));
  const auto band = find("match/bg_reward_title_bg.png");
  ASSERT_TRUE(band);
  // The box found on the screen is compared with the node's full box. If the scroll view clipped
  // the title band, the first would be lower than the second.
  EXPECT_NEAR(band->box.height, band->node->worldBox().height, 0.5f) << "the raised sections are not cut at the top";
  tap(engine::Point{10, 10});
  EXPECT_THAT(events.take(), IsEmpty());
  // Back and the button each just announce the wish to close. Nothing in this test answers the
  // event, so the layer is still there for the second way, and the event is recorded twice.
  back();
  tap("common/btn_close.png");
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_MATCH_REWARD_DETAIL", "NTF_CLOSE_MATCH_REWARD_DETAIL"));
}

TEST_F(MatchRewards, ManySectionsCanAllBeScrolledTo) {
  ZZMATCHRANKNEWRESULT ranking;
  for (int section = 0; section < 4; ++section)
    ranking.rewddesc.push_back({fmt::format("第{}档", section), {"a", "b"}});
  models().getMatchModel()->setCurrMatchRankResult(ranking);
  const float sections = MatchRewardDetail::CalRewardHeight(ranking.rewddesc);
  // Makes sure that the four sections really need scrolling; below this height the inner size
  // checked next would not follow from their sum.
  ASSERT_GT(sections, 401);
  engine::place(create<MatchRewardDetail>()).in(scene);
  // The content is the sections with a margin of 10 below and 10 above them.
  EXPECT_FLOAT_EQ(top<engine::ScrollView>()->innerSize().height, 10 + sections + 10);
  // As the sections are stacked upwards, the foot shows 第0档 and the head shows 第3档. Visiting both
  // ends proves that neither is cut off.
  top<engine::ScrollView>()->jumpToBottom();
  wait(0.1f);
  EXPECT_TRUE(shows("第0档")) << "the first section at the foot";
  top<engine::ScrollView>()->jumpToTop();
  wait(0.1f);
  EXPECT_TRUE(shows("第3档")) << "the last at the head";
}

}  // namespace
