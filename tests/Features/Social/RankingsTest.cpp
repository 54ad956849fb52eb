/*
 * Tests the requests behind the rankings by dispatching their events directly and then reading the
 * request sent, the RankModel and the order of the events that follow. The fixture's ask raises
 * the waiting overlay beforehand, as a window would, so that a test can see whether an answer
 * takes it down again. Log entries hold the event's name and, where the fixture reads it, its
 * number. Taking the log empties it, which separates one request's events from the next.
 */
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Social/RankModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

class Rankings : public support::OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    launchLoggedIn();
    log.watchData(NTF_OPEN_RANK_WINDOW, [](int kind) { return kind; });
    // These events are logged by name alone; the ones set up with watchData carry their kind or
    // code as well.
    log.watch(SHOW_RANK_RECHARGE_AWARD_DIALOG, EVT_RANK_RECHARGE_AWARD_BEGIN, EVT_GET_PROPS_INFO, EVT_GET_VIP_INFO,
              EVT_COMMON_ERROR);
    log.watchData(EVT_RANK_RECHARGE_AWARD_FINISH, [](int code) { return code; });
    log.watchData(EVT_RANK_RECHARGE_AWARD_FAILED, [](int code) { return code; });
  }
  void ask(Event<> event) {
    showWaiting();
    dispatchEvent(event);
    // The second has to cover the request and its answer, because nothing here waits for a
    // particular result.
    wait(1);
  }
  RankModel& ranks() const { return *models().getRankModel(); }

  support::EventLog log;
};

TEST_F(Rankings, EachBoardIsFetchedByItsKindStoredAndAnnounced) {
  const std::pair<Event<>, int> boards[] = {
      {EVT_GET_RANK_LIST, 2}, {EVT_GET_RANK_MONEY_LIST, 1}, {EVT_GET_RANK_CHARGE, 6}, {EVT_GET_RANK_CHARGE_PRE, 5}};
  for (const auto& [event, kind] : boards) {
    ask(event);
    // The request carries its kind as text, hence the conversion before comparing.
    EXPECT_EQ(webServer.calls("/rankinfo").back()["ranktype"], std::to_string(kind));
    // The first board opens the window, which asks for the board of its tab once more.
    EXPECT_EQ(log.take().front(), fmt::format("NTF_OPEN_RANK_WINDOW {}", kind)) << event.name;
    EXPECT_EQ(ranks().getRankType(), kind);
    EXPECT_EQ(ranks().getRankList().front().rank, 1);
    EXPECT_EQ(ranks().getUserInfo().userid, models().getUserModel()->getMyUserId());
    EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing()) << "the answer hides the window's overlay";
  }
}

TEST_F(Rankings, TheTalentsAreLearntAsUsers) {
  ask(EVT_GET_RANK_TARENTO);
  EXPECT_THAT(log.take(), ElementsAre("NTF_OPEN_RANK_WINDOW 3", "NTF_OPEN_RANK_WINDOW 3")) << "and the window's own";
  ASSERT_FALSE(ranks().getTarentoList().empty());
  const RANKTARENTOINFO first = ranks().getTarentoList().front();
  // The name is read from the user model, not from the board: the fetched talents must have been
  // entered there as known users.
  EXPECT_EQ(models().getUserModel()->getDisplayedInfo(first.userid).name, "江南烟雨");
}

// Each board of talents names thousands of others: those of the board before are let go, as the board is, and the
// known users do not add up board after board.
TEST_F(Rankings, TheTalentsOfAnEarlierBoardAreForgotten) {
  constexpr int TALENTS = 2'000;
  const auto board = [](std::uint64_t firstId) {
    engine::ValueList talents;
    for (int place = 0; place < TALENTS; ++place)
      talents.push_back(
          engine::Value{{"type", 1}, {"userid", static_cast<std::int64_t>(firstId) + place}, {"nick", "达人"}});
    return engine::Value{{"achievementlist", std::move(talents)}};
  };
  const std::size_t before = models().getUserModel()->knownUsers();
  for (int time = 0; time < 3; ++time) {
    // The ids begin at 2^40, beyond 32 bits, and move on by 2000 with each board: the second
    // starts 2000 after the first. No id comes twice, so a client that kept the old talents would
    // hold before + 4000 at the second board and break the limit.
    webServer.amend("/achivement/list", board((std::uint64_t{1} << 40) + static_cast<std::uint64_t>(time) * TALENTS));
    ask(EVT_GET_RANK_TARENTO);
    ASSERT_EQ(ranks().getTarentoList().size(), static_cast<std::size_t>(TALENTS));
    EXPECT_LE(models().getUserModel()->knownUsers(), before + TALENTS) << "board " << time;
  }
  // The other side of the rule: forgetting must spare the board that is current, down to its last
  // talent.
  const std::uint64_t last = ranks().getTarentoList().back().userid;
  EXPECT_EQ(models().getUserModel()->getDisplayedInfo(last).name, "达人");
}

TEST_F(Rankings, LastMonthsPrizeIsClaimedOnceAndTheSecondClaimIsRefusedWithItsCode) {
  ask(EVT_RANK_RECHARGE_AWARD_CONFIG);
  EXPECT_THAT(log.take(), ElementsAre("SHOW_RANK_RECHARGE_AWARD_DIALOG"));
  EXPECT_EQ(ranks().getRechargeAwardConfig().size(), 5);
  EXPECT_EQ(ranks().getUltPayRanking(), 3);

  ask(EVT_GET_RANK_RECHARGE_AWARD);
  // The order counts: the claim is finished first, then props and VIP status are asked for again.
  // The refused claim below ends with its code and asks for neither.
  EXPECT_THAT(log.take(), ElementsAre("EVT_RANK_RECHARGE_AWARD_BEGIN", "EVT_RANK_RECHARGE_AWARD_FINISH 0",
                                      "EVT_GET_PROPS_INFO", "EVT_GET_VIP_INFO"));
  ask(EVT_GET_RANK_RECHARGE_AWARD);
  EXPECT_THAT(log.take(), ElementsAre("EVT_RANK_RECHARGE_AWARD_BEGIN", "EVT_RANK_RECHARGE_AWARD_FAILED 1"));
  EXPECT_FALSE(shows("奖励已经领取过了")) << "the dialog words it";
}

TEST_F(Rankings, RefusalsToastLeaveTheModelAndALostLoginOnlyOpensTheErrorDialog) {
  ask(EVT_GET_RANK_LIST);
  // Drops the events of the good board, whose kind 2 must outlast the refusals that follow.
  log.take();
  const std::tuple<Event<>, const char*, const char*> refused[] = {
      {EVT_GET_RANK_MONEY_LIST, "/rankinfo", "获取排行榜信息失败"},
      {EVT_GET_RANK_TARENTO, "/achivement/list", "获取达人排行信息失败"},
      {EVT_RANK_RECHARGE_AWARD_CONFIG, "/purrank/config", "获取充值排行榜奖励配置信息失败"}};
  // The toast is the client's own wording for the request and differs from the reason sent by the
  // server. A refusal also announces no window and still has to take the overlay down.
  for (const auto& [event, path, toast] : refused) {
    webServer.amend(path, engine::Value{{"code", 7}, {"reason", "维护中"}});
    ask(event);
    EXPECT_TRUE(shows(toast)) << event.name;
    EXPECT_THAT(log.take(), testing::IsEmpty());
    EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  }
  EXPECT_EQ(ranks().getRankType(), 2) << "the old board stays";

  webServer.amend("/purrank/award", engine::Value{{"code", -100}, {"reason", "账号已冻结"}});
  ask(EVT_GET_RANK_RECHARGE_AWARD);
  // Code -100 takes another path than an ordinary refusal: the common error event comes in place
  // of the failed one, so the claim is not reported twice.
  EXPECT_THAT(log.take(), ElementsAre("EVT_RANK_RECHARGE_AWARD_BEGIN", "EVT_COMMON_ERROR"));
}

}  // namespace
