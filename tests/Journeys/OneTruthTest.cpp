// One truth for a figure: what a screen says of the purse, of a hand's beans and fee, of a pack's contents and of a
// run of days signed is what the model holds and what the stand-ins' books paid. The referee that the monkey and the
// journeys' ends call on is tried here too: it speaks up when a figure goes wrong behind the screen's back.
#include <fmt/format.h>

#include "Features/Replay/List/VideoLayer.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/SignIn/SignLayer.h"
#include "Features/Social/Mail/MailListLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/GameModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/UserModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/PropIds.h"
#include "Support/Harness/Monkey.h"
#include "Support/Harness/Referee.h"
#include "Table/Layers/TableLayer.h"
#include "Table/Results/ResultTeams.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Buttons/LabelButton.h"

namespace {

using support::Booking;
namespace cause = support::cause;

std::int64_t modelBeans() { return models().getUserModel()->getMyGameInfo().money; }

/// The books' latest booking of that cause, if any.
std::optional<Booking> lastBooking(const support::Account& account, std::string_view cause) {
  const std::vector<Booking> bookings = account.bookings();
  for (auto booking = bookings.rbegin(); booking != bookings.rend(); ++booking)
    if (booking->cause == cause) return *booking;
  return std::nullopt;
}

class SignInJourney : public OnlineJourney {
 protected:
  /// A new account signs in for the first time, on a Saturday, and closes the award that it brought.
  void signInAsANewcomerOnASaturday() {
    webServer.openNewAccount();
    daysLater(5);
    launchLoggedIn({.seed = 502});
    untilGone("凯岚账号登录成功！");
    tapWhenThere("home/btn_sign.png");
    until([this] { return top<SignLayer>() != nullptr; }, "the sign-in dialog");
    wait(0.5);
    tap("签到500豆");
    until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
    wait(0.5);
    tap(top<GetAwardAnimateLayer>()->okButton());
  }
};

using TheReferee = SignInJourney;

// All agrees after the login; then the purse changes behind the screen's back, once in the model alone and once on
// the server: the referee names both figures each time, and the monkey that it judges fails its step.
TEST_F(TheReferee, SpeaksUpWhenAPurseChangesBehindTheScreensBack) {
  launchLoggedIn();
  EXPECT_EQ(referee.settle("the-referee-at-rest"), std::nullopt);

  models().getUserModel()->updateMyMoney(21'000);
  const auto unseen = referee.settle("the-referee-unseen-bar", 1);
  ASSERT_TRUE(unseen);
  EXPECT_NE(unseen->find("shows beans 20000 where the model holds 21000"), std::string::npos) << *unseen;
  EXPECT_NE(unseen->find("the model holds 21000 beans where the books have 20000"), std::string::npos) << *unseen;
  models().getUserModel()->updateMyMoney(20'000);
  EXPECT_EQ(referee.settle("the-referee-at-rest-again"), std::nullopt);

  account.change(cause::GIFT, [](support::Person& player) { player.beans += 5'000; });
  const auto unheard = referee.settle("the-referee-unheard-gift", 1);
  ASSERT_TRUE(unheard);
  EXPECT_NE(unheard->find("the model holds 20000 beans where the books have 25000, after a gift: beans +5000"),
            std::string::npos)
      << *unheard;

  support::Monkey monkey(*this, 11);
  monkey.judgeBy(&referee);
  try {
    // It lets a figure be on its way for a few steps and seconds, no longer.
    monkey.run(1);
    wait(support::Referee::PATIENCE_SECONDS);
    monkey.run(support::Referee::PATIENCE);
    ADD_FAILURE() << "the monkey went on with the wrong figure";
  } catch (const support::Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("where the books have 25000"), std::string::npos) << failure.what();
  }
  // Told at last, the game agrees again.
  models().getUserModel()->updateMyMoney(25'000);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

// The sign-in's header names the run of days that the model holds, and the model the run that the books counted for
// the sign-in: a header written over by hand, and then a model told another run, are both called out.
TEST_F(TheReferee, ReadsTheRunOfDaysOnTheSignInsHeader) {
  signInAsANewcomerOnASaturday();
  until("连签1天，明日505豆");
  EXPECT_EQ(referee.settle("the-referee-signed"), std::nullopt);

  SignModel& sign = *models().getSignModel();
  const ZZSIGNDATA held = sign.getSignData();
  ZZSIGNDATA other = held;
  other.runningdays = 4;
  top<SignLayer>()->resetSign(other);
  const auto header = referee.settle("the-referee-header-written-over", 1);
  ASSERT_TRUE(header);
  EXPECT_NE(header->find("the sign-in's header shows a run of 4 days where the model holds 1"), std::string::npos)
      << *header;
  EXPECT_EQ(header->find("signed days where the books"), std::string::npos) << *header;

  top<SignLayer>()->resetSign(held);
  sign.setSignData(other);
  const auto told = referee.settle("the-referee-told-another-run", 1);
  ASSERT_TRUE(told);
  EXPECT_NE(told->find("the sign-in's header shows a run of 1 days where the model holds 4"), std::string::npos)
      << *told;
  EXPECT_NE(told->find("the model holds a run of 4 signed days where the books have 1"), std::string::npos) << *told;
  sign.setSignData(held);
  EXPECT_EQ(referee.settle("the-referee-signed-again"), std::nullopt);
}

// The bag counts what the model holds, and the model what the books have: a model told another count, behind the
// bag's back and the server's, is called out on both.
TEST_F(TheReferee, ReadsTheCountsInTheBag) {
  account.change([](support::Person& player) { player.hold(PropId::Horn).num = 3; });
  launchLoggedIn();
  openTheBag();
  drag({640, 150}, {640, 650});
  until("剩余3个");
  EXPECT_EQ(referee.settle("the-referee-in-the-bag"), std::nullopt);

  models().getPropsModel()->updatePropNumByPropId(PropId::Horn, 4);
  const auto miscounted = referee.settle("the-referee-miscounted-horns", 1);
  ASSERT_TRUE(miscounted);
  EXPECT_NE(miscounted->find("the bag shows 3 喇叭 where the model holds 4"), std::string::npos) << *miscounted;
  EXPECT_NE(miscounted->find("the model holds 4 喇叭 where the books have 3"), std::string::npos) << *miscounted;
  models().getPropsModel()->updatePropNumByPropId(PropId::Horn, 3);
  EXPECT_EQ(referee.settle("the-referee-in-the-bag-again"), std::nullopt);
}

struct FeeCase {
  Room room;
  std::int64_t fee;
  /// A room of floating stakes starts its hand without 准备.
  bool getsReady;
};

class HandFigures : public OnlineJourney, public testing::WithParamInterface<FeeCase> {};

// The room takes its fee as the hand is dealt, and the result's beans are what the hand brought: the figure on the
// result is the purse's change since the deal, and the fee line names the fee that the deal took.
TEST_P(HandFigures, TheResultsBeansAreWhatThePurseGainedAndItsFeeWhatTheDealTook) {
  const FeeCase& given = GetParam();
  gameServer.options.thinkingSeconds = 0.2f;
  launchLoggedIn();
  const std::int64_t before = modelBeans();
  tapWhenThere(given.room.entry);
  tapWhenThere(given.room.level);
  player.emplace(*this);
  if (given.getsReady) tapWhenThere("准 备");
  until([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the deal");
  wait(1);
  EXPECT_EQ(modelBeans(), before - given.fee) << "the deal takes the fee";
  const std::int64_t dealt = modelBeans();
  player->playHand();
  until("继 续");
  wait(2);
  const auto paid = lastBooking(account, cause::HAND);
  ASSERT_TRUE(paid);
  const std::int64_t gained = paid->beans();
  EXPECT_EQ(modelBeans() - dealt, gained);
  EXPECT_TRUE(findWhole(gained > 0 ? fmt::format("{:+}", gained) : std::to_string(gained)))
      << "the result shows " << gained << ": " << describe();
  EXPECT_TRUE(findWhole("房费") && findWhole(std::to_string(given.fee))) << describe();
  EXPECT_EQ(referee.disagreements(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Rooms, HandFigures,
                         testing::Values(FeeCase{CLASSIC, 200, true},
                                         FeeCase{{CLASSIC.entry, "初级场", support::room::Floating}, 600, false}),
                         [](const auto& info) { return std::to_string(info.param.room.id); });

/// Where a figure is read.
enum class Road { Result, NextHand, Board, Mail, Replays };

struct SpoiltFigure {
  const char* name;
  Road road;
  /// Changes the figure behind the screen's back; what it returns puts it right again.
  std::function<std::function<void()>(OnlineJourney&)> spoil;
  /// What the referee says of it.
  const char* said;
};

/// Both teams at K in the model, whatever the board and the books say.
std::function<void()> kingsOnTheBoard(OnlineJourney&) {
  GameModel& game = *models().getGameModel();
  const ZZFACES was = game.getFaces();
  game.setFaces({FACE_K, FACE_K});
  return [was] { models().getGameModel()->setFaces(was); };
}

class ReadFigures : public OnlineJourney, public testing::WithParamInterface<SpoiltFigure> {
 protected:
  /// What the referee says within `seconds` of game time, checked as the monkey checks it; empty for nothing.
  std::string heard(const std::string& name, float seconds = 8) {
    for (float waited = 0; waited < seconds; waited += 0.25f) {
      if (const auto said = referee.check(name)) return *said;
      wait(0.25);
    }
    return {};
  }

  void playToTheResult() {
    gameServer.options.thinkingSeconds = 0.2f;
    sitDown(CLASSIC);
    tap("准 备");
    player->playHand();
    until("继 续");
  }

  void openTheMailbox() {
    launchLoggedIn();
    untilGone("凯岚账号登录成功！");
    tapWhenThere("button/btn_more_function.png");
    tapWhenThere("button/btn_mail.png");
    until([this] { return top<MailListLayer>() != nullptr; }, "the mailbox");
    until("天后删除");
  }

  void openTheReplays() {
    playToTheResult();
    launchLoggedIn();
    wait(2);
    tapWhenThere("button/btn_more_function.png");
    tapWhenThere("button/btn_video.png");
    until([this] { return top<VideoLayer>() != nullptr; }, "the list of replays");
    until("积分变化：");
    wait(1);
  }
};

// Each figure agrees in a normal hand, in the mailbox and in the replays; then it is changed behind the screen's
// back, and the referee names it.
TEST_P(ReadFigures, TheRefereeSpeaksUpWhenTheFigureChangesBehindTheScreensBack) {
  const SpoiltFigure& given = GetParam();
  switch (given.road) {
    case Road::Result:
      playToTheResult();
      EXPECT_EQ(heard("the-referee-result", support::Referee::RESULT_SETTLES + 1), "");
      break;
    case Road::NextHand:
      playToTheResult();
      EXPECT_EQ(heard("the-referee-result", support::Referee::RESULT_SETTLES + 1), "");
      break;
    case Road::Board:
      playToTheResult();
      tapWhenThere("继 续");
      until([this] { return gameServer.hand().turn == TOKEN_TYPE::Lead; }, "the next hand's first lead");
      EXPECT_EQ(heard("the-referee-next-hand"), "") << "the next hand starts where the result said";
      break;
    case Road::Mail:
      openTheMailbox();
      EXPECT_EQ(heard("the-referee-mailbox"), "");
      break;
    case Road::Replays:
      openTheReplays();
      EXPECT_EQ(heard("the-referee-replays"), "");
      break;
  }
  const std::function<void()> mend = given.spoil(*this);
  std::string said = heard(fmt::format("the-referee-{}", given.name), given.road == Road::NextHand ? 1 : 8);
  if (given.road == Road::NextHand) {
    // What the result told is what the next hand at the table is held to.
    tapWhenThere("继 续");
    said = heard(fmt::format("the-referee-{}", given.name));
  }
  EXPECT_NE(said.find(given.said), std::string::npos) << said;
  mend();
  referee.watchFromNow();
  EXPECT_EQ(referee.settle(fmt::format("the-referee-{}-mended", given.name), 5), std::nullopt);
}

/// The label or picture in sight that the test writes over.
engine::Node* nodeOf(OnlineJourney& journey, std::string_view target) {
  const auto sight = journey.find(target);
  if (!sight) throw support::Failure(fmt::format("no {} in sight", target));
  return sight->node;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ReadFigures,
    testing::Values(SpoiltFigure{"result-levels", Road::Result,
                                 [](OnlineJourney& journey) -> std::function<void()> {
                                   const ResultTeams* teams = journey.top<ResultTeams>();
                                   for (engine::Label* label : journey.all<engine::Label>()) {
                                     if (&label->text() != &teams->faceShown(0)) continue;
                                     const std::string was = label->text();
                                     label->setText("K");
                                     return [label, was] { label->setText(was); };
                                   }
                                   throw support::Failure("no level on the result");
                                 },
                                 "the result shows the levels K VS"},
                    SpoiltFigure{"result-banker", Road::Result,
                                 [](OnlineJourney& journey) -> std::function<void()> {
                                   engine::Node* mark = nodeOf(journey, "game/icon_banker.png");
                                   const engine::Point was = mark->position();
                                   mark->setPosition(was + engine::Point(7, 0));
                                   return [mark, was] { mark->setPosition(was); };
                                 },
                                 "the result's banker mark stands by seat -1 where the next banker is seat"},
                    SpoiltFigure{"next-hand", Road::NextHand,
                                 [](OnlineJourney&) -> std::function<void()> {
                                   GameModel& game = *models().getGameModel();
                                   ZZGAMERESULT told = game.getGameResult();
                                   told.bankerFace = told.otherFace = FACE_K;
                                   game.setGameResult(told);
                                   return [] {};
                                 },
                                 "the next hand at the table starts at the levels"},
                    SpoiltFigure{"board-levels", Road::Board, kingsOnTheBoard, "the board shows the levels"},
                    SpoiltFigure{"board-levels-books", Road::Board, kingsOnTheBoard,
                                 "the model holds the levels K VS K of the teams where the books' hand is played at"},
                    SpoiltFigure{"board-banker", Road::Board,
                                 [](OnlineJourney& journey) -> std::function<void()> {
                                   const TableLayer* table = journey.top<TableLayer>();
                                   const ViewSeat banker =
                                       table->viewSeatOfReal(models().getGameModel()->getBankerCurr());
                                   engine::Node* badge = table->roleAt(banker)->getBanker();
                                   badge->setVisible(false);
                                   return [badge] { badge->setVisible(true); };
                                 },
                                 "the banker's badge is at seat -1 where the model's banker is seat"},
                    SpoiltFigure{"mail-days", Road::Mail,
                                 [](OnlineJourney& journey) -> std::function<void()> {
                                   auto* label = dynamic_cast<engine::Label*>(nodeOf(journey, "天后删除"));
                                   const std::string was = label->text();
                                   label->setText("950天后删除");
                                   return [label, was] { label->setText(was); };
                                 },
                                 "says 950天后删除 where the server deletes it in"},
                    SpoiltFigure{"replay-row", Road::Replays,
                                 [](OnlineJourney& journey) -> std::function<void()> {
                                   VideoCell* row = journey.all<VideoCell>().front();
                                   const ZZPLAYBACKCONFIG was = row->getData();
                                   ZZPLAYBACKCONFIG other = was;
                                   other.bankerface = other.freeface = FACE_K;
                                   row->setData(other);
                                   return [row, was] { row->setData(was); };
                                 },
                                 "shows K VS K"}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::ranges::replace(name, '-', '_');
      return name;
    });

using TableLeft = OnlineJourney;

// The levels and the banker belong to the table: a player who left one and sits down at another holds none of them
// until the new table tells its own, even where the start of its first hand is lost and the cards come all the same.
TEST_F(TableLeft, LeavesItsLevelsAndBankerBehind) {
  gameServer.options.thinkingSeconds = 0.2f;
  sitDown(CLASSIC);
  tap("准 备");
  player->playHand();
  until("继 续");
  wait(support::Referee::RESULT_SETTLES);
  back();  // closes the result
  wait(1);
  back();  // the leave tip
  tapWhenThere("狠心离开");
  until([] { return models().getSceneType() != SCENE_TYPE::Game; }, "the rooms");
  wait(2);
  gameServer.garble(MsgId::NTFGameInit);
  tapWhenThere(CLASSIC.level);
  tapWhenThere("准 备");
  until([] { return models().getGameModel()->getProcess() >= PROCESS::Deal; }, "the deal without its start");
  wait(1);
  const ZZFACES faces = models().getGameModel()->getFaces();
  EXPECT_EQ(std::pair(faces.faceTeamA, faces.faceTeamB), std::pair(FACE_NONE, FACE_NONE));
  EXPECT_EQ(models().getGameModel()->getBankerCurr(), NO_SEAT);
  EXPECT_EQ(referee.settle("the-referee-table-left"), std::nullopt);
}

using NewcomersSignIn = SignInJourney;

// A new account signs in for the first time on a Saturday: a run of one day, which reaches none of the steps of days
// in a row, as the header says.
TEST_F(NewcomersSignIn, TheFirstDayReachesNoStepOfDaysInARow) {
  signInAsANewcomerOnASaturday();
  wait(1);
  EXPECT_TRUE(shows("连签1天，明日505豆")) << describe();
  int reached = 0, notReached = 0;
  for (const support::Sight& sight : list()) {
    reached += sight.name == "点击领取";
    notReached += sight.name == "未达成";
  }
  EXPECT_EQ(std::pair(reached, notReached), std::pair(0, 3)) << describe();
  EXPECT_EQ(account.player().signInRun, 1);
}

}  // namespace
