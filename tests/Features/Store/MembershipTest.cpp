/*
 * Exercises the membership's requests to the web server, from the event that sends each one to the
 * model, the notices and the waiting overlay that it leaves. The tests change the server's side
 * through account and webServer, dispatch an event, poll until the effect shows and then compare
 * the EventLog with the exact notices expected. The model is the client's copy and changes only
 * when a reply is read or a test sets it, so the two sides can differ on purpose. The later tests
 * run the requests through damaged, stalled and missing replies and check that the overlay doesn't
 * stay up.
 */
#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/Replays.h"
#include "Support/EventLog.h"
#include "Support/RunTest.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds: 43200, the time from the tests' start at noon to midnight.
constexpr int HALF_A_DAY = 12 * 3600;

class Membership : public support::OnlineTest {
 protected:
  VIPModel* vip() const { return models().getVIPModel(); }
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  // The server keeps its calls for the whole test, those of the login included, so most tests
  // compare with a count taken beforehand.
  std::size_t callsOf(const std::string& path) const { return webServer.calls(path).size(); }
  void becomeMember(int level) {
    // Changes only the server's account. Called before the login, so that the login already finds
    // a member.
    account.setMembership({.type = 2, .level = level, .growth = 2000, .end = "2024-06-20 12:00:00", .bought = true});
  }
};

TEST_F(Membership, TheLoginFetchesTheConfigurationThePrivilegesAndTheTrialQuietly) {
  launchLoggedIn();
  EXPECT_EQ(vip()->getVIPBestLevel(), 7);
  EXPECT_TRUE(vip()->getIsFirstBuy());
  EXPECT_FALSE(vip()->getHaveAward());
  EXPECT_EQ(vip()->getExperienceInfo().status, 0);
  EXPECT_EQ(vip()->getExperienceInfo().options.size(), 9);
  EXPECT_EQ(callsOf("/vip/get/privilegeinfo"), 1);
  EXPECT_THAT(vip()->getMyPrivilegesInfo(), IsEmpty());

  // Asked for quietly, the offer opens no page.
  support::EventLog events;
  events.watch(NTF_MY_INFO_UPDATE, NTF_VIP_EXP_OPTIONS_FINISH);
  dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 0);
  // The login asked once, so this is the second call, and the one that opens the page is the
  // third.
  until([&] { return callsOf("/vip/exper/info") == 2; }, "the offer");
  // Gives an unwanted notice time to arrive before the log is read.
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_MY_INFO_UPDATE"));
  dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 1);
  until([&] { return callsOf("/vip/exper/info") == 3; }, "the offer asked for");
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_MY_INFO_UPDATE", "NTF_VIP_EXP_OPTIONS_FINISH"));
  EXPECT_FALSE(waits());
}

TEST_F(Membership, AMembershipBoughtIsWhatTheServerReportsAfterwards) {
  launchLoggedIn();
  // Only the server's account gets the coins; the order below goes out without the client's purse
  // being raised.
  account.change([](support::Person& player) { player.coins = 5000; });
  dispatchEvent(EVT_BUY_PROPS, ShopOrder{.itemId = "pm_vip_mon", .num = 2});
  until([&] { return vip()->getMyVIPValid(); }, "the membership");

  // Empties the client's copy, so that a valid membership afterwards can only come from the
  // server's report.
  vip()->setVIPInfo({});
  support::EventLog events;
  events.watch(NTF_GET_VIP_INFO_BEGIN, NTF_GET_VIP_INFO_FINISH, NTF_GET_VIP_INFO_FAILED, NTF_MY_INFO_UPDATE);
  dispatchEvent(EVT_GET_VIP_INFO);
  until([&] { return vip()->getMyVIPValid(); }, "the membership reported");
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_VIP_INFO_BEGIN", "NTF_GET_VIP_INFO_FINISH", "NTF_MY_INFO_UPDATE"));
  EXPECT_EQ(vip()->getMyVIPType(), VipType::Month);
  EXPECT_EQ(vip()->getMyVIPLevel(), 2);
  EXPECT_EQ(vip()->getMyVIPGrowingPoint(), 620);
  // The seconds are left open, because they depend on how long the run took to reach the purchase.
  EXPECT_THAT(vip()->getEndDate(), testing::StartsWith("2024-08-03 12:00:")) << "two months from the purchase";

  // The first purchase is over.
  dispatchEvent(EVT_GET_VIP_CONFIG);
  // The configuration carries this flag too, so it is fetched afresh and waited for.
  until([&] { return !vip()->getIsFirstBuy(); }, "the first purchase over");
  EXPECT_EQ(vip()->getVIPBestLevel(), 7);
}

TEST_F(Membership, AFailedStateIsOnlyReported) {
  launchLoggedIn();
  support::EventLog events;
  events.watch(NTF_GET_VIP_INFO_FINISH, NTF_GET_VIP_INFO_FAILED, EVT_COMMON_ERROR, EVT_COMMON_ERROR_CODE);
  const auto refuse = [this] { webServer.amend("/vip/info", {{"code", 3}, {"reason", "不行"}}); };
  // Elsewhere -101 is the code that asks for a new login; for this request it must lead to the
  // plain failure notice like the other two.
  const auto loseLogin = [this] { webServer.amend("/vip/info", {{"code", -101}, {"reason", "过期"}}); };
  const auto stayMute = [this] { webServer.misbehave(support::WebFault::Refuse, "/vip/info"); };
  // Each lambda has a type of its own, so they are wrapped in std::function to fit into one list.
  for (const std::function<void()>& fail :
       {std::function<void()>(refuse), std::function<void()>(loseLogin), std::function<void()>(stayMute)}) {
    fail();
    const auto before = callsOf("/vip/info");
    std::vector<std::string> seen;
    dispatchEvent(EVT_GET_VIP_INFO);
    // Taking the events empties the log, so the condition collects them in seen before it tests;
    // otherwise the notice that ends the wait would be lost to the check below.
    until([&] { return std::ranges::move(events.take(), std::back_inserter(seen)), !seen.empty(); }, "the failure");
    wait(1);
    webServer.behave();
    // Adds whatever came in the second after the first notice, so that a second one would break
    // the exact match.
    std::ranges::move(events.take(), std::back_inserter(seen));
    EXPECT_THAT(seen, ElementsAre("NTF_GET_VIP_INFO_FAILED"));
    // Leaves the number of tries open and asks only that the request really went out.
    EXPECT_GT(callsOf("/vip/info"), before);
    EXPECT_FALSE(waits());
  }
}

TEST_F(Membership, AConfigurationThatKeepsFailingIsAskedForThreeTimesMoreAndThenALoginAgain) {
  launchLoggedIn();
  support::EventLog events;
  events.watchData(EVT_COMMON_ERROR, [](const ErrorNotice& error) { return error.code; });
  webServer.amend("/vip/config", {{"code", 5}, {"reason", "忙"}});
  const auto before = callsOf("/vip/config");
  dispatchEvent(EVT_GET_VIP_CONFIG);
  // The take in the condition drops the notice that ends the wait, so the check further down sees
  // only the second one.
  until([&] { return !events.take().empty(); }, "the request to log in again");
  // The first request and three repeats.
  EXPECT_EQ(callsOf("/vip/config"), before + 4);
  // The levels read at login stay in force while the configuration can't be fetched.
  EXPECT_EQ(vip()->getVIPBestLevel(), 7);

  // The failures count over the whole run.
  dispatchEvent(EVT_GET_VIP_CONFIG);
  // The count of failures isn't reset by the login request, so this failure brings no repeats: one
  // call, and at once the next request to log in.
  until([&] { return callsOf("/vip/config") == before + 5; }, "one more try");
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("EVT_COMMON_ERROR -101"));
  // Checked again after the pause, as a late repeat would only show by now.
  EXPECT_EQ(callsOf("/vip/config"), before + 5);
}

TEST_F(Membership, TheMembersGiftBagIsTakenOnce) {
  // Has to come before the login, which reads the level that decides the bag.
  becomeMember(3);
  launchLoggedIn();
  support::EventLog events;
  events.watch(NTF_MY_INFO_UPDATE);
  events.watchData(EVT_GET_PROPS_INFO);
  events.watchData(NTF_OPEN_GET_PROP_ANIMATION);
  const std::int64_t before = beans();
  // The horns are counted on the server's account, while the beans are read from the client's
  // model.
  const int horns = account.player().hold(PropId::Horn).num;
  dispatchEvent(EVT_GET_VIP_AWARD_INFO);
  until([&] { return vip()->getHaveAward(); }, "the gift bag taken");
  EXPECT_EQ(beans(), before + 6000);
  EXPECT_EQ(account.player().hold(PropId::Horn).num, horns + 3) << "the bag's props reach the bag";
  // The order is fixed: the purse is updated first, then the props are asked for, and the
  // animation comes last.
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_MY_INFO_UPDATE", "EVT_GET_PROPS_INFO true", "NTF_OPEN_GET_PROP_ANIMATION 0"));
  EXPECT_FALSE(waits());

  dispatchEvent(EVT_GET_VIP_AWARD_INFO);
  // The refusal comes as a text on the screen; neither the purse nor the log may change.
  until("您今天已经领取过会员礼包了");
  EXPECT_THAT(events.take(), IsEmpty());
  EXPECT_EQ(beans(), before + 6000);
  EXPECT_FALSE(waits());

  // A bag without beans leaves the purse alone.
  webServer.answer("/vip/award", R"({"code":0})");
  dispatchEvent(EVT_GET_VIP_AWARD_INFO);
  until([&] { return !events.take().empty(); }, "the second bag");
  wait(1);
  EXPECT_EQ(beans(), before + 6000);
}

TEST_F(Membership, ChosenPrivilegesAreTriedForTheDayAndSavedWithTheirEnd) {
  launchLoggedIn();
  LocalStorageModel* storage = models().getLocalStorageModel();
  const std::uint64_t me = models().getUserModel()->getMyUserId();
  // An account that logged in by name and password is saved.
  storage->setRecordLogin("柚子", "secret");
  storage->saveRecordAccountInfo({.accountName = "柚子", .userId = me});
  support::EventLog events;
  events.watch(EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH, NTF_VIP_EXP_OPTIONS_FINISH);
  // The order 16, 11 isn't sorted, which lets the checks below show that the model and the request
  // both keep it.
  dispatchEvent(EVT_VIP_EXP_CONFIRM_OPTIONS, std::vector<int>{16, 11});
  until("领取成功（当天生效）");
  until([&] { return vip()->isPrivilegeIdValid(11); }, "the privileges");
  EXPECT_TRUE(vip()->isPrivilegeIdValid(16));
  EXPECT_FALSE(vip()->isPrivilegeIdValid(12));
  EXPECT_THAT(events.take(), ElementsAre("EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH", "NTF_VIP_EXP_OPTIONS_FINISH"));
  EXPECT_EQ(vip()->getExperienceInfo().status, ZZVIPEXPERIENCEINFO::TakenToday);
  EXPECT_THAT(vip()->getVIPExpPrivilegeIds(), ElementsAre(16, 11));
  const auto posted = webServer.calls("/vip/exper/reward");
  // The first call is read next, so there must be exactly one.
  ASSERT_EQ(posted.size(), 1);
  std::vector<std::string> ids;
  // The name id occurs once for each privilege, so the parameters are joined in order instead of
  // being looked up by name.
  for (const auto& [name, id] : posted[0].parameters) ids.push_back(name + "=" + id);
  EXPECT_THAT(ids, ElementsAre("id=16", "id=11"));

  // The saved account keeps when they end, at midnight, so that the next start finds them valid.
  const auto saved = storage->getAccountInfo(me).privileges;
  ASSERT_EQ(saved.size(), 2);
  for (const auto& privilege : saved) {
    // The time left shrinks while the test runs and gets a minute's room; the deadline is a fixed
    // moment and may be off by one second only.
    EXPECT_NEAR(privilege.timeleft, HALF_A_DAY, 60);
    EXPECT_NEAR(privilege.deadlinetime, support::START_TIME + HALF_A_DAY, 1);
  }
  EXPECT_FALSE(waits());
}

TEST_F(Membership, TheWeekOnTrialMakesAMemberOrReportsTheRefusal) {
  launchLoggedIn();
  support::EventLog events;
  events.watch(NTF_GET_VIP_EXPERIENCE_BEGAN, NTF_GET_VIP_EXPERIENCE_FINISH, NTF_MY_INFO_UPDATE, EVT_GET_TASK_LIST);
  // Writes beans, first prop and number of props: "0 3003x1 1" stands for no beans and a single
  // entry, one piece of 3003. An empty list would throw at at(0).
  events.watchData(NTF_OPEN_CONGRADULATE_AWARD, [](const KAWARDINFO& award) {
    return fmt::format("{} {}x{} {}", award.money, award.awardList.at(0).id, award.awardList.at(0).num,
                       award.awardList.size());
  });
  events.watchData(NTF_GET_VIP_EXPERIENCE_FAILED,
                   [](const TrialRefusal& failure) { return fmt::format("{} {}", failure.code, failure.message); });
  dispatchEvent(EVT_GET_VIP_EXPERIENCE);
  until([&] { return vip()->getMyVIPValid(); }, "the week on trial");
  wait(1);
  // The purse and the award are announced before the finish, and the list of tasks is asked for
  // after it.
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_VIP_EXPERIENCE_BEGAN", "NTF_MY_INFO_UPDATE",
                                         "NTF_OPEN_CONGRADULATE_AWARD 0 3003x1 1", "NTF_GET_VIP_EXPERIENCE_FINISH",
                                         "EVT_GET_TASK_LIST"));
  EXPECT_FALSE(vip()->getIsFirstBuy());

  webServer.amend("/reward/weekvip", {{"code", 7}, {"reason", "已经体验过了"}});
  dispatchEvent(EVT_GET_VIP_EXPERIENCE);
  std::vector<std::string> seen;
  until([&] { return std::ranges::move(events.take(), std::back_inserter(seen)), !seen.empty(); }, "the refusal");
  wait(1);
  // The start is published before the reply is in, so it is seen alone; the refusal turns up in
  // the second take.
  EXPECT_THAT(seen, ElementsAre("NTF_GET_VIP_EXPERIENCE_BEGAN"));
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_VIP_EXPERIENCE_FAILED 7 已经体验过了"));
  // The server's reason travels in the notice only and isn't put on the screen by the request
  // itself.
  EXPECT_FALSE(shows("已经体验过了"));
}

// The replays kept, and so the number that the list's banner gives, follow the privileges of the member's level.
TEST_F(Membership, AMemberKeepsTheReplaysThatThePrivilegesOfHisLevelPromise) {
  launchLoggedIn();
  // Asks the server anew at each call. The callback writes into a local variable, so the lambda
  // must wait for the reply before it returns.
  const auto keptReplays = [this] {
    std::optional<GetGameVideoListResult> list;
    webManager().doGetGameVideoList([&](const GetGameVideoListResult& result) { list = result; });
    until([&] { return list.has_value(); }, "the list of replays");
    return list->maxnum;
  };
  EXPECT_EQ(keptReplays(), 10);
  // Only the server's account changes and the client isn't told, so the rise from 10 to 20 comes
  // from the server's reply.
  account.change([](support::Person& player) {
    player.membership = {.type = 2, .level = 1, .growth = 10, .end = "2024-07-03 12:00:00"};
  });
  EXPECT_EQ(keptReplays(), 20);
}

/// Each membership request and what sends it.
const std::vector<std::pair<std::string, std::function<void()>>>& membershipRequests() {
  // Built once, at the first call, and shared from then on. The request for /vip/info is left out
  // because it reports a failure with a notice of its own and not with the common message.
  static const std::vector<std::pair<std::string, std::function<void()>>> requests{
      {"/vip/config", [] { dispatchEvent(EVT_GET_VIP_CONFIG); }},
      {"/vip/award", [] { dispatchEvent(EVT_GET_VIP_AWARD_INFO); }},
      {"/reward/weekvip", [] { dispatchEvent(EVT_GET_VIP_EXPERIENCE); }},
      {"/vip/exper/info", [] { dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 1); }},
      {"/vip/exper/reward", [] { dispatchEvent(EVT_VIP_EXP_CONFIRM_OPTIONS, std::vector<int>{8}); }},
      {"/vip/get/privilegeinfo", [] { dispatchEvent(EVT_GET_MY_PRIVILEGES_INFO); }},
  };
  return requests;
}

// Five faults on six requests make thirty rounds. Each expects one common message with code -10,
// and the model must come out of them all as it went in.
TEST_F(Membership, EachWebFaultOnEachRequestGivesOneMessageAndLeavesNoOverlay) {
  launchLoggedIn();
  // A stalled request gives up quickly, so that stalling each one costs little.
  engine::http().limitTimeouts(std::chrono::milliseconds(250));
  support::EventLog events;
  events.watchData(EVT_COMMON_ERROR_CODE);
  // A copy from before the faults, to compare with at the end.
  const ZZVIPCONFIGINFO config = vip()->getVIPConfigInfo();
  for (const auto fault : {support::WebFault::Refuse, support::WebFault::Stall, support::WebFault::Cut,
                           support::WebFault::Garble, support::WebFault::Empty}) {
    for (const auto& [path, send] : membershipRequests()) {
      SCOPED_TRACE(fmt::format("{} fault {}", path, static_cast<int>(fault)));
      // The fault applies to this path alone and is lifted at the end of the round, so that the
      // rounds don't mix.
      webServer.misbehave(fault, path);
      const auto before = callsOf(path);
      send();
      until([&] { return callsOf(path) > before; }, "the request");
      std::vector<std::string> seen;
      until([&] { return std::ranges::move(events.take(), std::back_inserter(seen)), !seen.empty(); }, "the message");
      // Far longer than the limit of 250 milliseconds, so a second message from the same request
      // would be in by now.
      wait(2);
      std::ranges::move(events.take(), std::back_inserter(seen));
      EXPECT_THAT(seen, ElementsAre("EVT_COMMON_ERROR_CODE -10"));
      EXPECT_FALSE(waits());
      webServer.behave();
    }
  }
  // There is one level for each entry in vippoint, so a configuration overwritten by a damaged
  // reply would show here.
  EXPECT_EQ(vip()->getVIPBestLevel(), config.vippoint.size());
  // The bag and the week on trial were asked for under every fault, yet neither may count as
  // received.
  EXPECT_FALSE(vip()->getHaveAward());
  EXPECT_FALSE(vip()->getMyVIPValid());
}

TEST_F(Membership, MutatedRepliesGiveAtMostOneMessageAndLeaveNoOverlay) {
  launchLoggedIn();
  support::EventLog events;
  events.watchData(EVT_COMMON_ERROR_CODE);
  events.watchData(EVT_COMMON_ERROR, [](const ErrorNotice& error) { return error.code; });
  events.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  events.watch(NTF_GET_VIP_INFO_FAILED);
  std::vector<std::pair<std::string, std::function<void()>>> requests = membershipRequests();
  // Works on a copy of the shared list. Here /vip/info can join, because its own failure notice is
  // watched as well.
  requests.emplace_back("/vip/info", [] { dispatchEvent(EVT_GET_VIP_INFO); });
  // Each round damages other values of the same reply.
  for (int round = 0; round < 4; ++round) {
    for (const auto& [path, send] : requests) {
      SCOPED_TRACE(fmt::format("{} round {}", path, round));
      webServer.misbehave(support::WebFault::Mutate, path);
      const auto before = callsOf(path);
      send();
      until([&] { return callsOf(path) > before; }, "the request");
      // A damaged reply may still be readable and bring no message, so there is nothing certain to
      // poll for and a fixed time passes instead.
      wait(2);
      webServer.behave();
      const std::vector<std::string> seen = events.take();
      // No message is as good as one; two for a single request are too many.
      EXPECT_LE(seen.size(), 1u) << testing::PrintToString(seen);
      // The log joins name and data with a blank, so an entry that ends in a blank carried an
      // empty text.
      for (const std::string& message : seen) EXPECT_THAT(message, testing::Not(testing::EndsWith(" "))) << "no text";
      EXPECT_FALSE(waits());
    }
  }
  // Whatever was read, the player's level stays within the levels read, once the configuration reads whole again:
  // the week on trial has made him a member meanwhile.
  const auto before = callsOf("/vip/config");
  dispatchEvent(EVT_GET_VIP_CONFIG);
  until([&] { return callsOf("/vip/config") > before; }, "the configuration");
  wait(2);
  // Holds for any level that a damaged reply may have set, as the bounds come from the
  // configuration just fetched.
  EXPECT_GE(vip()->getMyVIPLevel(), 0);
  EXPECT_LE(vip()->getMyVIPLevel(), vip()->getVIPBestLevel());
}

// Covers the faults that AFailedStateIsOnlyReported leaves out, which already tries the refused
// connection.
TEST_F(Membership, TheStateUnderEachWebFaultIsOnlyReported) {
  launchLoggedIn();
  engine::http().limitTimeouts(std::chrono::milliseconds(250));
  support::EventLog events;
  events.watch(NTF_GET_VIP_INFO_FINISH, NTF_GET_VIP_INFO_FAILED, EVT_COMMON_ERROR, EVT_COMMON_ERROR_CODE);
  // Tips are watched too, so a text shown to the player would break the match as surely as an
  // error notice.
  events.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  for (const auto fault :
       {support::WebFault::Stall, support::WebFault::Cut, support::WebFault::Garble, support::WebFault::Empty}) {
    SCOPED_TRACE(static_cast<int>(fault));
    webServer.misbehave(fault, "/vip/info");
    dispatchEvent(EVT_GET_VIP_INFO);
    std::vector<std::string> seen;
    until([&] { return std::ranges::move(events.take(), std::back_inserter(seen)), !seen.empty(); }, "the failure");
    wait(1);
    webServer.behave();
    std::ranges::move(events.take(), std::back_inserter(seen));
    EXPECT_THAT(seen, ElementsAre("NTF_GET_VIP_INFO_FAILED"));
    EXPECT_FALSE(waits());
  }
}

}  // namespace
