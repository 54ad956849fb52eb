// The novice course against the stand-in servers: its configuration after the login, the quick start that leads to
// its rooms, the deals and the rewards of its hands.
#include <gmock/gmock.h>

#include "Features/Novice/Rooms/QuickStart.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/GameModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/TableEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Plays the novice course through the real login, hall and table, with a web server that supplies
// configuration, deals and rewards and a game server that should hear nothing of the hands. Tests
// log in with a number of hands already played, which decides whether the quick start leads to the
// course or to the ordinary quick entry. At the table a deal is fetched first and the ready event
// then starts the hand. The course's progress lives in one model, written by the login and by each
// reward, and the tests read it back after each step.
constexpr char QUICK_START[] = "button/btn_hall_quick_enter.png";
constexpr char DEAL_FAILED[] = "获取新手场牌局信息失败";

// Returns a copy of the configuration as it stands at the call, so a test asks anew after a step,
// and a change to the copy counts only once it is set in the model.
GreenHandConfig course() { return models().getGreenHandModel()->getGreenHandConfig(); }

class NoviceCourse : public support::OnlineTest {
 protected:
  /// A player who has played `hands` of the course.
  void logIn(int hands, std::int64_t beans = 20'000) {
    // The account is changed before the launch, since the login is when the client fetches its
    // progress and beans.
    account.change([&](support::Person& player) {
      player.noviceHands = hands;
      player.beans = beans;
    });
    launchLoggedIn();
  }

  void enterRoom() {
    tap(QUICK_START);
    until([] { return models().getTableModel()->getUsers().size() == 4; }, "the novice table's players");
  }

  void askForDeal() {
    dispatchEvent(EVT_GET_PLAYER_CARDS);
    // Gives the web server's reply time to arrive, so that a caller can check the outcome straight
    // away.
    wait(0.3f);
  }

  support::EventLog events;
};

TEST_F(NoviceCourse, ANewPlayersQuickStartLeadsToTheNoviceTableWhereTheWebServerDeals) {
  logIn(0);
  EXPECT_THAT(webServer.calls("/rookie/room/cfg"), SizeIs(1)) << "asked for after the login";
  ASSERT_TRUE(course().has_rookie_room);
  EXPECT_EQ(course().games, 0);
  events.watch(EVT_QUICK_ENTER, EVT_GET_PLAYER_CARD_FINISH, NTF_GAME_START);
  // Logs the process as its number. PROCESS::None comes out as 0, the offer that brings the start
  // button.
  events.watchData(NTF_OPTIONS, [](const ZZOPTIONS& offer) { return static_cast<int>(offer.process.process); });

  enterRoom();
  EXPECT_EQ(std::tuple(models().getSceneType(), models().getRoomType(), models().getPlayType()),
            std::tuple(SCENE_TYPE::Game, ROOMTYPE::GreenHand, PLAYTYPE::Classic));
  // EVT_QUICK_ENTER is watched as well, so this also shows that the ordinary quick entry was not
  // taken on the way.
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 0")) << "the start button";

  askForDeal();
  EXPECT_EQ(webServer.calls("/rookie/game/info").back()["playtype"], "1");
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_PLAYER_CARD_FINISH"));
  dispatchEvent(EVT_READY);
  wait(1);
  EXPECT_THAT(events.take(), ElementsAre("NTF_GAME_START"));
  EXPECT_THAT(models().getGameModel()->getDealCards(LOCAL_SEAT).cardIds, testing::Not(IsEmpty()));
  // The hand has started by now, so a ready request passed on to the game server would already be
  // in its list.
  for (MsgId request : {MsgId::REQReady, MsgId::REQShowMain, MsgId::REQCover, MsgId::REQPlayCards,
                        MsgId::REQFollowCards, MsgId::REQTrusteeship}) {
    EXPECT_THAT(gameServer.requests(request), IsEmpty()) << "the game server hears nothing of a novice hand";
  }

  // Another play type deals from the decks it needs.
  models().setPlayType(PLAYTYPE::OneSet);
  // Entering again starts a game for the new play type, and the deal asked for after it carries
  // that type, 3 in place of 1.
  dispatchEvent(EVT_ENTER_NEW_USER_GAME);
  wait(0.5f);
  askForDeal();
  EXPECT_EQ(webServer.calls("/rookie/game/info").back()["playtype"], "3");
  dispatchEvent(EVT_READY);
  until([] { return models().getGameModel()->getProcess() == PROCESS::Main; }, "the one-deck deal");
  // One deck leaves six cards in the bottom, not the eight of the classic game, although the
  // getter keeps its name.
  EXPECT_THAT(models().getGameModel()->getEight(), SizeIs(6));
}

TEST_F(NoviceCourse, WhenTheCourseIsOverOrTheBeansDoNotFitTheQuickStartQuickEnters) {
  const struct {
    int hands;
    std::int64_t beans;
    bool novice;
  } cases[] = {{0, 20'000, true}, {9, 0, true}, {10, 20'000, false}};
  // The course counts ten hands. After 9 one is still to come, even with no beans at all, and at
  // 10 it is over. Each case is a run of its own, closed at the end so the next login reads the
  // new account.
  for (const auto& [hands, beans, novice] : cases) {
    logIn(hands, beans);
    events.watch(EVT_QUICK_ENTER, EVT_ENTER_NEW_USER_GAME);
    tap(QUICK_START);
    wait(0.5f);
    EXPECT_THAT(events.take(), ElementsAre(novice ? "EVT_ENTER_NEW_USER_GAME" : "EVT_QUICK_ENTER")) << hands;
    close();
  }

  // Rooms of limits that the player's beans do not fit, and sent there all the same.
  logIn(0, 500);
  // Taken once and then changed step by step: the limits below are written into this copy and set
  // in the model each time.
  GreenHandConfig limited = course();
  models().setPlayType(PLAYTYPE::Classic);
  // The player has 500 beans: under the least of 1000 in the first case, over the most of 100 in
  // the second. The refusal has to name the right side.
  for (const auto& [least, most, toast] :
       {std::tuple(1000, -1, "星柚豆不足！"), std::tuple(0, 100, "您星柚豆太多了，请选择更高场次！")}) {
    for (PKROOM& room : limited.rooms) room.money_min = least, room.money_max = most;
    models().getGreenHandModel()->setGreenHandConfig(limited);
    EXPECT_EQ(novice::quickStartRoom(), std::nullopt);
    // The event goes past the quick start's own check, so the entry has to test the limits again
    // and keep the player at home.
    dispatchEvent(EVT_ENTER_NEW_USER_GAME);
    wait(0.5f);
    EXPECT_TRUE(shows(toast));
    EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  }
  // Both limits equal the player's 500 beans, which shows that the bounds themselves are allowed.
  for (PKROOM& room : limited.rooms) room.money_min = 500, room.money_max = 500;
  models().getGreenHandModel()->setGreenHandConfig(limited);
  EXPECT_NE(novice::quickStartRoom(), std::nullopt) << "the limits are the room's own";
  models().getGreenHandModel()->setGreenHandConfig({.has_rookie_room = true, .total = 10});
  EXPECT_EQ(novice::quickStartRoom(), std::nullopt) << "a course without rooms";
}

TEST_F(NoviceCourse, ADealThatCannotBePlayedIsRefusedAndTheStartButtonComesBack) {
  logIn(0);
  enterRoom();
  events.watch(EVT_GET_PLAYER_CARD_FINISH);
  events.watchData(NTF_OPTIONS, [](const ZZOPTIONS& offer) { return static_cast<int>(offer.process.process); });
  const std::string hand = "[267,257,773,777,2,261,523,524,768,515,0,4,264,9,1,1037,780,770,8,513,5,522,258,8,3]";
  const std::string bottom = "[779,516,512,514,778,772,519,7]";
  // Builds a reply that differs from a good one only in what the caller passes. An empty last
  // stands for the good bottom of eight.
  const auto deal = [&](const std::string& hands, const std::string& last = "", int face = 0) {
    return R"({"code":0,"paly_type":1,"main_card":)" + std::to_string(face) + R"(,"last_cards":)" +
           (last.empty() ? bottom : last) + R"(,"cardinfo":)" + hands + "}";
  };
  const std::string four = "[" + hand + "," + hand + "," + hand + "," + hand + "]";
  // In order: no hands, three hands, one hand of two cards, a bottom of three, a face of 13, then
  // two deals of two-card hands, one holding the card 999 and the other the card 1 three times.
  // The server answers with code 0 throughout, so the client has to judge the cards itself.
  for (const std::string& reply : {
           deal("[]"),
           deal("[" + hand + "," + hand + "," + hand + "]"),
           deal("[" + hand + ",[1,2]," + hand + "," + hand + "]"),
           deal(four, "[1,2,3]"),
           deal(four, "", 13),
           deal(R"([[1,2],[3,4],[5,6],[7,999]])"),
           deal(R"([[1,1],[1,4],[5,6],[7,8]])"),
       }) {
    webServer.answer("/rookie/game/info", reply);
    askForDeal();
    EXPECT_TRUE(shows(DEAL_FAILED)) << reply;
    EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 0")) << reply;
    EXPECT_EQ(models().getGameModel()->getProcess(), PROCESS::None);
    // The message must be gone before the next reply, or the old one would satisfy the check for
    // the new.
    untilGone(DEAL_FAILED);
  }

  // Replies that are no JSON at all are no answer: the error dialog says so.
  events.watch(EVT_COMMON_ERROR_CODE);
  // A reply cut short, a page of markup and an empty body. Here the start button comes back before
  // the error is reported, and the order is checked.
  for (const char* reply : {R"({"code":0,"cardinfo":)", "<html>", ""}) {
    webServer.answer("/rookie/game/info", reply);
    askForDeal();
    wait(1);
    EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 0", "EVT_COMMON_ERROR_CODE")) << reply;
    EXPECT_EQ(models().getGameModel()->getProcess(), PROCESS::None);
  }

  // A fine deal after all that.
  webServer.behave();
  // Shows that the refusals left nothing behind: the same table takes a good deal without being
  // entered again.
  askForDeal();
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_PLAYER_CARD_FINISH"));
}

TEST_F(NoviceCourse, RewardsRaiseTheBeansAndCountTheHandsUpToTheChestAndTheEndOfTheCourse) {
  logIn(1);
  events.watch(NTF_OPEN_NEW_USER_CHEST_SCENE, NTF_GET_NEWUSER_BOX_INFO_FAILED, NTF_MY_INFO_UPDATE);
  events.watchData(NTF_GET_GREEN_HAND_USER_REWARD_FINISH,
                   [](const std::vector<ZAWARDPROPINFO>& items) { return items.size(); });
  // The number is the hand just played. It goes to the server with the request and becomes the
  // course's count once the reward is granted.
  const auto reward = [&](int num) {
    dispatchEvent(EVT_GET_GREEN_HAND_REWARD, {GreenHandRewardRequest::Played, num});
    wait(0.3f);
  };
  const std::int64_t before = models().getUserModel()->getMyGameInfo().money;
  reward(2);
  EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, before + 2000);
  EXPECT_EQ(webServer.calls("/rookie/reward").back()["num"], "2");
  EXPECT_THAT(events.take(), ElementsAre("NTF_MY_INFO_UPDATE", "NTF_GET_GREEN_HAND_USER_REWARD_FINISH 1"));
  // The third hand is the chest's. Its notice comes after the raised beans are announced and
  // before the reward itself, and hand 4 shows that it does not come again.
  reward(3);
  EXPECT_THAT(events.take(), ElementsAre("NTF_MY_INFO_UPDATE", "NTF_OPEN_NEW_USER_CHEST_SCENE",
                                         "NTF_GET_GREEN_HAND_USER_REWARD_FINISH 1"))
      << "the chest opens at its hand";
  reward(4);
  EXPECT_THAT(events.take(), ElementsAre("NTF_MY_INFO_UPDATE", "NTF_GET_GREEN_HAND_USER_REWARD_FINISH 1"));
  EXPECT_EQ(course().games, 4);

  // Props of every kind, and one that this version does not know.
  const int horns = models().getPropsModel()->getPropNum(1010), cards = models().getPropsModel()->getPropNum(1006);
  webServer.answer("/rookie/reward", R"({"code":0,"type":1,"reward":[{"propid":1010,"propnum":2,"type":1},
      {"propid":1006,"propnum":1,"type":9},{"propid":800,"propnum":0,"type":1}]})");
  // Three props in the reply: 1010 raises its count by two, 1006 has the unknown type 9 and is
  // left out, and 800 comes with a number of 0. The odd ones do not keep the hand from being
  // counted.
  reward(5);
  EXPECT_EQ(models().getPropsModel()->getPropNum(1010), horns + 2);
  EXPECT_EQ(models().getPropsModel()->getPropNum(1006), cards) << "skipped";
  EXPECT_EQ(course().games, 5);
  // Empties the log, so that the check after the refusal sees the refusal's events alone.
  events.take();

  // A refusal ends the course for this run.
  webServer.behave();
  webServer.amend("/rookie/reward", engine::ValueMap{{"code", 7}, {"reason", "奖励已领取"}});
  reward(6);
  EXPECT_TRUE(shows("奖励已领取"));
  EXPECT_THAT(events.take(), ElementsAre("NTF_GET_NEWUSER_BOX_INFO_FAILED"));
  // The count does not stay at 5: after a refusal both the hands and the total read 3, and the
  // room is marked as gone.
  EXPECT_EQ(std::tuple(course().has_rookie_room, course().games, course().total), std::tuple(false, 3, 3));
}

TEST_F(NoviceCourse, TheLastHandOfTheCourseEndsItAndEnteringAgainLeavesOneHandFlow) {
  logIn(9);
  enterRoom();
  // Taken with one novice game alive, as the measure for what follows. A game left behind on
  // entering again would raise it by its own listener.
  const std::size_t listening = engine::events().listenerCount(EVT_READY.name);
  for (int again = 0; again < 3; ++again) {
    dispatchEvent(EVT_ENTER_NEW_USER_GAME);
    wait(0.5f);
  }
  EXPECT_EQ(engine::events().listenerCount(EVT_READY.name), listening);
  EXPECT_THAT(models().getTableModel()->getUsers(), SizeIs(4)) << "the old game has not unseated the new one";

  // The tenth hand reaches the total of the course, and granting its reward closes the room
  // without a new login.
  dispatchEvent(EVT_GET_GREEN_HAND_REWARD, {GreenHandRewardRequest::Played, 10});
  wait(0.3f);
  EXPECT_EQ(std::tuple(course().has_rookie_room, course().games), std::tuple(false, 10));

  dispatchEvent(EVT_DESTROY_GREEN_HAND_GAME);
  // Exactly one listener goes with the game, so the others on this event belong to something else
  // and must stay.
  EXPECT_EQ(engine::events().listenerCount(EVT_READY.name) + 1, listening);
  // No game is left to destroy, and the exit that follows still has to lead home.
  dispatchEvent(EVT_DESTROY_GREEN_HAND_GAME);
  dispatchEvent(EVT_EXIT_GREEN_HAND_GAME);
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");

  // The next login finds the course over.
  close();
  events.watch(EVT_QUICK_ENTER);
  // The server has kept the ten hands, so a fresh login must come to the same end as the running
  // client did.
  launchLoggedIn();
  EXPECT_FALSE(course().has_rookie_room);
  tap(QUICK_START);
  EXPECT_THAT(events.take(), ElementsAre("EVT_QUICK_ENTER"));
}

}  // namespace
