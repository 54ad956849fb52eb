// The props' dialogs, opened by their events as the bag, the user centre and the shop ask for them.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Features/Exchange/Props/PropDialogs.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"
#include "UI/Dialogs/BoxDialog.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Larger than 4,294,967,295, the most that 32 bits hold, so an id cut short on its way would no
// longer find this player.
constexpr std::uint64_t PLAYER_ID = 5'000'000'001;

class PropDialogs : public support::GameTest {
 protected:
  // The events are watched after the launch, so the log starts without those of the start-up. The
  // requests to the server are only logged here, and the tests judge a dialog by what it asks for.
  void SetUp() override {
    launchToHome();
    events.watch(NTF_CLOSE_STOP_PROP_TIME, NTF_REMOVE_USEERASE_DIALOG, EVT_USE_ESCAPECLEAR_PROP,
                 EVT_USE_SCORECLEAR_PROP, EVT_USE_RECORDCLEAR_PROP, NTF_GET_VIP_AWARD_FINISH,
                 NTF_CLOSE_BUY_SUCCESS_WINDOW);
    events.watchData(EVT_PAUSE_PROP_TIME);
    events.watchData(NTF_CLOSE_WINDOW);
    // The handler gets a null pointer when the event carries no play type, and that is noted as
    // "any".
    addEventListener(EVT_QUICK_ENTER, [this](const int* playType) {
      quickStarts.push_back(playType ? std::to_string(*playType) : "any");
    });
  }
  /// As the user centre does with the dialogs that it asks for.
  void openAddOn(const char* name, int argument) {
    // The dialog is put on the window layer directly, without the user centre that would otherwise
    // own it. Nothing here answers its request to be closed, so it stays until it removes itself.
    AppView::getInstance()->addTo(AppView::LAYER_WINDOW, registry().createAddOn(name, argument));
    wait(0.5f);
  }
  // The player must be known before the record is read and written back, so the id and the user
  // come first. The number of games is the sum of the three results: 3 wins, 1 loss and no escape
  // make 4.
  void setRecord(std::int64_t score, int wins, int losses, int escapes) {
    UserModel* users = models().getUserModel();
    users->setMyUserId(PLAYER_ID);
    users->addUser(PLAYER_ID);
    ZZGAMEINFO game = users->getMyGameInfo();
    game.score = score;
    game.win = wins;
    game.lose = losses;
    game.escape = escapes;
    game.game = wins + losses + escapes;
    game.userid = users->getMyUserId();
    users->updateGameInfo(game);
  }

  support::EventLog events;
  std::vector<std::string> quickStarts;

 private:
  // The using declaration makes the inherited method callable from the fixture, which holds the
  // wrapper as a member. It is declared after the list that its handler fills, so it is destroyed
  // before that list.
  struct Listener : EventWrapper {
    using EventWrapper::addEventListener;
  } listener_;
  template <class T, class F>
  void addEventListener(Event<T> event, F handler) {
    listener_.addEventListener(event, std::move(handler));
  }
};

TEST_F(PropDialogs, ThePauseAsksAndSaysHowManyPausesAreLeft) {
  models().getVIPModel()->updatePauseTimes(2);
  openAddOn("StopPropTimeDialog", PropId::DoubleScore);
  EXPECT_TRUE(shows("本周还可以暂停2次，次数每周清零。"));
  gallery("props-pause");
  tap("确认暂停");
  // 1009 is the id of the double score card that the dialog was opened with. The pause must be
  // asked for before the closing.
  EXPECT_THAT(events.take(), ElementsAre("EVT_PAUSE_PROP_TIME 1009", "NTF_CLOSE_STOP_PROP_TIME"));
  // The confirmation only asked for the dialog to be closed, and no one has done so in this test.
  // Back therefore still reaches it and brings the same request again, without a second pause.
  back();
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_STOP_PROP_TIME"));
}

// Unlike Back, this tap removes the dialog itself and sends neither the pause nor the request to
// close.
TEST_F(PropDialogs, ATapBesideThePauseDialogOnlyTakesItAway) {
  openAddOn("StopPropTimeDialog", PropId::Amulet);
  tap(engine::Point{5, 5});
  step();
  EXPECT_FALSE(shows("确认暂停"));
  EXPECT_THAT(events.take(), IsEmpty());
}

struct Check {
  int eraser;
  std::int64_t score;
  int escapes;
  int games;
  const char* said;
};

class EraserChecks : public PropDialogs, public testing::WithParamInterface<Check> {};

TEST_P(EraserChecks, AnEraserIsOfferedOnlyForWhatItCanClear) {
  const Check& check = GetParam();
  // The games are all entered as wins, so the record is empty only when both the games and the
  // escapes are zero.
  setRecord(check.score, check.games, 0, check.escapes);
  dispatchEvent(VIEW_USE_PROP_DIALOG, check.eraser);
  step();
  EXPECT_TRUE(shows(check.said)) << describe();
}

// Each eraser has a pair of rows, one refused and one offered. A score of 0 is refused as it is
// not negative, and -120 is offered; likewise no escapes against 3, and no games against 5.
INSTANTIATE_TEST_SUITE_P(Erasers, EraserChecks,
                         testing::Values(Check{PropId::ScoreEraser, 0, 0, 5, "你的积分不为负，无法使用该道具。"},
                                         Check{PropId::ScoreEraser, -120, 0, 5, "您的积分： -120"},
                                         Check{PropId::EscapeEraser, 10, 0, 5, "你的逃跑次数为0 ，无法使用该道具。"},
                                         Check{PropId::EscapeEraser, 10, 3, 5, "您的逃跑次数： 3"},
                                         Check{PropId::RecordEraser, 0, 0, 0, "你当前没有游戏记录，无法使用该道具。"},
                                         Check{PropId::RecordEraser, 10, 0, 5,
                                               "使用战绩清零擦，将清除您的以下记录："}));

TEST_F(PropDialogs, TheRecordEraserShowsTheRecordAndAsksTwice) {
  setRecord(40, 3, 1, 0);
  dispatchEvent(EVT_CHECK_USE_PROP, PropId::RecordEraser);
  wait(0.5f);
  // Three wins in four games are 75%.
  EXPECT_TRUE(shows("75%　　　3胜/1负"));
  gallery("props-eraser-record");
  tap("确 认");
  wait(0.5f);
  EXPECT_TRUE(shows("确认清除"));
  EXPECT_FALSE(shows("使用战绩清零擦，将清除您的以下记录："));
  gallery("props-eraser-again");
  // The first yes only leads to the second question. Nothing may be sent yet, since the record
  // cannot be had back once it is cleared.
  EXPECT_THAT(events.take(), IsEmpty());
  tap("取消");
  step();
  EXPECT_FALSE(shows("确认清除"));
  EXPECT_THAT(events.take(), IsEmpty());

  dispatchEvent(VIEW_USE_PROP_DIALOG, PropId::RecordEraser);
  step();
  tap("确 认");
  step();
  // A tap beside the second question must leave it standing, unlike the other prop dialogs, where
  // such a tap cancels. Only its buttons decide.
  tap(engine::Point{5, 5});
  step();
  EXPECT_TRUE(shows("确认清除"));
  tap("确认清除");
  step();
  EXPECT_THAT(events.take(), ElementsAre("EVT_USE_RECORDCLEAR_PROP"));
  EXPECT_FALSE(shows("确认清除"));
}

class FirstYes : public PropDialogs, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(FirstYes, TheOtherErasersAreUsedOnTheFirstYesAndATapBesideCancels) {
  // A negative score together with two escapes makes both erasers usable, so one record serves
  // both rows.
  setRecord(-30, 4, 0, 2);
  const auto& [eraser, request] = GetParam();
  dispatchEvent(VIEW_USE_PROP_DIALOG, eraser);
  wait(0.5f);
  // The log is not emptied after this cancelled try. The single request expected at the end thus
  // also shows that the cancelling sent nothing.
  tap(engine::Point{5, 5});
  step();
  EXPECT_FALSE(shows("确 认"));
  dispatchEvent(VIEW_USE_PROP_DIALOG, eraser);
  wait(0.5f);
  gallery(fmt::format("props-eraser-{}", eraser));
  tap("确 认");
  step();
  EXPECT_THAT(events.take(), ElementsAre(request));
}

INSTANTIATE_TEST_SUITE_P(Erasers, FirstYes,
                         testing::Values(std::pair{PropId::ScoreEraser, "EVT_USE_SCORECLEAR_PROP"},
                                         std::pair{PropId::EscapeEraser, "EVT_USE_ESCAPECLEAR_PROP"}));

// The kind tells the dialog which eraser was used, and the last field is the number of icons
// expected, which may be lower than the number of props.
struct Grant {
  int kind;
  std::vector<int> props;
  std::size_t icons;
};

class EraseResults : public PropDialogs, public testing::WithParamInterface<Grant> {};

TEST_P(EraseResults, TheResultCountsDownTwoHoursBesideAtMostTwoIcons) {
  RemoteModel::Props granted;
  for (const int id : GetParam().props) granted.push_back({.id = id, .num = 1});
  // Both lists get the same props, so the expected icons do not depend on which of them the kind
  // selects.
  models().getRemoteModel()->setScoreEraseProps(granted);
  models().getRemoteModel()->setGameRecordEraseProps(granted);
  openAddOn("UseEraseDialog", GetParam().kind);
  until("01: 59: 59", 2);
  std::size_t icons = 0;
  // Adds one for each prop whose icon is on the screen. With three props granted the sum must
  // still be 2, and with none it must be 0.
  for (const int id : GetParam().props) icons += shows(config::getPropIconFile(id));
  EXPECT_EQ(icons, GetParam().icons);
  gallery(fmt::format("props-erased-{}-{}", GetParam().kind, GetParam().props.size()));
  wait(2);
  EXPECT_TRUE(shows("01: 59: 58"));
}

INSTANTIATE_TEST_SUITE_P(Grants, EraseResults,
                         testing::Values(Grant{0, {PropId::Amulet}, 1},
                                         Grant{1, {PropId::DoubleScore, PropId::Amulet}, 2}, Grant{0, {}, 0},
                                         Grant{1, {PropId::DoubleScore, PropId::Amulet, PropId::Horn}, 2}));

TEST_F(PropDialogs, TheResultEndsAtZeroAndPlayStartsATable) {
  openAddOn("UseEraseDialog", 0);
  // Five seconds more than the two hours, so the clock must stop at zero and not run on below it.
  wait(7205);
  EXPECT_TRUE(shows("00: 00: 00"));
  tap("玩游戏");
  // The shop is closed before the dialog, and the quick start then names no play type, so that any
  // table will do.
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_WINDOW ShopMediator", "NTF_REMOVE_USEERASE_DIALOG"));
  EXPECT_THAT(quickStarts, ElementsAre("any"));
}

TEST_F(PropDialogs, TheTipOpensOnlyWithATextAndClosesOnlyByItsName) {
  dispatchEvent(NTF_OPEN_GETPROPDIALOG);
  step();
  EXPECT_FALSE(shows("知道了"));
  dispatchEvent(NTF_OPEN_GETPROPDIALOG, std::string("互动表情只能在对局时使用哦！"));
  wait(0.5f);
  EXPECT_TRUE(shows("互动表情只能在对局时使用哦！"));
  gallery("props-tip");
  // Another window's name must leave the tip alone, or closing the shop would take the message
  // away unread.
  closeWindow("ShopMediator");
  step();
  EXPECT_TRUE(shows("知道了"));
  tap("知道了");
  step();
  EXPECT_FALSE(shows("知道了"));
}

TEST_F(PropDialogs, TheAwardFliesToTheCornerAndEnds) {
  dispatchEvent(NTF_OPEN_GET_PROP_ANIMATION, 1009);
  // The second award takes the place of the first. The id 0 shows the gift bag, and the picture of
  // the double score card must be gone.
  dispatchEvent(NTF_OPEN_GET_PROP_ANIMATION, 0);
  wait(1);
  EXPECT_TRUE(shows("vip/icon_privilege_giftbag.png"));
  EXPECT_FALSE(shows("props/icon_double.png"));
  gallery("props-award");
  wait(2.5f);
  gallery("props-award-flight");
  // Any watched event ends this wait, and taking the events removes it from the log, so only the
  // screen is left to check.
  until([&] { return !events.take().empty(); }, "the end of the shine", 10);
  step();
  EXPECT_FALSE(shows("huodedaoju"));
}

TEST_F(PropDialogs, ATimedPropBoughtOutsideTheTableCountsAtOnce) {
  const ZZPROPINFO bought{.id = PropId::Amulet, .type = 2, .time = 7200};
  // The bag already holds this card with its timer frozen, so the purchase must not claim that the
  // countdown has begun. In the second half the bag is empty and the same purchase does say so.
  models().getPropsModel()->setPropInfos({{.id = PropId::Amulet, .type = 2, .time = 3000, .frozen = true}});
  dispatchEvent(NTF_OPEN_BUY_SUCCESS_WINDOW, bought);
  wait(0.5f);
  EXPECT_TRUE(shows("购买成功"));
  EXPECT_TRUE(shows("您已成功购买 1 张护身符"));
  gallery("props-bought-paused");
  dispatchEvent(NTF_CLOSE_BUY_SUCCESS_WINDOW);
  // The closing event just sent is itself watched. It is thrown away here so that the last check
  // sees only what the button sends.
  events.take();

  models().getPropsModel()->setPropInfos({});
  dispatchEvent(NTF_OPEN_BUY_SUCCESS_WINDOW, bought);
  wait(0.5f);
  EXPECT_TRUE(shows("护身符开始倒计时啦"));
  gallery("props-bought");
  // Back must not close this dialog, so the button is still there to be tapped.
  back();
  EXPECT_TRUE(shows("去玩牌"));
  tap("去玩牌");
  step();
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLOSE_WINDOW ShopMediator", "NTF_CLOSE_BUY_SUCCESS_WINDOW"));
  EXPECT_THAT(quickStarts, ElementsAre("any"));
  EXPECT_FALSE(shows("去玩牌"));
}

}  // namespace

namespace {

// Built on the plain game test and not on the fixture above, whose set-up already launches the
// game before a size could be passed.
class PropDialogScreens : public support::GameTest, public testing::WithParamInterface<engine::Size> {};

TEST_P(PropDialogScreens, EveryDialogFitsTheScreen) {
  launchToHome({.size = GetParam()});
  models().getVIPModel()->updatePauseTimes(3);
  models().getRemoteModel()->setGameRecordEraseProps(
      {{.id = PropId::DoubleScore, .num = 1}, {.id = PropId::Amulet, .num = 1}});
  // Opens a dialog, lets it settle, passes it to the gallery and closes it again. The closing
  // matters, because the next dialog would otherwise stand on top of this one.
  const auto look = [&](const char* name, const std::function<void()>& open, const std::function<void()>& close) {
    open();
    wait(0.5f);
    gallery(name);
    close();
    wait(0.5f);
  };
  // The user centre removes these two when they are closed; here they stand alone.
  for (const auto& [addOn, argument, name] : {std::tuple{"StopPropTimeDialog", 1009, "props-screen-pause"},
                                              std::tuple{"UseEraseDialog", 1, "props-screen-erased"}}) {
    // The reference keeps the dialog alive from its creation until its removal, and both functions
    // use it before the round of the loop ends.
    RefPtr<engine::Node> dialog = registry().createAddOn(addOn, argument);
    look(
        name, [&] { AppView::getInstance()->addTo(AppView::LAYER_WINDOW, dialog); }, [&] { dialog->remove(); });
  }
  look(
      "props-screen-tip", [] { dispatchEvent(NTF_OPEN_GETPROPDIALOG, std::string("请在游戏准备阶段使用")); },
      [] { closeWindow(GetPropMediator::NAME); });
  look(
      "props-screen-bought",
      [] {
        dispatchEvent(NTF_OPEN_BUY_SUCCESS_WINDOW, ZZPROPINFO{.id = PropId::DoubleScore, .type = 2, .time = 7200});
      },
      [] { dispatchEvent(NTF_CLOSE_BUY_SUCCESS_WINDOW); });
  look(
      "props-screen-award", [] { dispatchEvent(NTF_OPEN_GET_PROP_ANIMATION, PropId::DoubleScore); },
      [] { dispatchEvent(NTF_CLOSE_GET_PROP_ANIMATION); });
  // These two buttons belong to the purchase and the eraser's result, so their absence shows that
  // both dialogs really went.
  EXPECT_FALSE(shows("去玩牌"));
  EXPECT_FALSE(shows("玩游戏"));
}

// The size becomes part of the test's name: 1280 by 720 would be called 1280x720.
INSTANTIATE_TEST_SUITE_P(Screens, PropDialogScreens, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
