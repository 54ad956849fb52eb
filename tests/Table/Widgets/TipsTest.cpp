/*
 * Checks what the table tells the player: prompts for each step, passing animations, the score
 * counter, the clock and battery bar, and the room's rules and title. Most tests feed a layer a
 * step, a room or an event, let some time pass and compare all the text in sight as one string.
 * That makes the checks strict, since any leftover or extra text fails them. Several tests reuse
 * one layer for a row of cases, so the state left by one case matters to the next.
 */
#include "Models/Match/MatchModel.h"
#include "Models/OfflineModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Widgets/ClothTest.h"
#include "Table/Widgets/Panels/Clock.h"
#include "Table/Widgets/Tips/GameActionLayer.h"
#include "Table/Widgets/Tips/GameTipLayer.h"
#include "Table/Widgets/Tips/NumberScroller.h"
#include "Table/Widgets/Tips/RoomInfoLayer.h"
#include "Table/Widgets/Tips/TopBar.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TipsTest : public ClothTest {
 protected:
  // The room type is set before any layer is built; tests about other tables change it before
  // their own show.
  TipsTest() { models().setRoomType(ROOMTYPE::Online); }

  /// The texts in sight, in drawing order.
  std::string says() const {
    // The texts are joined without a separator, so a prompt followed by its countdown reads as
    // one, as in "正在等待玩家扣底25". An empty string means that no text is in sight.
    std::string all;
    for (const support::Sight& sight : list())
      if (sight.isText) all += sight.name;
    return all;
  }
};

TEST_F(TipsTest, EachStepHasItsClockOrSaysWhatTheTableWaitsFor) {
  // A step holds its process, its seconds and its seat. With -1 seconds no figure appears even if
  // the clock does; with 15 the clock's own figure is part of the text; with 25 and no clock the
  // figure follows the prompt.
  const struct {
    ZZPROCESS step;
    bool clock;
    const char* text;
  } cases[] = {{{PROCESS::Abandon}, false, "本局无人亮主，流局重新发牌"},
               {{PROCESS::Cover, -1, ViewSeat::Self}, true, ""},
               {{PROCESS::Cover, -1, ViewSeat::Partner}, false, "正在等待庄家扣底"},
               {{PROCESS::BottomUpCover, 25, ViewSeat::Right}, false, "正在等待玩家扣底25"},
               {{PROCESS::BottomUp, -1, ViewSeat::Left}, true, "正在等待上家炒底"},
               {{PROCESS::River, -1, ViewSeat::Right}, false, "您不满足过河条件，等待其他玩家过河"},
               {{PROCESS::Follow, 15, ViewSeat::Right}, true, "15"},
               {{PROCESS::Follow, 15, ViewSeat::None}, false, ""}};
  GameTipLayer* tips = show<GameTipLayer>();
  for (const auto& [step, clock, text] : cases) {
    // The layer is shared by all cases, so the clock is cleared first; one left from the step
    // before could pass for this one's.
    tips->clearClock();
    tips->updateProcess(step);
    wait(0.3);
    EXPECT_EQ(says(), text);
    EXPECT_EQ(top<Clock>()->isVisible(), clock) << text;
  }
}

TEST_F(TipsTest, TheDealNamesTheLevelAndTheBankerAsSeenFromTheOwnSeat) {
  GameTipLayer* tips = show<GameTipLayer>();
  // Sends the deal step again each time, so that the prompt is worded from what the hand model
  // holds at that moment.
  const auto dealSays = [&] {
    tips->updateProcess({PROCESS::Deal});
    wait(0.3);
    return says();
  };
  hand().setMainFace(FACE_10);
  // The places go round from the own seat: 2 is the next player, 3 sits opposite and 0 comes last.
  for (const auto& [banker, name] : {std::pair{ME, "自己"}, {2, "下家"}, {3, "对家"}, {0, "上家"}}) {
    hand().setBankerCurr(banker);
    EXPECT_EQ(dealSays(), fmt::format("本局打10{}坐庄", name));
  }
  // The banker is still 0 from the loop, but with a continue number of 1 the prompt speaks of
  // bidding for the bank instead of naming him.
  hand().setContinueNum(1);
  EXPECT_EQ(dealSays(), "本局打10抢主坐庄");
  gallery("tip_deal");
  until("等待确认主牌花色", 4.5);
  dispatchEvent(NTF_MAIN_END);
  wait(0.3);
  EXPECT_EQ(says(), "正在确认主牌花色");

  // The current room now has onebyone set and the schedule runs from 2 to A, which changes the
  // wording: the banker is left out and passing A is mentioned.
  models().getRoomModel()->setListRoomInfo({{.roomid = 5, .onebyone = true}});
  models().getRoomModel()->setCurrentRoomId(5);
  hand().setOneByOneSchedule({.beginFace = FACE_2, .endFace = FACE_A, .oneByOneType = 1});
  EXPECT_EQ(dealSays(), "连打过a，本局打10");
}

TEST_F(TipsTest, TheOwnClockIsDimmedWhileTheOtherHandsAreOnView) {
  models().setRoomType(ROOMTYPE::Offline);
  GameTipLayer* tips = show<GameTipLayer>();
  // The 2 s countdown starts before the step arrives, so the new clock must come up dimmed. It is
  // still dimmed at 1 s and back to full opacity at 2.1 s.
  dispatchEvent(NTF_VIEW_CARDS_COUNT_DOWN, 2);
  tips->updateProcess({PROCESS::Lead, -1, ViewSeat::Self});
  wait(1);
  EXPECT_EQ(top<Clock>()->opacity(), 80);
  wait(1.1);
  EXPECT_EQ(top<Clock>()->opacity(), 255);
}

TEST_F(TipsTest, WaitingForATableCountsRoundAndChangesItsText) {
  GameTipLayer* tips = show<GameTipLayer>();
  tips->waitTableTips();
  // The count goes down from 30, reads 0 after 30.5 s and is at 30 again one second later, so it
  // starts over instead of stopping.
  wait(30.5);
  EXPECT_EQ(says(), "正在速配玩伴（0）");
  wait(1);
  EXPECT_EQ(says(), "正在速配玩伴（30）");
  // A second call changes the wording at once, with no wait needed.
  tips->waitTableTips();
  EXPECT_EQ(says(), "正在重新寻找牌桌（30）");
  tips->clearWaitMatch();
  EXPECT_EQ(says(), "");
}

TEST_F(TipsTest, AWarningReplacesTheLastAndEveryPassingTipGoes) {
  GameTipLayer* tips = show<GameTipLayer>();
  // The two warnings come straight after each other, and the text of the second must stand alone.
  tips->updatePatternUnknown();
  tips->updateThrowFail();
  wait(0.3);
  EXPECT_EQ(says(), "甩牌失败，强制出小");
  // Together with the wait above this is 3 s, which clears the warning before the next tips are
  // set.
  wait(2.7);
  tips->tipMainSuit(support::cardSeqs("S9").front());
  tips->updateCurPlaySuit(5);
  EXPECT_TRUE(shows("game/icon_tip_suit_4.png"));
  gallery("tip_turned_trump");
  // After this the turned trump has gone, while the suit to be played this round stays, as it is
  // not a passing tip.
  wait(3.1);
  EXPECT_EQ(says(), "本轮出");
}

TEST_F(TipsTest, TheTablesAnimationsShowTheirFiguresAndLeaveNothingBehind) {
  GameActionLayer* actions = show<GameActionLayer>();
  // The number of visible items before anything runs; the layer must return to exactly this count
  // once the animations are over.
  const std::size_t before = list().size();
  actions->onScoreAction(25);
  actions->showMultipleInGame(4);
  // The amount is larger than a 32-bit integer can hold, so the figure shows that it is carried
  // through whole.
  actions->onResultMoneyChange(ViewSeat::Right, 5'000'000'000);
  actions->onResultExpChange(ViewSeat::Partner, -3);
  actions->onTractorAnimaation();
  dispatchEvent(NTF_SCORE_BREAK, true);
  dispatchEvent(NTF_THROWFAIL_MONEY,
                {.fromSeat = ViewSeat::Left, .toSeat = ViewSeat::Self, .penalty = 111, .makeUp = 222});
  dispatchEvent(NTF_UPDATE_RAND_MAIN_ANI, FACE_10);
  wait(0.7);
  for (auto figure : {"+25分", "x4", "+5000000000", "-3", "222", "10"}) EXPECT_EQ(countShown(figure), 1) << figure;
  wait(4);
  EXPECT_EQ(list().size(), before);
}

TEST_F(TipsTest, TheRiversCardsReportTheirArrivalOnce) {
  events.watchData(NTF_FIVECARDS_EXCHANGE_ACTION_END);
  show<GameActionLayer>();
  // Each of the two exchanges moves five cards, ten backs in all, still in view at 1.7 s and gone
  // at 2.2 s. The reports carry the seats the cards went to: 2 for the partner of Self and 3 for
  // the partner of Right. They may arrive in either order.
  for (ViewSeat seat : {ViewSeat::Self, ViewSeat::Right})
    dispatchEvent(NTF_FIVECARDS_EXCHANGE_ACTION, {{300, 200}, {700, 500}, seat, partnerSeat(seat)});
  wait(1.7);
  EXPECT_EQ(countShown("card_back_1.png"), 10);
  wait(0.5);
  EXPECT_THAT(events.take(), testing::UnorderedElementsAre("NTF_FIVECARDS_EXCHANGE_ACTION_END 2",
                                                           "NTF_FIVECARDS_EXCHANGE_ACTION_END 3"));
  EXPECT_EQ(countShown("card_back_1.png"), 0);
}

TEST_F(TipsTest, AfterATournamentsBannerThePlayerWaitsOrIsOut) {
  events.watch(EVT_OPEN_MATCH_WAITING_LAYER, EVT_CREATE_USERS_RANK_RESULT_LAYER);
  GameActionLayer* actions = show<GameActionLayer>();
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {1, 1, "txt/txt_win.png", "EVT_OPEN_MATCH_WAITING_LAYER"},
      {-1, 0, "txt/txt_lose.png", "EVT_CREATE_USERS_RANK_RESULT_LAYER"}};
  models().add<OnlineModel>();
  models().getMatchModel()->setInMatch(true);
  // With the banker at seat 3, a bankerLost of 1 brings the win banner and -1 the lose banner;
  // isOut goes with the layer that is asked for next.
  for (const auto& [bankerLost, isOut, banner, next] : cases) {
    hand().setGameResult({.items = {{0, {.isOut = isOut}}}, .bankerLost = bankerLost, .bankerSeat = 3});
    actions->onMatchResultAction();
    EXPECT_TRUE(shows(banner));
    untilGone(banner, 1.5);
    EXPECT_THAT(events.take(), ElementsAre(next));
  }
}

TEST_F(TipsTest, TheCounterOnlyCountsUpAndHidesLeadingZeros) {
  NumberScroller* counter = place(show<NumberScroller>(3, 28, 45)).at(600, 400);
  const auto readsAfter = [&](int number) {
    counter->setNumber(number);
    wait(1.1);
    // The map sorts the pieces by their x position, so the number is read from left to right
    // whatever the drawing order. Texts with a height of 20 or less are skipped.
    std::map<float, std::string> fromTheLeft;
    for (const support::Sight& sight : list())
      if (sight.isText && sight.box.height > 20) fromTheLeft[sight.box.x] += sight.name;
    std::string reading;
    for (const auto& [x, text] : fromTheLeft) reading += text;
    return reading;
  };
  counter->resetNum();
  EXPECT_EQ(readsAfter(0), "");
  EXPECT_EQ(readsAfter(35), "35分");
  // A lower number is ignored and 35 stays. Getting down to 5 later takes resetNum() first.
  EXPECT_EQ(readsAfter(20), "35分");
  EXPECT_EQ(readsAfter(100), "100分");
  counter->resetNum();
  EXPECT_EQ(readsAfter(5), "5分");
  // A digit that comes to the front stands there at once: no zero rolls in ahead of the number.
  counter->setNumber(15);
  // This looks in the middle of the roll, as a number is given 1.1 s to settle elsewhere in this
  // test.
  wait(0.4);
  EXPECT_FALSE(std::ranges::any_of(list(), [](const support::Sight& sight) {
    return sight.name == "0" && sight.box.height > 20;
  })) << "a zero in front of the number";
  EXPECT_EQ(readsAfter(15), "15分");
}

TEST_F(TipsTest, TheTopBarKeepsTheTimeAndFourStepsOfBattery) {
  // Goes 2 hours and 55 minutes back from the start time, which gives 09:05: both hour and minute
  // need their leading zero.
  engine::clock().set(support::START_TIME - 2 * 3600 - 55 * 60);
  show<TopBar>();
  EXPECT_EQ(says(), "09:05");
  // A step begins at its lower edge: 85 still counts as full, while 84.9 drops to 75. The bar does
  // not fall below 25 even at a level of 5.
  for (const auto& [level, shown] : {std::pair{85.f, 100}, {84.9f, 75}, {35, 50}, {30, 25}, {5, 25}}) {
    top<Battery>()->showLevel(level);
    EXPECT_EQ(top<engine::ProgressTimer>()->percent(), shown) << level;
  }
}

TEST_F(TipsTest, TheRoomsRulesAreSpelledOutAndFacesThatDoNotExistAreLeftOut) {
  // Faces are numbered from 0 for the 2, so 3 is the 5, 8 the 10, 11 the K and 12 the A. A range
  // with an end outside this is left out whole, while a list of required faces loses just the
  // wrong entries; with none left its brackets go too.
  const std::pair<PKROOM, const char*> rooms[] = {
      {{.face_end = 12, .faces_must_done = {3, 8}}, "本场不炒底，主牌从 2 打到 A（5、10必打）"},
      {{.face_begin = -1, .face_end = 12, .faces_must_done = {-1, 15, 11}, .bottomup = true}, "本场炒底（K必打）"},
      {{.face_end = -7, .faces_must_done = {-300}}, "本场不炒底"},
      {{.main_type = 1, .main5_river = true, .random_main = true},
       "本场不炒底，五主过河，首局主牌随机（5、10、K连打、不跳级）"},
      {{.onebyone = true, .game_levels = 4}, "本场不炒底，需连打4局"}};
  RoomInfoLayer* info = show<RoomInfoLayer>();
  // The row is taken as a copy because the shared fields are filled in here and the table itself
  // is constant.
  for (auto [room, rules] : rooms) {
    room.roomtype = static_cast<int>(ROOMTYPE::Online);
    room.base_point = 200;
    room.cost = 50;
    info->setRoomInfo(room);
    EXPECT_EQ(says(), fmt::format("底分 200{}每局底分200豆，房间费50豆", rules));
  }
}

TEST_F(TipsTest, TheRulesOpenTheHelpAndStayAwayFromAFloatingStake) {
  events.watchData(NTF_OPEN_WINDOW);
  PKROOM room{.roomtype = 1, .playtype = 1, .roomname = "高手场", .cost = 50, .base_point = 200, .face_end = 12};
  models().getVIPModel()->setVIPConfigInfo({.isindays = true});
  RoomInfoLayer* info = show<RoomInfoLayer>();
  info->setRoomInfo(room);
  gallery("tip_room_rules");
  tap("房间费50豆，会员免房费");
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPEN_WINDOW PlayIntroductionMediator"));

  // With a floating stake the rules and the fee disappear as well, leaving the one caption. The
  // figure comes from the temporary room info and is shown once scoreChange() is called.
  room.dynamic_score = true;
  info->setRoomInfo(room);
  EXPECT_EQ(says(), "浮动底分");
  models().getRoomModel()->setTempRoomInfo({.base_point = 350});
  info->scoreChange();
  EXPECT_EQ(says(), "底分 350");
}

TEST_F(TipsTest, EachKindOfTableNamesItsRoomOnTheCloth) {
  // These two values belong to the offline and the private cases below: the offline room is an
  // empty PKROOM, so its title comes from this play type, and the private captions show this id.
  models().getOfflineModel()->setOfflinePlayType(PLAYTYPE::BottomUp);
  models().getPrivyModel()->setPrivyId(8123);
  const struct {
    ROOMTYPE type;
    PKROOM room;
    /// The title, then its badge.
    std::vector<std::string> pictures;
    const char* caption;
  } cases[] = {{ROOMTYPE::Offline, {}, {"scenename/bottomup.png", "scenename/icon_scene_room_name_single.png"}, ""},
               {ROOMTYPE::NewUserGuide, {}, {"scenename/classic.png"}, ""},
               {ROOMTYPE::Online,
                {.roomtype = 1, .playtype = 3, .roomname = "大师场", .base_point = 300},
                {"scenename/oneset.png", "scenename/icon_scene_room_name_master.png"},
                "底分 300"},
               {ROOMTYPE::Online,
                {.roomtype = 1, .playtype = 1, .roomname = "初级场", .dynamic_score = true},
                {"scenename/classic.png"},
                "浮动底分"},
               {ROOMTYPE::Privy,
                {.roomtype = 2, .playtype = 1, .base_point = 100, .onebyone = true},
                {"scenename/privy_onebyone.png", "scenename/icon_scene_room_name_single.png"},
                "房间号 8123    底分 100"},
               {ROOMTYPE::Privy,
                {.roomtype = 2, .base_point = 100, .costmode = 1},
                {"scenename/icon_scenename_practice.png"},
                "房间号 8123    底分 100"},
               {ROOMTYPE::Match, {.roomtype = 4, .base_point = 100}, {"scenename/match.png"}, ""},
               {ROOMTYPE::GreenHand, {.roomtype = 6, .playtype = 1, .base_point = 10}, {}, ""}};
  for (const auto& [type, room, pictures, caption] : cases) {
    models().setRoomType(type);
    RoomInfoLayer* info = show<RoomInfoLayer>();
    info->setRoomInfo(room);
    // Takes the detailed rules away, so that the title, the badge and the short caption are what
    // is left to compare.
    info->clearDetail();
    std::vector<std::string> shown;
    for (const support::Sight& sight : list())
      if (!sight.isText && sight.name.starts_with("scenename/")) shown.push_back(sight.name);
    // The comparison includes the order, title before badge, and an empty list demands that no
    // such picture is shown.
    EXPECT_EQ(shown, pictures) << caption;
    EXPECT_EQ(says(), caption);
    // The next case builds its own layer; this one's pictures would otherwise be listed along with
    // it.
    info->remove();
  }
}

TEST_F(TipsTest, TheStakeLineGivesWayToTheBurialPromptAndComesBack) {
  models().setRoomType(ROOMTYPE::Online);
  RoomInfoLayer* info = show<RoomInfoLayer>();
  info->setRoomInfo({.roomtype = 1, .playtype = 3, .roomname = "大师场", .base_point = 100});
  info->clearDetail();
  // Everything below is about this line going and coming back, so the test stops here if it is not
  // there to begin with.
  ASSERT_TRUE(shows("底分 100"));
  info->setBurialTipShown(true);
  EXPECT_FALSE(shows("底分 100"));
  // No rule banner was shown, yet its removal is reported while the burial prompt is up. The stake
  // must wait until the prompt itself goes.
  info->setRuleBannerShown(false);
  EXPECT_FALSE(shows("底分 100")) << "another message that goes leaves the prompt its place";
  info->setBurialTipShown(false);
  EXPECT_TRUE(shows("底分 100"));
}

}  // namespace
