// The prop controller against the stand-ins: the bag after the login, the erasers, the pauses and the horns.
#include <gmock/gmock.h>

#include "Core/App.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/RemoteModel.h"
#include "Models/Social/HornModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/MessageIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using support::Person;
using support::WebFault;
using testing::ElementsAre;
using testing::IsEmpty;

PropsModel& props() { return *models().getPropsModel(); }
// Reads the one shared overlay, so a wait begun by any feature counts here, not just one begun for
// props.
bool waits() { return WaitingLayer::sharedInstance()->isShowing(); }

HornRequest horn(const std::string& text) { return {.type = 1, .content = text}; }

class Props : public support::OnlineTest {
 protected:
  // The change goes into the account before the launch, so the bag fetched by the login already
  // carries it. A change made after this returns stays unknown to the models until the next
  // refresh, which some tests rely on. An empty function is skipped, because calling one would
  // throw.
  void logIn(const std::function<void(Person&)>& change = {}) {
    if (change) account.change(change);
    launchLoggedIn();
    until([] { return models().getRemoteModel()->getHasPropData(); }, "the bag");
    // The game server's answer to the login takes the overlay away: it must not come during a test of the overlay.
    until([this] { return gameServer.isLoggedIn() && app->connectProxy->isLogin(); }, "the game server's login");
    step();
  }
  /// The bag as the server next lists it.
  void fetch() {
    // The login has already asked for the bag, so the wait compares with the number of calls so
    // far and not with zero.
    const std::size_t before = webServer.calls("/package").size();
    dispatchEvent(EVT_GET_PROPS_INFO, true);
    // The count rises as soon as the server has the request, before the reply is handled. The end
    // of the overlay stands for the handled reply, so both are needed.
    until([&] { return webServer.calls("/package").size() > before && !waits(); }, "the bag's answer");
    step();
  }

  support::EventLog events;
};

TEST_F(Props, TheLoginFetchesTheBagAndTheTickets) {
  logIn([](Person& player) { player.hold(PropId::DoubleScore).seconds = 3 * 3600; });
  EXPECT_EQ(props().getPropNum(PropId::Horn), 2);
  EXPECT_EQ(props().getPropNum(PropId::ExchangeCoupon), 120);
  // The card starts with 10800 seconds. The check accepts anything above 10740, which leaves a
  // minute for the login itself.
  EXPECT_GT(props().getPropTimeLeft(PropId::DoubleScore), 3 * 3600 - 60);
  EXPECT_EQ(models().getTicketModel()->getTicketInfos().size(), 1u);
  EXPECT_FALSE(waits());
}

TEST_F(Props, OnlyARefreshWithoutDataShowsTheOverlay) {
  logIn();
  // The first pass sends the event without data and expects the overlay, the second sends false
  // and expects none. In the second pass the closing wait is met at once.
  for (const bool silent : {false, true}) {
    // A stalled reply keeps the request open, so the overlay can be looked at before an answer
    // could take it away.
    webServer.misbehave(WebFault::Stall, "/package");
    silent ? dispatchEvent(EVT_GET_PROPS_INFO, false) : dispatchEvent(EVT_GET_PROPS_INFO);
    step();
    EXPECT_EQ(waits(), !silent) << silent;
    webServer.behave();
    until([] { return !waits(); }, "the overlay gone");
  }
}

TEST_F(Props, TheBagsLinkRefreshesFirstAndThenOpensTheUserCentreOnTheBag) {
  logIn();
  // Changed after the login on purpose: the model still holds two horns, so a count of seven can
  // only come from the refresh that the link starts.
  account.change([](Person& player) { player.hold(PropId::Horn).num = 7; });
  std::vector<std::string> seen;
  events.watch(NTF_GET_PROPS_INFO_FINISH);
  events.watchData(NTF_SHOW_USERCENTER);
  dispatchEvent(EVT_SHOW_USERCENTER_BAG);
  EXPECT_FALSE(waits());
  // Taking the events empties the log, and the two may arrive in different rounds of the wait.
  // They are gathered in a list of their own, which also keeps their order for the check.
  until(
      [&] {
        std::ranges::move(events.take(), std::back_inserter(seen));
        return seen.size() >= 2;
      },
      "the answer");
  EXPECT_THAT(seen, ElementsAre("NTF_GET_PROPS_INFO_FINISH", "NTF_SHOW_USERCENTER 3"));
  EXPECT_EQ(props().getPropNum(PropId::Horn), 7);
  // A later refresh of its own opens nothing.
  fetch();
  // The wish to open the bag is used up by the refresh it belonged to. If it stayed set, each
  // later refresh would open the user centre again.
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_PROPS_INFO_FINISH"));
}

// One row for each eraser: the event that uses it, the record to set up, and what the reply must
// lead to. The kind is the number the result dialog is opened with, and it also picks the list of
// granted props to compare, 0 for the score and 1 for the record.
struct Erasure {
  const char* name;
  Event<> request;
  int eraser;
  std::function<void(Person&)> record;
  int kind;
  std::vector<int> granted;
  const char* path;
};

class Erasers : public Props, public testing::WithParamInterface<Erasure> {};

TEST_P(Erasers, TheRecordIsResetTheProtectionGrantedAndTheBagRefreshed) {
  const Erasure& erasure = GetParam();
  logIn([&](Person& player) {
    // Exactly one eraser is held, so a count of zero later shows both that it was spent and that
    // the bag was fetched again.
    player.hold(erasure.eraser).num = 1;
    erasure.record(player);
  });
  events.watchData(NTF_SHOW_USEERASE_DIALOG);
  events.watch(NTF_MY_INFO_UPDATE);
  dispatchEvent(erasure.request);
  until([&] { return webServer.calls(erasure.path).size() == 1 && !waits(); }, "the eraser's answer");
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_MY_INFO_UPDATE", fmt::format("NTF_SHOW_USEERASE_DIALOG {}", erasure.kind)));
  // Both rows must end with a score of zero. The first starts from -340, while the second leaves
  // the score as the account has it and expects the record's reset to clear it too.
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().score, 0);
  const RemoteModel* remote = models().getRemoteModel();
  std::vector<int> granted;
  for (const auto& prop : erasure.kind == 0 ? remote->getScoreEraseProps() : remote->getGameRecordEraseProps())
    granted.push_back(prop.id);
  EXPECT_EQ(granted, erasure.granted);
  // The refresh of the bag follows the eraser's own answer, so the spent eraser may show up later
  // than the dialog's event and needs a wait of its own.
  until([&] { return props().getPropNum(erasure.eraser) == 0; }, "the eraser spent in the bag");
  // A protection of two hours is 7200 seconds, so this leaves 100 seconds for the answer and the
  // refresh.
  for (const int id : erasure.granted) EXPECT_GT(props().getPropTimeLeft(id), 7100) << id;
}

INSTANTIATE_TEST_SUITE_P(Kinds, Erasers,
                         testing::Values(Erasure{"Score",
                                                 EVT_USE_SCORECLEAR_PROP,
                                                 PropId::ScoreEraser,
                                                 [](Person& player) { player.score = -340; },
                                                 0,
                                                 {PropId::Amulet},
                                                 "/reset/score"},
                                         Erasure{"Record",
                                                 EVT_USE_RECORDCLEAR_PROP,
                                                 PropId::RecordEraser,
                                                 [](Person&) {},
                                                 1,
                                                 {PropId::DoubleScore, PropId::Amulet},
                                                 "/reset/record"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Props, TheEscapeEraserResetsTheEscapesAndSaysSo) {
  // Two erasers and one use must leave one. The count is read right after the toast, so it has to
  // be correct by the time the toast is seen.
  logIn([](Person& player) {
    player.hold(PropId::EscapeEraser).num = 2;
    player.escapes = 4;
  });
  events.watch(NTF_USE_ESCAPE_PROP_FINISH);
  dispatchEvent(EVT_USE_ESCAPECLEAR_PROP);
  until("逃跑已清零，快快开始游戏吧。");
  EXPECT_THAT(events.take(), ElementsAre("NTF_USE_ESCAPE_PROP_FINISH"));
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().escape, 0);
  EXPECT_EQ(props().getPropNum(PropId::EscapeEraser), 1);
  EXPECT_FALSE(waits());
}

TEST_F(Props, ARefusedEraserChangesNothingAndToastsTheReason) {
  // The account is given escapes to clear but no eraser, so the server refuses. Its reason must
  // reach both the toast and the event's data, and the four escapes must stay.
  logIn([](Person& player) { player.escapes = 4; });
  events.watchData(NTF_USE_ESCAPE_PROP_FAILED);
  dispatchEvent(EVT_USE_ESCAPECLEAR_PROP);
  until("您没有该道具");
  EXPECT_THAT(events.take(), ElementsAre("NTF_USE_ESCAPE_PROP_FAILED 您没有该道具"));
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().escape, 4);
  EXPECT_FALSE(waits());
}

TEST_F(Props, EveryWebFaultOfEveryRequestEndsWithoutTheOverlay) {
  logIn([](Person& player) {
    player.score = -10;
    // Five erasers for the five faults below. A fault may spoil only the reply after the server
    // has spent the eraser, and the next run still needs one.
    player.hold(PropId::ScoreEraser).num = 5;
    player.hold(PropId::Amulet).seconds = 600;
  });
  // Each path stands beside the event that leads to it, so that the fault is set on the very
  // request that the event sends.
  const Request requests[] = {
      {"/package", [] { dispatchEvent(EVT_GET_PROPS_INFO); }},
      {"/reset/score", [] { dispatchEvent(EVT_USE_SCORECLEAR_PROP); }},
      {"/timeprop/pause", [] { dispatchEvent(EVT_PAUSE_PROP_TIME, PropId::Amulet); }},
  };
  expectEachFaultLiftsTheOverlay(
      requests, {WebFault::Refuse, WebFault::Cut, WebFault::Garble, WebFault::Empty, WebFault::Mutate});
}

TEST_F(Props, SeededMutationsOfEveryReplyCrashNothingAndLeaveNoOverlay) {
  logIn([](Person& player) {
    player.score = -10;
    player.escapes = 3;
    // The same resets are asked for again and again, and a good stock keeps them from being
    // refused merely because the erasers have run out.
    for (const int eraser : {PropId::ScoreEraser, PropId::EscapeEraser, PropId::RecordEraser})
      player.hold(eraser).num = 20;
    player.hold(PropId::Amulet).seconds = 6000;
  });
  const Request requests[] = {
      {"/package", [] { dispatchEvent(EVT_GET_PROPS_INFO); }},
      {"/reset/escape", [] { dispatchEvent(EVT_USE_ESCAPECLEAR_PROP); }},
      {"/reset/score", [] { dispatchEvent(EVT_USE_SCORECLEAR_PROP); }},
      {"/reset/record", [] { dispatchEvent(EVT_USE_RECORDCLEAR_PROP); }},
      {"/timeprop/pause", [] { dispatchEvent(EVT_PAUSE_PROP_TIME, PropId::Amulet); }},
  };
  expectEachMutationLiftsTheOverlay(requests, 6);
  fetch();
  // A sound reply afterwards puts the bag right again.
  EXPECT_EQ(props().getPropNum(PropId::Horn), 2);
}

TEST_F(Props, APauseFreezesTheTimersAndKeepsTheWeeksPausesLeft) {
  logIn([](Person& player) {
    player.hold(PropId::Amulet).seconds = 5000;
    // One pause is taken from the week's three, so the VIP model must say two afterwards.
    player.pausesLeft = 3;
  });
  events.watch(NTF_PAUSE_PROP_TIME_BEGIN, NTF_PAUSE_PROP_TIME_END);
  dispatchEvent(EVT_PAUSE_PROP_TIME, PropId::Amulet);
  EXPECT_FALSE(waits());
  until([] { return props().isPropForzen(PropId::Amulet); }, "the pause");
  EXPECT_THAT(events.take(), ElementsAre("NTF_PAUSE_PROP_TIME_BEGIN", "NTF_PAUSE_PROP_TIME_END"));
  EXPECT_EQ(webServer.calls("/timeprop/pause").at(0)["propid"], "1013");
  EXPECT_EQ(models().getVIPModel()->getMyPauseTime(), 2);
  // The remaining time is read once and compared after five seconds. A running timer would have
  // lost five by then, a frozen one must show the same number.
  const int left = props().getPropTimeLeft(PropId::Amulet);
  wait(5);
  EXPECT_EQ(props().getPropTimeLeft(PropId::Amulet), left);
}

TEST_F(Props, TheServersTimersRunOnTheGamesClockUnlessPaused) {
  logIn([](Person& player) {
    player.hold(PropId::DoubleScore).seconds = 5000;
    player.hold(PropId::Amulet).seconds = 5000;
    player.hold(PropId::Amulet).paused = true;
  });
  wait(100);
  // The bag is fetched again so that the times checked are the server's own and not just those
  // counted down since the login.
  fetch();
  // 5000 less the 100 seconds waited gives at most 4900. The lower bound leaves 20 seconds more
  // for the login and the fetch. The paused card must still have all its 5000.
  EXPECT_LE(props().getPropTimeLeft(PropId::DoubleScore), 4900);
  EXPECT_GT(props().getPropTimeLeft(PropId::DoubleScore), 4880);
  EXPECT_EQ(props().getPropTimeLeft(PropId::Amulet), 5000);
}

class Horns : public Props {
 protected:
  // The games are made up of wins, losses and escapes. With the last two at zero, the argument is
  // the whole number of games: 9 is one too few for a horn, 10 is just enough.
  void logInWith(int games) {
    logIn([games](Person& player) {
      player.wins = games;
      player.losses = player.escapes = 0;
    });
  }
  std::size_t sent() const { return gameServer.requests(MsgId::REQUseHorn).size(); }
};

TEST_F(Horns, FewerThanTenGamesSendNothing) {
  logInWith(9);
  dispatchEvent(EVT_USE_HORN, horn("大家好"));
  until("您的游戏局数不足，无法发送喇叭");
  // Gives a request sent by mistake the time to arrive. Without it the count of zero could be read
  // too early and prove nothing.
  serve(1);
  EXPECT_EQ(sent(), 0u);
}

TEST_F(Horns, OnlyTheServersSuccessCountsTheHorn) {
  logInWith(10);
  models().getLocalStorageModel()->setChatText("大家好");
  events.watch(NTF_UPDATE_HORN_COUNT);
  dispatchEvent(EVT_USE_HORN, horn("大家好"));
  // Read straight after the event: sending alone must not lower the count, only the server's
  // answer does.
  EXPECT_EQ(props().getPropNum(PropId::Horn), 2);
  until([&] { return props().getPropNum(PropId::Horn) == 1; }, "the horn counted");
  EXPECT_EQ(sent(), 1u);
  EXPECT_THAT(events.take(), ElementsAre("NTF_UPDATE_HORN_COUNT"));
  EXPECT_EQ(models().getLocalStorageModel()->getChatText(), "");
  // Four seconds is longer than the timeout, which the next test finds between 2.5 and 3.5
  // seconds. The answer must have ended the wait, or the toast would come now.
  wait(4);
  EXPECT_FALSE(shows("喇叭发送超时。"));
}

TEST_F(Horns, NoAnswerTimesOutAndALateOneStillCounts) {
  logInWith(10);
  gameServer.silenceHorns();
  dispatchEvent(EVT_USE_HORN, horn("大家好"));
  wait(2.5f);
  EXPECT_FALSE(shows("喇叭发送超时。"));
  // Nothing may show after 2.5 seconds, and the toast must come within one more. A change to the
  // timeout has to keep to this window or change both tests that wait it out.
  until("喇叭发送超时。", 1);
  EXPECT_EQ(props().getPropNum(PropId::Horn), 2);
  // The result 0 is the success. The timeout ends the waiting but must not make the model deaf to
  // the answer, since the server has by then used up the horn.
  ACKUseHorn late;
  late.set_result_id(0);
  gameServer.send(MsgId::ACKUseHorn, late);
  until([&] { return props().getPropNum(PropId::Horn) == 1; }, "the late answer counted");
}

TEST_F(Horns, RefusalsThreeToFiveAreToastedAndEndTheWait) {
  logInWith(10);
  const std::pair<int, const char*> refusals[] = {
      {3, "游戏局数过少"}, {4, "您已被禁言"}, {5, "发送过于频繁，请稍后再试"}};
  // The refusals come one after another in a single session, so each must leave the controller
  // ready to send the next horn.
  for (const auto& [result, text] : refusals) {
    gameServer.refuse(MsgId::REQUseHorn, result);
    dispatchEvent(EVT_USE_HORN, horn("大家好"));
    until(text);
  }
  // Long enough for the last horn's timeout to have run out, had the refusal not ended it.
  wait(3.5f);
  EXPECT_FALSE(shows("喇叭发送超时。"));
  EXPECT_EQ(props().getPropNum(PropId::Horn), 2);
}

TEST_F(Horns, AHornWithoutALineIsOnlyKept) {
  logInWith(10);
  events.watch(NTF_SHOW_BARRAGE_HORN);
  // The cache may already hold horns from the login, so the test counts from what is there.
  const std::size_t before = models().getHornModel()->getCachedHorn().size();
  dispatchEvent(NTF_NEW_HORN, ZZHORNINFO{});
  EXPECT_EQ(models().getHornModel()->getCachedHorn().size(), before + 1);
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(Horns, AStrangersHornIsOnlyKept) {
  logInWith(10);
  events.watch(NTF_SHOW_BARRAGE_HORN);
  const std::size_t before = models().getHornModel()->getCachedHorn().size();
  // A copy of a known bot with another id. This horn does have a text, unlike the one in the test
  // above, so it is the unknown sender alone that keeps it off the screen.
  Person stranger = support::BOTS[0];
  stranger.id = 9'000'001;
  gameServer.broadcastHorn(stranger, "路过");
  until([&] { return models().getHornModel()->getCachedHorn().size() == before + 1; }, "the horn kept");
  EXPECT_THAT(events.take(), IsEmpty());
}

}  // namespace
